/*
 * Lets a net and a ball move through simulated frames and compares where they end up with the
 * geometry they were given. The stage hangs the net at height 5 and keeps the ball inactive above
 * it; a test lets the net settle, then moves the hoop or wakes the ball, and reads positions. The
 * net can be left out, which gives the same fall without it or a ball for trying a force alone.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/ConstantForce.h"

namespace {

constexpr float Depth = 1;
constexpr float BallRadius = 0.45f;  // Wider than the net's bottom, narrower than its hoop.

/// A net hanging from a hoop 5 up, and a ball to drop through it.
struct Hoop {
    explicit Hoop(bool withNet = true) {
        if (withNet) {
            net =
                &root.AddChild("Net", {{0, 5, 0}}).Add<Cloth>({.pattern = ClothPattern::Net(0.6f, 0.4f, Depth, 12, 5)});
        }
        ball.Add<Body>({.mass = 0.6f});
        ballCollider = &ball.Add<Collider>({.volume = Volume::Sphere(BallRadius)});
        // Otherwise the ball would fall while the net is still settling.
        ball.SetActive(false);
    }

    // Needs a net, as the pointer is used unchecked. The starting 100 lies far above a net hung at
    // 5, so the first knot replaces it.
    float Lowest() const {
        float lowest = 100;
        for (int i = 0; i < net->KnotCount(); ++i) lowest = std::min(lowest, net->KnotPosition(i).y);
        return lowest;
    }

    Application app;
    SceneObject& root = World::Current().Root().AddChild("Court");
    SceneObject& ball = root.AddChild("Ball", {{0.1f, 6.5f, 0}});
    Cloth* net = nullptr;
    Collider* ballCollider = nullptr;
};

TEST(Cloth, ANetHangsAtItsLengthAndSwingsWithItsHoop) {
    Hoop hoop;
    hoop.app.RunFrames(120);
    EXPECT_NEAR(hoop.Lowest(), 5 - Depth, 0.08f);

    Tween::MoveX(hoop.net->Object(), 1, 0.5f).Ease(Ease::InOutSine);
    hoop.app.RunFrames(150);
    for (int i = 0; i < hoop.net->KnotCount(); ++i) {
        const Vec3 knot = hoop.net->KnotPosition(i);
        // Knots are numbered ring by ring, 12 to a ring, and the integer division finds the ring.
        // Knot 30 is in ring 2 of 0 to 4, halfway down, where the radius is 0.5.
        const float ringRadius = Lerp(0.6f, 0.4f, float(i / 12) / 4);
        // The hoop has moved to x = 1, so the rings must be centred there again once the swinging
        // has died down.
        EXPECT_NEAR(Distance(Vec2{knot.x, knot.z}, Vec2{1, 0}), ringRadius, 0.06f) << "knot " << i;
    }
    EXPECT_NEAR(hoop.Lowest(), 5 - Depth, 0.08f);
}

TEST(Cloth, ABallThatFallsThroughPushesTheNetAsideAndIsSlowedByIt) {
    const auto drop = [](bool withNet) {
        Hoop hoop{withNet};
        hoop.app.RunFrames(60);
        if (hoop.net) hoop.net->sphereColliders = {{*hoop.ballCollider, {}}};
        hoop.ball.SetActive(true);
        float mostInside = 0;
        float spread = 0;
        for (int frame = 0; frame < 50; ++frame) {
            hoop.app.RunFrame();
            // A run without a net still goes through all 50 frames, so both heights are taken at
            // the same moment.
            if (!hoop.net) continue;
            for (int i = 0; i < hoop.net->KnotCount(); ++i) {
                const Vec3 knot = hoop.net->KnotPosition(i);
                mostInside = std::max(mostInside, BallRadius - Distance(knot, hoop.ball.Position()));
                spread = std::max(spread, Distance(Vec2{knot.x, knot.z}, Vec2{0}));
            }
        }
        EXPECT_LT(mostInside, 0.02f) << "no knot stays inside the ball";
        if (hoop.net) {
            EXPECT_GT(spread, 0.47f) << "the ball stretched the net's bottom";
        }
        return hoop.ball.Position().y;
    };
    // After equal time, the ball that met the net must be more than 0.05 higher, which means that
    // it fell more slowly.
    EXPECT_GT(drop(true), drop(false) + 0.05f);
}

TEST(ConstantForce, PushesThroughEveryStepWhileItIsEnabled) {
    Hoop hoop{false};
    // The force equals the ball's weight, 9.81 * 0.6 = 5.886 upwards, so the two cancel and the
    // ball floats.
    auto& lift = hoop.ball.Add<ConstantForce>({.force = {0, 9.81f * 0.6f, 0}});
    // The lift does not act during the first frame. With gravity on, the ball would pick up a
    // downward speed there, and balanced forces would never take it away again.
    hoop.ball.Get<Body>().gravity = false;
    hoop.ball.SetActive(true);
    hoop.app.RunFrame();  // Like every component, it takes part in the steps after its first frame.
    hoop.ball.Get<Body>().gravity = true;
    hoop.app.RunFrames(60);
    EXPECT_NEAR(hoop.ball.Position().y, 6.5f, 0.01f);
    lift.SetEnabled(false);
    hoop.app.RunFrames(30);
    EXPECT_LT(hoop.ball.Position().y, 6);
}

}  // namespace
