/*
 * Checks the two camera followers by moving a target and reading where the camera ends up. Rig
 * sets a target and a camera in a fresh world, and Follow ties them together with the options
 * under test. The general follower is tried with its rigid, lerp and slerp methods, with some axes
 * left out, with tweens and with no target. The arena's follower is started and stopped by
 * explicit calls instead.
 */
#include <gtest/gtest.h>

#include "minigames/common/CameraFollower.h"
#include "minigames/common/arena/FollowCamera.h"
#include "playtest/Errors.h"

namespace {

struct Rig {
    Application application;
    SceneObject& target = World::Current().Root().AddChild("Target");
    SceneObject& camera = World::Current().Root().AddChild("Camera", {{1, 2, 3}});

    // Always overwrites the setup's target with the rig's own. The test of a missing target
    // therefore adds its follower directly.
    CameraFollower& Follow(CameraFollowerSetup setup) {
        setup.TargetToFollow = target;
        return camera.Add<CameraFollower>(setup);
    }
};

TEST(CameraFollower, RigidKeepsTheOffsetAndMovesOnlyItsAxes) {
    struct Case {
        FollowAxes axes;
        Vec3 expected;
    };
    // The followed point is the target plus the offset: (10, 0, 5) + (0, 5, -10) = (10, 5, -5). An
    // axis that isn't followed keeps its value from the camera's start at (1, 2, 3).
    for (const Case& test : {Case{FollowAxes::All(), {10, 5, -5}}, Case{FollowAxes::DepthOnly(), {1, 2, -5}},
                             Case{FollowAxes::NotSideways(), {1, 5, -5}}}) {
        Rig rig;
        rig.Follow({.FollowOffset = {0, 5, -10}, .FollowMethod = FollowType::Rigid, ._axes = test.axes});
        rig.target.SetPosition({10, 0, 5});
        rig.application.RunFrames(2);
        EXPECT_EQ(rig.camera.Position(), test.expected);
    }
}

TEST(CameraFollower, LerpEasesInAndStopsWhereItIsWhenDisabled) {
    Rig rig;
    auto& follower = rig.Follow({.FollowOffset = {0, 0, 0}});
    rig.target.SetPosition({1, 2, 63});
    rig.application.RunFrame();
    const float first = rig.camera.Position().z;
    EXPECT_GT(first, 3);
    EXPECT_LT(first, 63);

    follower.Enabled = false;
    rig.application.RunFrames(10);
    EXPECT_EQ(rig.camera.Position().z, first);

    follower.Enabled = true;
    rig.application.RunFor(3);
    EXPECT_NEAR(rig.camera.Position().z, 63, 0.01f);
}

TEST(CameraFollower, ASlerpOnOneAxisTakesThatAxisOfTheWholeArc) {
    Rig rig;
    rig.Follow({.FollowOffset = {0, 0, 0}, .FollowMethod = FollowType::Slerp, ._axes = FollowAxes::DepthOnly()});
    rig.target.SetPosition({40, -30, 60});
    rig.application.RunFrame();
    // The arc is worked out on all three axes and only its z is used. A slerp of z alone would
    // give another value.
    const Vec3 arc = Engine::Slerp({1, 2, 3}, {40, -30, 60}, Time::Delta() * 5);
    EXPECT_EQ(rig.camera.Position().x, 1);
    EXPECT_EQ(rig.camera.Position().y, 2);
    EXPECT_NEAR(rig.camera.Position().z, arc.z, 1e-4f);
}

TEST(CameraFollower, OneThatYieldsToTweensLeavesTheCameraToThemForGood) {
    Rig rig;
    rig.Follow({.FollowOffset = {0, 0, 0}, .FollowMethod = FollowType::Rigid, ._yieldsToTweens = true});
    rig.target.SetPosition({4, 0, 0});
    rig.application.RunFrame();
    EXPECT_EQ(rig.camera.Position(), Vec3(4, 0, 0));

    Tween::Move(rig.camera, {0, 9, 0}, 0.5f);
    rig.application.RunFor(1);
    EXPECT_EQ(rig.camera.Position(), Vec3(0, 9, 0));
    // The tween ended half a second ago, so a follower that only paused for it would now move to
    // the target.
    rig.target.SetPosition({-4, 0, 0});
    rig.application.RunFrames(5);
    EXPECT_EQ(rig.camera.Position(), Vec3(0, 9, 0));
}

TEST(CameraFollower, AMissingTargetIsReportedOnceAndNothingMoves) {
    Rig rig;
    const ExpectedError error{"TargetToFollow is null"};
    auto& follower = rig.camera.Add<CameraFollower>();
    // Sets a value outside the named follow methods, and the missing target must still be the one
    // thing reported. Three frames run, but the error is counted once.
    follower.ChangeFollowMethod(FollowType(7));
    rig.application.RunFrames(3);
    EXPECT_EQ(error.Count(), 1);
    EXPECT_EQ(rig.camera.Position(), Vec3(1, 2, 3));
}

// The arena's follower is started by its game before its first frame, keeps its height and glides to a new offset.
TEST(CameraFollower, TheArenaFollowerStartedEarlyKeepsItsHeightAndGlidesAtTheChangeRate) {
    Rig rig;
    auto& follow = rig.camera.Add<Arena::FollowCamera>(
        {._smoothnessNormal = 4, ._smoothnessOnChange = 1, ._changeDuration = 1, ._offsetReference = {0, 9, -10}});
    rig.target.SetPosition({20, 0, 30});
    follow.Follow_Start(rig.target);
    rig.application.RunFor(4);
    EXPECT_NEAR(rig.camera.Position().x, 20, 0.05f);
    EXPECT_NEAR(rig.camera.Position().z, 20, 0.05f);
    // The offset asks for a height of 9, but this follower leaves y as it found it.
    EXPECT_EQ(rig.camera.Position().y, 2);

    follow.ChangeOffset({0, 0, 10});
    rig.application.RunFrame();
    const float step = rig.camera.Position().z - 20;  // At the change rate: a quarter of the normal step.
    // The new goal is z = 30 + 10 = 40, which is 20 away, so one frame at rate 1 covers 20 times
    // the frame's time. At the normal rate of 4 it would be far outside the tolerance.
    EXPECT_NEAR(step, 20 * Time::Delta() * 1, 0.05f);
    rig.application.RunFor(4);
    // Arriving this closely needs the normal rate to return after the one second of change: four
    // seconds at rate 1 would leave about 0.37 still to go.
    EXPECT_NEAR(rig.camera.Position().z, 40, 0.05f);

    follow.Follow_Stop();
    rig.target.SetPosition({0, 0, 0});
    rig.application.RunFor(1);
    EXPECT_NEAR(rig.camera.Position().z, 40, 0.05f);
}

}  // namespace
