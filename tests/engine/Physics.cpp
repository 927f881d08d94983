// Bodies, triggers and casts as the games rely on them.

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace {

// Tallies the contacts reported to its object, whichever collider they come from, so a test that
// uses it keeps to one thing to meet.
struct Counts final : Component, ContactReceiver {
    int entered = 0, stayed = 0, exited = 0, hits = 0;

    void OnTriggerEnter(Collider&) override { ++entered; }
    void OnTriggerStay(Collider&) override { ++stayed; }
    void OnTriggerExit(Collider&) override { ++exited; }
    void OnCollisionEnter(const Contact&) override { ++hits; }
};

TEST(Physics, AKinematicBodyMovedThroughAStaticTriggerEntersStaysAndLeaves) {
    Application application;
    SceneObject& root = World::Current().Root();
    SceneObject& gate = root.AddChild("Gate", {{0, 0, 5}});
    gate.Add<Collider>({.volume = Volume::Box({2, 2, 1}), .trigger = true});
    auto& gateCounts = gate.Add<Counts>();
    SceneObject& runner = root.AddChild("Runner");
    runner.Add<Body>({.kinematic = true});
    runner.Add<Collider>({.volume = Volume::Sphere(0.3f)});

    // The gate reaches from z = 4.5 to 5.5 and the ball adds 0.3 at either end, so they overlap
    // from 4.2 to 5.8. At 0.1 a frame that is about 16 frames inside, and the run to 9.9 ends well
    // past it.
    for (int frame = 0; frame < 100; ++frame) {
        runner.SetPosition({0, 0, 0.1f * float(frame)});
        application.RunFrame();
    }
    EXPECT_EQ(gateCounts.entered, 1);
    EXPECT_GT(gateCounts.stayed, 5);
    EXPECT_EQ(gateCounts.exited, 1);
}

TEST(Physics, AFastBallDoesNotPassThroughAThinWall) {
    Application application;
    SceneObject& root = World::Current().Root();
    root.AddChild("Wall", {{0, 1, 10}}).Add<Collider>({.volume = Volume::Box({6, 6, 0.05f})});
    SceneObject& ball = root.AddChild("Ball", {{0, 1, 0}});
    // Without gravity the ball keeps to the height of the wall's middle.
    auto& body = ball.Add<Body>({.mass = 0.6f, .gravity = false});
    ball.Add<Collider>({.volume = Volume::Sphere(0.12f), .bounce = 0.5f});
    auto& counts = ball.Add<Counts>();
    body.SetVelocity({0, 0, 120});  // Two metres a frame against a wall five centimetres thick.
    // Unhindered, it would be 60 metres out after these frames.
    application.RunFrames(30);
    EXPECT_LT(ball.Position().z, 10);
    // The bounce sends it back the way it came, with nothing there to return it for a second hit.
    EXPECT_EQ(counts.hits, 1);
}

TEST(Physics, ABallAsleepOnAShelfForItsLayerFallsThroughOnceItsLayerChanges) {
    Application application;
    SceneObject& root = World::Current().Root();
    constexpr Layer held = Layer::FirstFree;
    constexpr Layer free = Layer(std::uint8_t(Layer::FirstFree) + 1);
    // The shelf meets the one layer alone, and its top is at 0.05, so a ball of radius 0.3 rests
    // with its centre at 0.35.
    root.AddChild("Shelf").Add<Collider>({.volume = Volume::Box({2, 0.1f, 2}), .meets = held});
    SceneObject& ball = root.AddChild("Ball", {{0, 0.4f, 0}});
    ball.SetLayer(held);
    ball.Add<Collider>({.volume = Volume::Sphere(0.3f)});
    auto& body = ball.Add<Body>();
    application.RunFrames(240);  // Long enough to fall asleep where it lies.
    EXPECT_NEAR(ball.Position().y, 0.35f, 0.02f);

    ball.SetLayer(free);
    // An impulse of zero adds no speed. It is there to rouse the sleeping body, so that the change
    // of layer tells on what holds it up.
    body.AddForce({}, Push::Impulse);
    // Two thirds of a second of free fall is about 2.2 metres, which takes the ball from 0.35 well
    // below -1.
    application.RunFrames(40);
    EXPECT_LT(ball.Position().y, -1);
}

TEST(Physics, RaysAndSpheresFindWhatTheirLayersAllow) {
    Application application;
    SceneObject& root = World::Current().Root();
    SceneObject& near = root.AddChild("Near", {{0, 0, 3}});
    near.Add<Collider>({.volume = Volume::Box(Vec3{1})});
    near.SetLayer(Layer::UI);
    SceneObject& far = root.AddChild("Far", {{0, 0, 8}});
    far.Add<Collider>({.volume = Volume::Sphere(1)});
    application.RunFrame();

    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    const auto any = Physics::Raycast(ray);
    ASSERT_TRUE(any);
    EXPECT_EQ(&any->collider->Object(), &near);
    const auto skipping = Physics::Raycast(ray, 100, LayerMask::All().Without(Layer::UI));
    ASSERT_TRUE(skipping);
    EXPECT_EQ(&skipping->collider->Object(), &far);
    // The sphere's near side is at 8 - 1 = 7.
    EXPECT_NEAR(skipping->distance, 7, 0.01f);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 8}, 0.5f).size(), 1u);
    // The near box begins at z = 2.5, just beyond a ray of length 2.
    EXPECT_FALSE(Physics::Raycast(ray, 2));
}

TEST(Physics, APadThatGrewStopsWhatFallsOnItAndBodiesThatGrowStandOnTheirNewSize) {
    Application application;
    SceneObject& root = World::Current().Root();
    root.AddChild("Floor", {{0, -0.5f, 0}}).Add<Collider>({.volume = Volume::Box({20, 1, 20})});
    SceneObject& pad = root.AddChild("Pad");
    // Centred half its height above the origin, so the pad grows upwards from the ground: scaled
    // by 3, its top goes from 0.2 to 0.6.
    pad.Add<Collider>({.volume = Volume::Box({2, 0.2f, 2}), .centre = {0, 0.1f, 0}});
    SceneObject& crate = root.AddChild("Crate", {{4, 0.5f, 0}});
    crate.Add<Body>({.mass = 1, .lockedRotation = glm::bvec3{true}});
    crate.Add<Collider>({.volume = Volume::Box(Vec3{1})});
    // Two blocks, one on the other, that stand on the object's origin.
    SceneObject& tower = root.AddChild("Tower", {{-4, 0, 0}});
    tower.Add<Body>({.mass = 1, .lockedRotation = glm::bvec3{true}});
    tower.AddChild("Low", {{0, 0.25f, 0}}).Add<Collider>({.volume = Volume::Box(Vec3{0.5f})});
    tower.AddChild("High", {{0, 0.75f, 0}}).Add<Collider>({.volume = Volume::Box(Vec3{0.5f})});
    application.RunFrames(30);

    // Growth is spread over 30 frames, with physics running in between, so the bodies must be kept
    // standing while their shapes change. The last step gives the pad scale 3 in height and the
    // others scale 2.
    for (int frame = 1; frame <= 30; ++frame) {
        pad.SetLocalScale({1, 1 + 2 * float(frame) / 30, 1});
        crate.SetLocalScale(1 + float(frame) / 30);
        tower.SetLocalScale(1 + float(frame) / 30);
        application.RunFrame();
    }
    SceneObject& ball = root.AddChild("Ball", {{0, 2, 0}});
    ball.Add<Body>({.mass = 1, .lockedRotation = glm::bvec3{true}});
    ball.Add<Collider>({.volume = Volume::Box(Vec3{0.5f})});
    // The lowest point is kept because a body that sank into the pad and was pushed out again
    // would still pass the check on where it ends.
    float lowest = 2;
    for (int frame = 0; frame < 90; ++frame) {
        application.RunFrame();
        lowest = std::min(lowest, ball.Position().y);
    }
    EXPECT_GT(lowest, 0.8f);  // The pad's top is at 0.6, and the ball is half a metre tall.
    // The pad's top at 0.6 plus half of the 0.5 block.
    EXPECT_NEAR(ball.Position().y, 0.85f, 0.03f);
    // Doubled to a side of 2, the crate must have risen from 0.5 to 1; with its old size it would
    // sink halfway into the floor.
    EXPECT_NEAR(crate.Position().y, 1, 0.03f);
    EXPECT_NEAR(crate.Position().x, 4, 0.03f);
    // The tower's origin is at its foot, so growing must leave it at 0 while its top rises from 1
    // to 2, which the ray from above finds.
    EXPECT_NEAR(tower.Position().y, 0, 0.03f);
    const auto top = Physics::Raycast({{-4, 5, 0}, {0, -1, 0}});
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->point.y, 2, 0.03f);
}

}  // namespace

namespace {

/// A small trigger, and a ball that crosses it in one step as its body is moved, fast or slow.
struct Crossing {
    // The position is set before the body is added, and one frame is run, so that the next move is
    // a crossing that begins at the given point.
    explicit Crossing(Vec3 from) {
        SceneObject& root = World::Current().Root();
        SceneObject& target = root.AddChild("Tooth", {{0, 0, 5}});
        target.Add<Collider>({.volume = Volume::Box({0.3f, 0.3f, 0.3f}), .trigger = true});
        counts = target.Add<Counts>();
        ball.SetPosition(from);
        ball.Add<Body>({.kinematic = true});
        ball.Add<Collider>({.volume = Volume::Sphere(0.05f), .trigger = true});
        application.RunFrame();
    }

    // Declared before the ball, which is added to this application's world as the members are
    // built.
    Application application;
    SceneObject& ball = World::Current().Root().AddChild("Shot");
    Ref<Counts> counts;
};

TEST(Physics, AShotThatCrossesASmallTriggerBetweenTwoStepsEntersIt) {
    // The trigger reaches 0.15 from its middle at z = 5, and the ball adds 0.05. The corner case
    // passes through (0, 0.1, 5), inside it; at x = 0.4 the ball's edge stays at 0.35, outside;
    // and the last case stops with its front at 4.55, short of 4.85.
    const struct {
        const char* way;
        Vec3 from, to;
        int entered;
    } cases[] = {
        {"straight through", {0, 0, 3}, {0, 0, 7}, 1},
        {"across a corner", {-1, 0.1f, 4}, {1, 0.1f, 6}, 1},
        {"past its side", {0.4f, 0, 3}, {0.4f, 0, 7}, 0},
        {"up to it and no further", {0, 0, 2}, {0, 0, 4.5f}, 0},
    };
    for (const auto& crossing : cases) {
        // A new world for each case, so no count or contact carries over.
        Crossing test{crossing.from};
        test.ball.SetPosition(crossing.to);
        test.application.RunFrames(2);
        EXPECT_EQ(test.counts->entered, crossing.entered) << crossing.way;
    }
}

TEST(Physics, AShotPutBackByBeingSwitchedOffAndOnDoesNotSweepThroughWhatLiesBetween) {
    Crossing test{{0, 0, 8}};
    // The straight way from 8 back to 2 leads through the trigger at 5. Off before the move and on
    // after it, the body must begin afresh at its new place.
    test.ball.SetActive(false);
    test.ball.SetPosition({0, 0, 2});
    test.ball.SetActive(true);
    test.application.RunFrames(2);
    EXPECT_EQ(test.counts->entered, 0);
}

}  // namespace
