/*
 * Tilts a kinematic board and checks how fast it turns, that it keeps its place and that a marble
 * on it rolls. Aim sets the rotation to reach and Level sets it back to flat, while the turning
 * itself happens as the application runs. The rate and the top speed, given when the board is
 * made, decide how soon it arrives.
 */
#include <gtest/gtest.h>

#include "minigames/common/TiltController.h"

namespace {

/// A kinematic board with a marble resting on its middle.
struct Board {
    Application application;
    SceneObject& board = World::Current().Root().AddChild("Board", {{0, 1, 0}});
    // The board's top is at 1.1, so a marble of radius 0.2 rests with its centre at 1.3.
    SceneObject& marble = World::Current().Root().AddChild("Marble", {{0, 1.3f, 0}});

    explicit Board(float rate, float topSpeed = 0) {
        board.Add<Collider>({.volume = Volume::Box({4, 0.2f, 4})});
        board.Add<Body>({.kinematic = true});
        board.Add<TiltController>({._rate = rate, ._topSpeed = topSpeed});
        marble.Add<Collider>({.volume = Volume::Sphere(0.2f)});
        marble.Add<Body>();
        // Half a second for the marble to settle before anything tilts.
        application.RunFrames(30);
    }
    TiltController& Tilt() const { return board.Get<TiltController>(); }
    // The angle carries no sign, so a tilt of -10 degrees reads as 10.
    float AngleFromRest() const { return Degrees(glm::angle(board.LocalRotation())); }
};

TEST(TiltController, TurnsTowardTheAimAtItsRateAndHoldsItsPlace) {
    Board gentle{7};
    gentle.Tilt().Aim({0, 0, -10});
    gentle.application.RunFrames(3);
    EXPECT_GT(gentle.AngleFromRest(), 0.5f);
    EXPECT_LT(gentle.AngleFromRest(), 5);
    gentle.board.SetPosition({3, 4, 5});  // A knock does not move it.
    gentle.application.RunFor(1);
    EXPECT_NEAR(gentle.AngleFromRest(), 10, 0.1f);
    EXPECT_NEAR(glm::length(gentle.board.Position() - Vec3{0, 1, 0}), 0, 1e-4);
    // Tilted to the right, so the marble rolls that way.
    EXPECT_GT(gentle.marble.Position().x, 0.3f);

    gentle.Tilt().Level();
    gentle.application.RunFor(1.5f);
    EXPECT_NEAR(gentle.AngleFromRest(), 0, 0.1f);
}

TEST(TiltController, WithNoRateTurnsThereAtOnce) {
    Board sudden{0};
    sudden.Tilt().Aim({8, 0, 0});
    sudden.application.RunFrames(1);
    EXPECT_NEAR(sudden.AngleFromRest(), 8, 0.01f);
}

TEST(TiltController, ATopSpeedSlowsASuddenTiltButStillGetsThere) {
    Board held{0, 60};
    held.Tilt().Aim({30, 0, 0});
    held.application.RunFor(0.25f);
    // A quarter of a second at 60 degrees a second makes 15 of the 30. The tolerance is a little
    // over one frame's turn of 1 degree.
    EXPECT_NEAR(held.AngleFromRest(), 15, 1.1f);
    held.application.RunFor(0.5f);
    EXPECT_NEAR(held.AngleFromRest(), 30, 0.01f);
}

}  // namespace
