#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/Joint.h"

namespace {

/// A ball hung beside a box at a shared point, over a floor.
struct Pendulum {
    Application application;
    SceneObject& root = World::Current().Root();
    SceneObject& box = root.AddChild("Box", {{0, 5, 0}});
    SceneObject& ball = root.AddChild("Ball", {{1.5f, 5, 0}});
    Body& boxBody = box.Add<Body>({.kinematic = true});
    Body& ballBody = ball.Add<Body>();
    Joint& joint = ball.Add<Joint>({.connectedBody = boxBody, .anchor = {-0.75f, 0, 0}, .swing = 90, .twist = 90});

    Pendulum() {
        root.AddChild("Floor").Add<Collider>({.volume = Volume::Box({40, 1, 40}), .centre = {0, -0.5f, 0}});
        box.Add<Collider>({.volume = Volume::Box(Vec3{1})});
        ball.Add<Collider>({.volume = Volume::Sphere(0.5f)});
    }
    float Gap() const { return Distance(box.Position(), ball.Position()); }
};

TEST(Joints, AKinematicBodyCarriesWhatHangsFromIt) {
    Pendulum rig;
    const Vec3 socket = rig.box.ToLocal(rig.ball.ToWorld(rig.joint.anchor));
    const auto parted = [&] { return Distance(rig.box.ToWorld(socket), rig.ball.ToWorld(rig.joint.anchor)); };
    rig.application.RunFor(3);
    EXPECT_TRUE(rig.joint.IsHolding());
    EXPECT_LT(parted(), 0.05f);
    // It swung down and came to hang under the socket, and did not fall away.
    EXPECT_NEAR(rig.ball.Position().y, 5 - 0.75f, 0.1f);

    // Carried off sideways by its hook, as a clip moves a torso, it comes along.
    for (int frame = 0; frame < 60; ++frame) {
        rig.box.SetPosition(rig.box.Position() + Vec3{0.05f, 0, 0});
        rig.application.RunFrame();
        EXPECT_LT(parted(), 0.1f);
    }
    EXPECT_GT(rig.ball.Position().x, 3.0f);
}

TEST(Joints, HoldWhileEitherBodyIsSimulated) {
    Pendulum rig;
    rig.ballBody.kinematic = true;
    rig.application.RunFor(0.2f);
    EXPECT_FALSE(rig.joint.IsHolding());  // Two kinematic bodies go their own ways.

    rig.boxBody.kinematic = false;
    rig.ballBody.kinematic = false;
    rig.ballBody.SetVelocity({4, 2, 0});
    rig.application.RunFor(0.4f);
    EXPECT_TRUE(rig.joint.IsHolding());
    EXPECT_NEAR(rig.Gap(), 1.5f, 0.05f);

    // Landed and tumbled, bent but still meeting at the socket.
    const Vec3 socket = rig.box.ToLocal(rig.ball.ToWorld(rig.joint.anchor));
    rig.application.RunFor(3);
    EXPECT_LT(Distance(rig.box.ToWorld(socket), rig.ball.ToWorld(rig.joint.anchor)), 0.05f);
    EXPECT_LT(rig.box.Position().y, 1);
}

TEST(Joints, LetGoWhenEitherBodyEnds) {
    for (const bool destroyBall : {false, true}) {
        Pendulum rig;
        rig.boxBody.kinematic = false;
        rig.application.RunFor(0.2f);
        ASSERT_TRUE(rig.joint.IsHolding());

        (destroyBall ? rig.ball : rig.box).Destroy();
        rig.application.RunFor(0.5f);  // The joint goes with the ball, or stays on it alone.
        if (!destroyBall) {
            EXPECT_FALSE(rig.joint.IsHolding());
        }
    }
}

}  // namespace
