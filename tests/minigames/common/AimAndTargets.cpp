/*
 * Checks three parts shared by the minigames: a trigger that charges while held, a pool that hands
 * out objects in turn, and a doll that turns cross if left standing. The trigger and the doll each
 * get a small rig that owns an application, builds the part in its world and records the part's
 * events. The tests then move time in measured steps and compare the records with the times set in
 * the rig.
 */
#include <gtest/gtest.h>

#include "minigames/common/CrossDoll.h"
#include "minigames/common/HoldToFire.h"
#include "minigames/common/Pool.h"
#include "minigames/common/Stage.h"

namespace {

/// A trigger on the touch sheet that charges for a second and then fires five times a second.
struct Trigger {
    // The members below are built before this body runs, so the events can be connected here. The
    // first frame runs before any input is given.
    Trigger() {
        trigger.Fired.Add(&canvas.Object(), [this] { shots.push_back(float(Time::Now() - pressedAt)); });
        trigger.Let.Add(&canvas.Object(), [this](float held) { lets.push_back(held); });
        trigger.Aimed.Add(&canvas.Object(), [this](Vec2 travel) { aimed += travel; });
        app.RunFrame();
    }
    void Press() {
        Input::Press(0, Screen::Centre);
        app.RunFrame();
        // The frame that takes in the press has already moved the clock by one step, so the hold
        // is timed from the start of that frame.
        pressedAt = Time::Now() - Time::Step;
    }
    void Release() {
        Input::Release(0, Screen::Centre);
        app.RunFrame();
    }

    // Has to stay the first member: the ones after it are built in order of declaration and need
    // its world. It is also destroyed last.
    Application app;
    Canvas& canvas = AddCanvas(World::Current().Root(), "Canvas", 0);
    Touch& touch = AddTouchSurface(canvas).Add<Touch>();
    HoldToFire& trigger = touch.Object().Add<HoldToFire>({._touch = touch, ._chargeSeconds = 1, ._shotSeconds = 0.2f});
    std::vector<float> shots;
    std::vector<float> lets;
    Vec2 aimed;
    double pressedAt = 0;
};

TEST(HoldToFire, FiresAtItsRateOnceChargedAndAPressChargesFromNothingAgain) {
    Trigger gun;
    gun.Press();
    gun.app.RunFor(0.8f);
    EXPECT_NEAR(gun.trigger.Charge(), 0.8f, 0.03f);
    gun.Release();
    EXPECT_TRUE(gun.shots.empty());
    ASSERT_EQ(gun.lets.size(), 1u);
    EXPECT_EQ(gun.trigger.Charge(), 0);

    gun.Press();
    // With one second of charge, shots fall at 1, 1.2 and 1.4 seconds. The next would come at 1.6,
    // so three are expected at 1.45.
    gun.app.RunFor(1.45f);
    ASSERT_EQ(gun.shots.size(), 3u);
    for (std::size_t i = 0; i < gun.shots.size(); ++i) EXPECT_NEAR(gun.shots[i], 1 + 0.2f * float(i), 0.02f);
    gun.Release();
    gun.app.RunFor(1);
    EXPECT_EQ(gun.shots.size(), 3u);
}

TEST(HoldToFire, ReportsTheDragsOfAHoldAndNothingOnceDisarmed) {
    Trigger gun;
    gun.Press();
    Input::Move(0, Screen::Centre + Vec2{30, -10});
    gun.app.RunFrame();
    // Places are measured from where the press began, while the event reports steps: (30, -10) and
    // then (20, 30), which add up to (50, 20).
    Input::Move(0, Screen::Centre + Vec2{50, 20});
    gun.app.RunFrame();
    EXPECT_EQ(gun.aimed, (Vec2{50, 20}));
    EXPECT_EQ(gun.trigger.Travel(), (Vec2{50, 20}));

    // From here on the held finger neither fires, though two seconds would be enough to charge,
    // nor reports its release.
    gun.trigger.Disarm();
    gun.app.RunFor(2);
    Input::Move(0, Screen::Centre);
    gun.Release();
    EXPECT_TRUE(gun.shots.empty());
    EXPECT_TRUE(gun.lets.empty());
    EXPECT_FALSE(gun.trigger.IsHeld());
}

TEST(Pool, HandsOutEachInTurnAndStartsOverWithTheOneThatRestedLongest) {
    Application app;
    SceneObject& root = World::Current().Root();
    std::vector<Ref<SceneObject>> bags;
    Pool<SceneObject> pool;
    for (int i = 0; i < 3; ++i) pool.Add(root.AddChild("Bag" + std::to_string(i)));
    std::string order;
    // Takes the last character of each name, so the string shows the order in which the three bags
    // came round.
    for (int i = 0; i < 7; ++i) order += pool.Next().Name().back();
    EXPECT_EQ(order, "0120120");
    EXPECT_EQ(pool.Size(), 3u);
}

/// A doll whose stand lasts three seconds and turns her cross at two.
struct Doll {
    Application app;
    CrossDoll& doll = AddCrossDoll(
        World::Current().Root(), "Doll", {},
        {.up = Clip{}.On("Body").Y(0).Lasting(3), .crossAt = 2, .away = Clip{}.On("Body").Y({{0, 0}, {0.2f, -3}})});
    int crosses = 0;

    Doll() {
        doll.GotCross.Add(&doll.Object(), [this] { ++crosses; });
    }
};

TEST(CrossDoll, StoodUpSheFretsAndThenTurnsCrossOnce) {
    Doll doll;
    doll.doll.StandUp();
    // Ends a tenth of a second into the fretting. Adding the fretting time then reaches 2.1
    // seconds, just past the moment at which she turns cross.
    doll.app.RunFor(2 - CrossDoll::FretSeconds + 0.1f);
    EXPECT_EQ(doll.crosses, 0);
    EXPECT_FALSE(doll.doll.IsCross());
    doll.app.RunFor(CrossDoll::FretSeconds);
    EXPECT_EQ(doll.crosses, 1);
    EXPECT_TRUE(doll.doll.IsCross());
    doll.app.RunFor(3);
    EXPECT_EQ(doll.crosses, 1);
}

TEST(CrossDoll, OneBonkedBeforeHerMomentNeverTurnsCrossAndStandsAfreshNextTime) {
    Doll doll;
    doll.doll.StandUp();
    // Bonked at 1.5 seconds, half a second before her moment. The three seconds that follow would
    // show an alarm left over from this stand.
    doll.app.RunFor(1.5f);
    doll.doll.Bonk();
    doll.app.RunFor(3);
    EXPECT_EQ(doll.crosses, 0);
    EXPECT_TRUE(doll.doll.GetAnimator().IsIn(CrossDollKey::Waiting));

    doll.doll.StandUp();
    doll.app.RunFor(2.2f);
    EXPECT_EQ(doll.crosses, 1);
}

}  // namespace
