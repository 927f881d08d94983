// What the engine promises every game: nothing dangles, a fault stays small, one launch is one world.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "playtest/Errors.h"

namespace {

struct Probe final : Component {
    int frames = 0;
    bool throws = false;

    void OnFrame() override {
        // Counted before the throw, so a frame that fails still shows in the total.
        ++frames;
        if (throws) throw std::runtime_error("broken on purpose");
    }
};

/// Counts its steps through a pointer, since it outlives nothing it was given.
Routine DestroyThenCount(SceneObject* object, int* steps) {
    // Waits a frame so that the object is destroyed from inside the resumed routine, not while it
    // is being started.
    co_await NextFrame();
    object->Destroy();
    // This loop has no end of its own: the steps stay at 0 only if the routine is dropped along
    // with its owner.
    for (;;) {
        co_await NextFrame();
        ++*steps;
    }
}

TEST(Promises, AnOwnerDestroyedInItsOwnHandlerTweenOrRoutineLeavesNothingRunning) {
    Application application;
    SceneObject& root = World::Current().Root();
    Event<> bell;

    auto& byHandler = root.AddChild("ByHandler").Add<Probe>();
    int rings = 0;
    bell.Add(&byHandler, [&] {
        ++rings;
        byHandler.Object().Destroy();
    });

    SceneObject& byTween = root.AddChild("ByTween");
    int updates = 0;
    Tween::Value(byTween, 0, 1, 1, [&](float) {
        ++updates;
        // Looping, the tween would update in each of the five frames if it outlived its owner.
        byTween.Destroy();
    }).Loop();

    auto& byRoutine = root.AddChild("ByRoutine").Add<Probe>();
    int steps = 0;
    byRoutine.Start(DestroyThenCount(&byRoutine.Object(), &steps));

    bell();
    application.RunFrames(5);
    // A second ring after the owner is gone, which must reach no one.
    bell();
    EXPECT_EQ(rings, 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(bell.HasSubscribers());
    // The root is not in this count, so zero means that all three children are gone.
    EXPECT_EQ(World::Current().ObjectCount(), 0);
}

TEST(Promises, ARefReadsAsEmptyOnceItsTargetIsGoneAndThrowsWhenUsed) {
    Application application;
    auto& probe = World::Current().Root().AddChild("Probe").Add<Probe>();
    const Ref<Probe> ref = probe;
    probe.Object().Destroy();
    EXPECT_TRUE(ref) << "Destruction waits for the end of the frame";
    application.RunFrame();
    EXPECT_FALSE(ref);
    // Get answers null where the arrow throws, so code that can do without the target can ask
    // first.
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW((void)ref->frames, std::exception);
}

TEST(Promises, AHandlerThatThrowsIsLoggedAndTheFrameGoesOn) {
    Application application;
    SceneObject& root = World::Current().Root();
    auto& broken = root.AddChild("Broken").Add<Probe>();
    broken.throws = true;
    auto& sound = root.AddChild("Sound").Add<Probe>();

    Event<int> bell;
    int heard = 0;
    bell.Add(&broken, [](int) { throw std::logic_error("no"); });
    bell.Add(&sound, [&](int value) { heard += value; });

    const ExpectedError fault{"Fault in Broken"};
    application.RunFrames(3);
    bell(2);
    // Three frames and one ring of the bell make four faults. The broken probe is still called
    // after each one, as its own three frames show.
    EXPECT_EQ(fault.Count(), 4);
    EXPECT_EQ(broken.frames, 3);
    EXPECT_EQ(sound.frames, 3);
    EXPECT_EQ(heard, 2);
}

// A static event outlives an application, so a subscription from one launch could be heard in the
// next.
struct Launch {
    static inline StaticEvent<> Heard;
};

TEST(Promises, TwoLaunchesInTurnShareNoState) {
    int heard = 0;
    {
        // The scope ends the first application before the second is made. What it leaves behind,
        // from the stored coins and the halved time scale to the extra object and the handler, is
        // looked for afterwards.
        Application first{{.seed = 5}};
        Store::SetInt("Coins", 12);
        Launch::Heard.Add(&World::Current().Root(), [&] { ++heard; });
        Time::SetScale(0.5f);
        World::Current().Root().AddChild("Left over");
        first.RunFrames(10);
    }
    Application second{{.seed = 5}};
    EXPECT_EQ(Store::GetInt("Coins", -1), -1);
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(World::Current().ObjectCount(), 0);
    Launch::Heard();
    EXPECT_EQ(heard, 0);
}

}  // namespace
