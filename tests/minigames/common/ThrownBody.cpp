/*
 * Throws a ball by a gesture or a given velocity and checks its flight and when it is put away.
 * Each throw turns the kinematic body loose and starts a put-away that deactivates the ball after
 * two seconds. A later throw replaces the pending put-away, and CancelPutAway drops it.
 */
#include <gtest/gtest.h>

#include "minigames/common/ThrownBody.h"

namespace {

/// A ball in the air above nothing, thrown by a gesture's travel.
struct Pitch {
    Application application;
    SceneObject& ball = World::Current().Root().AddChild("Ball", {{0, 100, 0}});
    // Starts held in place and without gravity, so the velocities the tests read come from the
    // throw alone.
    Body& body = ball.Add<Body>({.kinematic = true, .mass = 1, .gravity = false});
    ThrownBody& thrown = ball.Add<ThrownBody>({.Physics = {._zForce = 5, .Rigidbody = body},
                                               ._gestureFactor = 2,
                                               ._mostLift = 100,
                                               ._shootSeconds = 0.25f,
                                               ._putAwaySeconds = 2});
};

TEST(ThrownBody, AThrowLetsItFallAndOnlyTheLatestPutAwayStands) {
    Pitch pitch;
    int shots = 0;
    pitch.thrown.OnShoot.Add(&pitch.ball, [&shots] { ++shots; });
    pitch.thrown.Force({0, 30});
    EXPECT_FALSE(pitch.body.kinematic);
    pitch.application.RunFor(1.5f);
    EXPECT_EQ(shots, 1);

    pitch.thrown.Force({0, 30});  // Caught and thrown again before the first put-away.
    // Now 2.5 seconds in: the first put-away was due at 2 and the second is due at 3.5, which the
    // next 1.1 seconds pass.
    pitch.application.RunFor(1);
    EXPECT_TRUE(pitch.ball.IsActive()) << "the first throw's put-away was dropped";
    pitch.application.RunFor(1.1f);
    EXPECT_FALSE(pitch.ball.IsActive());
    EXPECT_EQ(shots, 2);
}

TEST(ThrownBody, TheLiftIsClampedAndAGestureDownGivesNone) {
    const auto rise = [](Vec2 gesture) {
        // A new ball for each gesture, so no speed carries over between the throws compared.
        Pitch pitch;
        pitch.body.drag = 0;
        pitch.thrown.Force(gesture);
        pitch.application.RunFor(0.1f);
        return pitch.body.Velocity().y;
    };
    EXPECT_GT(rise({0, 20}), rise({0, 10}));
    // With the factor of 2 these ask for 100 and 1000, and both give the bound of 100.
    EXPECT_EQ(rise({0, 50}), rise({0, 500})) << "both past the most lift";
    EXPECT_EQ(rise({0, -300}), rise({0, 0}));
}

TEST(ThrownBody, ALaunchFliesAtItsVelocityAndATakenBodyIsNotPutAway) {
    Pitch pitch;
    pitch.thrown.Launch({1, 2, 3});
    EXPECT_FALSE(pitch.body.kinematic);
    EXPECT_EQ(pitch.body.Velocity(), (Vec3{1, 2, 3}));
    pitch.application.RunFor(1.5f);
    pitch.thrown.CancelPutAway();  // Taken in hand again before the put-away.
    // That makes 2.5 seconds since the launch, past the 2 at which the ball would have gone.
    pitch.application.RunFor(1);
    EXPECT_TRUE(pitch.ball.IsActive());
}

}  // namespace
