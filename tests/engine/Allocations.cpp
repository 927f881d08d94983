// A steady frame, one in which nothing starts or ends, allocates nothing.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "playtest/AllocationCount.h"

namespace {

/// What a frame does every frame in the games: a squash that scales bodies, casts, a floor check, tweens.
struct Busy final : Component {
    std::vector<Ref<Collider>> found;
    int hits = 0;

    void OnFrame() override {
        const float beat = std::sin(float(Time::FrameCount()) * 0.3f);
        Object().SetLocalScale({1 + 0.2f * beat, 1 - 0.2f * beat, 1 + 0.2f * beat});
        hits += Physics::Raycast({{0, 5, 0}, {0, -1, 0}}).has_value();
        hits += Physics::SphereCast({{0, 5, 0}, {0, -1, 0}}, 0.2f).has_value();
        Physics::OverlapBox(found, {0, 0.5f, 0}, {2, 1, 2});
        hits += int(found.size());
    }
};

/// The frames from the 30th to the 90th, once everything has settled.
std::size_t CountSteadyFrames(Application& application) {
    application.RunFrames(30);
    const std::size_t before = AllocationsOnThisThread();
    application.RunFrames(60);
    return AllocationsOnThisThread() - before;
}

TEST(Allocations, ASteadyFrameOfBodiesCastsAndTweensAllocatesNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer counts allocations itself";
#endif
    Application application;
    SceneObject& root = World::Current().Root();
    root.AddChild("Floor", {{0, -0.5f, 0}}).Add<Collider>({.volume = Volume::Box({20, 1, 20})});
    SceneObject& crate = root.AddChild("Crate", {{3, 0.5f, 0}});
    crate.Add<Body>({.mass = 1});
    crate.Add<Collider>({.volume = Volume::Box(Vec3{1})});

    // A kinematic toy of two parts that is squashed every frame, and a lone post that is squashed with it.
    SceneObject& toy = root.AddChild("Toy", {{0, 1, 0}});
    toy.Add<Body>({.kinematic = true});
    toy.AddChild("Head", {{0, 0.6f, 0}}).Add<Collider>({.volume = Volume::Sphere(0.3f)});
    toy.AddChild("Legs").Add<Collider>({.volume = Volume::Capsule(0.2f, 0.8f)});
    auto& busy = toy.Add<Busy>();
    SceneObject& post = root.AddChild("Post", {{-3, 1, 0}});
    post.Add<Collider>({.volume = Volume::Cylinder(0.3f, 2)});
    post.Add<Busy>();

    SceneObject& bird = root.AddChild("Bird", {{0, 4, 0}});
    Tween::MoveX(bird, 2, 0.5f).PingPong();
    Tween::Turn(bird, {0, 1, 0}, 90, 0.4f).Loop();
    Tween::Scale(bird, 2, 0.3f).PingPong();
    Tween::Value(bird, 0.0f, 1.0f, 0.7f, [&bird](float t) { bird.SetOpacity(t); }).Loop();
    // A shake that starts its next tween as each one ends, every frame or two.
    std::function<void()> shake = [&] { Tween::MoveY(bird, 4.1f, 0.02f).OnComplete([&] { shake(); }); };
    shake();

    EXPECT_EQ(CountSteadyFrames(application), 0u);
    EXPECT_GT(busy.hits, 0);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
}

}  // namespace
