/*
 * Checks walking agents and mesh queries on a small yard of floor slabs, with a fresh application
 * and world for each test. A test places agents, links or obstacles, runs frames or rebuilds the
 * mesh so that they are taken in, and then reads positions or asks what can be reached. The left
 * and right slabs meet at x = 0 and together cover x from -8 to 8 and z from -4 to 4; the island
 * covers x from 17 to 23. Many limits below follow from these edges, so resizing a slab means
 * working them out again.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/navigation/Navigation.h"

namespace {

/// Two floor slabs side by side with a wall round them, each slab its own surface, and a third slab apart from them.
struct Yard {
    // Comes first because members are built in order, and the root below needs a current world to
    // hang from.
    Application application;
    SceneObject& root = World::Current().Root().AddChild("Yard");
    SceneObject& left = Slab("Left", {-4, 0, 0}, {8, 1, 8});
    SceneObject& right = Slab("Right", {4, 0, 0}, {8, 1, 8});
    SceneObject& island = Slab("Island", {20, 0, 0}, {6, 1, 6});

    // The centre given is that of the top face: the object sits half a unit lower, so a slab one
    // unit high has its walking surface at the y asked for.
    SceneObject& Slab(std::string name, Vec3 centre, Vec3 size) {
        SceneObject& slab = root.AddChild(std::move(name), {centre - Vec3{0, 0.5f, 0}});
        slab.Add<Collider>({.volume = Volume::Box(size)});
        slab.Add<NavSurface>();
        return slab;
    }
    NavAgent& Agent(Vec3 at, NavAgentSetup setup = {}) {
        SceneObject& walker = root.AddChild("Walker", {at});
        return walker.Add<NavAgent>(std::move(setup));
    }
    // The product is cut to whole frames at 60 a second, so 0.1 gives 6.
    void Run(float seconds) { application.RunFrames(int(seconds * 60)); }
};

TEST(Navigation, AnAgentWalksAcrossSurfacesAndStopsAtItsStoppingDistance) {
    Yard yard;
    NavAgent& agent = yard.Agent({-6, 0, 0}, {.speed = 4, .stoppingDistance = 0.5f});
    yard.Run(0.1f);
    ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
    yard.Run(1);
    // One second at speed 4 covers about 4 of the 12 units, which leaves some 8.
    EXPECT_GT(agent.RemainingDistance(), 5);
    const float speed = Length(agent.Velocity());
    EXPECT_NEAR(speed, 4, 0.3f);
    yard.Run(4);
    // Half a unit of stopping distance plus 0.3 of slack.
    EXPECT_LT(Distance(agent.Object().Position(), Vec3{6, 0, 0}), 0.8f);
    EXPECT_FLOAT_EQ(agent.RemainingDistance(), 0);
    EXPECT_LT(Length(agent.Velocity()), 0.1f);
    EXPECT_NEAR(agent.Object().Position().y, 0, 0.15f);
}

TEST(Navigation, ASurfaceSwitchedOffStopsItsAgentsAndClosesTheWayAcross) {
    Yard yard;
    NavAgent& stranded = yard.Agent({3, 0, 2});
    NavAgent& walker = yard.Agent({-6, 0, -2});
    yard.Run(0.1f);
    ASSERT_TRUE(stranded.IsOnNavMesh());
    yard.right.SetActive(false);
    yard.Run(0.1f);
    EXPECT_FALSE(stranded.IsOnNavMesh());
    EXPECT_FALSE(stranded.SetDestination({-4, 0, 0}));
    EXPECT_FALSE(Navigation::CanReach({-6, 0, 0}, {6, 0, 0}));
    // What is left of the yard ends at x = 0, 5 units from this point and well beyond the reach of
    // 0.5.
    EXPECT_FALSE(Navigation::SamplePosition({5, 0, 0}, 0.5f));

    // Its destination on the missing slab is out of reach: it walks to the edge of what is left and stands.
    walker.SetDestination({6, 0, -2});
    yard.Run(4);
    EXPECT_LT(walker.Object().Position().x, 0.01f);
    EXPECT_LT(Length(walker.Velocity()), 0.1f);

    yard.right.SetActive(true);
    yard.Run(0.1f);
    EXPECT_TRUE(Navigation::CanReach({-6, 0, 0}, {6, 0, 0}));
    ASSERT_TRUE(walker.SetDestination({6, 0, -2}));
    yard.Run(4);
    EXPECT_GT(walker.Object().Position().x, 5);
}

TEST(Navigation, AnIslandIsReachedOnlyOverALink) {
    Yard yard;
    NavAgent& agent = yard.Agent({6, 0, 0});
    yard.Run(0.1f);
    EXPECT_FALSE(Navigation::CanReach({6, 0, 0}, {20, 0, 0}));
    agent.SetDestination({20, 0, 0});
    yard.Run(3);
    EXPECT_LT(agent.Object().Position().x, 8.1f);

    // Starts one unit inside the right slab's edge at 8 and ends one unit inside the island's edge
    // at 17, so both ends lie on mesh.
    yard.root.AddChild("Bridge").Add<NavLink>({.start = {7, 0, 0}, .end = {18, 0, 0}});
    yard.Run(0.1f);
    EXPECT_TRUE(Navigation::CanReach({6, 0, 0}, {20, 0, 0}));
    ASSERT_TRUE(agent.SetDestination({20, 0, 0}));
    bool crossed = false;
    // The link flag holds only during the crossing, so it is read after each frame and remembered;
    // 600 frames give up after ten seconds.
    for (int frame = 0; frame < 600 && agent.Object().Position().x < 19.5f; ++frame) {
        yard.application.RunFrame();
        crossed = crossed || agent.IsOnOffMeshLink();
    }
    EXPECT_TRUE(crossed);
    EXPECT_GT(agent.Object().Position().x, 19.5f);
}

TEST(Navigation, AnObstacleCarvesTheMeshAndAgentsGoRoundIt) {
    Yard yard;
    SceneObject& crate = yard.root.AddChild("Crate", {{0, 1, 0}});
    crate.Add<NavObstacle>({.size = {2, 2, 4}});
    yard.Run(0.1f);
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 0}, 0.3f));
    EXPECT_TRUE(Navigation::CanReach({-6, 0, 0}, {6, 0, 0}));

    NavAgent& agent = yard.Agent({-6, 0, 0});
    yard.Run(0.1f);
    agent.SetDestination({6, 0, 0});
    float nearest = 100;
    for (int frame = 0; frame < 600; ++frame) {
        yard.application.RunFrame();
        const Vec3 at = agent.Object().Position();
        // The crate covers z from -2 to 2 and x from -1 to 1. Frames in which the agent passes
        // beyond its ends don't count; in the others it must keep more than 1 from the middle.
        if (std::abs(at.z) < 1.9f) nearest = std::min(nearest, std::abs(at.x));
    }
    EXPECT_GT(nearest, 1.0f);
    EXPECT_GT(agent.Object().Position().x, 5);

    // Moved away, it no longer blocks once it has stood still.
    crate.SetPosition({-20, 1, 0});
    yard.Run(0.5f);
    EXPECT_TRUE(Navigation::SamplePosition({0, 0, 0}, 0.3f));
}

TEST(Navigation, ASurfaceThatSaysHowToCutTheMeshDecidesForAll) {
    Yard yard;
    // A wall across the yard with a gap of 1.6 in it: wide enough for the default agent, not for a broad one.
    for (const float side : {-1.0f, 1.0f}) {
        // Each wall is centred at z = ±2.4 and 3.2 long, so it runs from 0.8 to the yard's edge at
        // 4.
        yard.root.AddChild("Wall", {{0, 1, side * 2.4f}}).Add<NavObstacle>({.size = {0.6f, 2, 3.2f}});
    }
    yard.Run(0.1f);
    EXPECT_TRUE(Navigation::CanReach({-6, 0, 0}, {6, 0, 0}));
    // Radius 1 needs a width of 2, more than the gap of 1.6. Set on the left surface alone, it
    // must still close the way to the right one.
    yard.left.Get<NavSurface>().mesh = NavMeshSettings{.agentRadius = 1};
    Navigation::Rebuild();
    EXPECT_FALSE(Navigation::CanReach({-6, 0, 0}, {6, 0, 0}));
}

TEST(Navigation, AgentsAvoidEachOther) {
    Yard yard;
    NavAgent& a = yard.Agent({-6, 0, 0});
    NavAgent& b = yard.Agent({6, 0, 0.1f});
    yard.Run(0.1f);
    a.SetDestination({6, 0, 0});
    b.SetDestination({-6, 0, 0});
    float closest = 100;
    for (int frame = 0; frame < 360; ++frame) {
        yard.application.RunFrame();
        closest = std::min(closest, Distance(a.Object().Position(), b.Object().Position()));
    }
    EXPECT_GT(closest, 0.6f);
    EXPECT_GT(a.Object().Position().x, 5);
    EXPECT_LT(b.Object().Position().x, -5);
}

TEST(Navigation, SamplingFindsTheNearestPointWithinReach) {
    Yard yard;
    const auto above = Navigation::SamplePosition({2, 1, 2}, 1.5f);
    ASSERT_TRUE(above);
    EXPECT_NEAR(above->y, 0, 0.15f);
    EXPECT_NEAR(above->x, 2, 0.01f);
    // The nearest slab edges, at x = 8 and x = 17, are 4 and 5 units away.
    EXPECT_FALSE(Navigation::SamplePosition({12, 0, 0}, 1));
    EXPECT_LT(Navigation::LastBuildMilliseconds(), 50);
}

TEST(Navigation, AnAgentThatStartsOffTheMeshStaysPutWithoutAnError) {
    Yard yard;
    NavAgent& agent = yard.Agent({40, 0, 40});
    yard.Run(0.2f);
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({0, 0, 0}));
    yard.Run(0.2f);
    EXPECT_EQ(agent.Object().Position(), (Vec3{40, 0, 40}));
}

}  // namespace
