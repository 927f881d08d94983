/*
 * Sets up a small kitchen and plays it through finger input to check when sugar pours and what it
 * fills. A press goes through the touch surface to the input manager, which the tube controller
 * reads to move the rig and tip the tube. The ray behaviour at the pour point tells the mould from
 * the tray by layer, and its arc is the measure of the fill. The arc grows while the tipped tube
 * is over the mould and holds its value elsewhere.
 */
#include <gtest/gtest.h>

#include "minigames/common/Stage.h"
#include "minigames/common/SugarTube.h"

namespace CandyCooking {
namespace {

// Two layers of their own, so that the ray can tell a hit on the mould from a miss that lands on
// the tray.
constexpr Layer Mould = Layer(int(Layer::FirstFree));
constexpr Layer Tray = Layer(int(Layer::FirstFree) + 1);

/// A mould in a tray, and a tube above them that a finger on the screen moves by its travel.
struct Kitchen {
    Application application;
    SceneObject& root = World::Current().Root();
    TargetRayBehaviour* ray = nullptr;
    SugarTubeController* tube = nullptr;

    Kitchen() {
        SceneObject& mould = root.AddChild("Mould");
        mould.SetLayer(Mould);
        mould.Add<Collider>({.volume = Volume::Box({1, 0.2f, 1})});
        // Lower and much wider than the mould, so the tube still has the tray beneath it once it
        // has left the mould.
        SceneObject& tray = root.AddChild("Tray", {{0, -0.3f, 0}});
        tray.SetLayer(Tray);
        tray.Add<Collider>({.volume = Volume::Box({6, 0.1f, 6})});

        Canvas& canvas = AddGameCanvas(root);
        auto& input = AddTouchSurface(canvas).Add<CandyChallengeInputManager>({._multiTouch = true});
        SceneObject& rig = root.AddChild("Rig", {{0, 2, 0}});
        SceneObject& spout = rig.AddChild("Tube");
        SceneObject& target = root.AddChild("Target");
        Image& marker = Art::AddSprite(root, "Marker", nullptr, Vec2{0.2f});
        Image& filler = Art::AddSprite(root, "Filler", nullptr, Vec2{1});
        filler.fill = {0, Fill::Way::Clockwise};
        // The pour point is a child of the rig, so the ray travels with the tube as the finger
        // drags it.
        ray = &rig.AddChild("PourPoint")
                   .Add<TargetRayBehaviour>({._layerMask = Mould,
                                             ._outLayerMask = Tray,
                                             ._targetSprite = marker,
                                             ._filler = filler,
                                             .TimeSpeed = 0.5f});
        auto& stream = spout.Add<Emitter>(ParticleRules{.rate = 30, .duration = 1, .loops = true}, Art::Ball{});
        tube = &rig.Add<SugarTubeController>({._inputManager = input,
                                              ._particleSystem = stream,
                                              ._rayBehaviour = *ray,
                                              ._rig = rig,
                                              ._tube = spout,
                                              ._targetWithoutLerp = target,
                                              ._targetSprite = marker,
                                              ._stepSize = 0.004f,
                                              ._bounds = {.xMin = -2, .xMax = 2}});
        application.RunFrames(2);
    }

    float RunFor(float seconds) {
        // Adding a half rounds to the nearest frame, so a product that comes out just under 36
        // still runs 36 frames.
        application.RunFrames(int(seconds * 60 + 0.5f));
        return ray->Arc();
    }
};

TEST(SugarTube, PouringOnTheMouldFillsItAndNothingElseDoes) {
    Kitchen kitchen;
    const Vec2 finger{540, 900};
    Input::Press(0, finger);
    // The arc grows by 0.5 a second, and the time spent tipping is taken off the one second
    // because nothing pours during it.
    EXPECT_NEAR(kitchen.RunFor(1), (1 - SugarTubeController::TipSeconds) * 0.5f, 0.03f)
        << "It pours once the tube has tipped";
    EXPECT_TRUE(kitchen.tube->Object().GetChild("Tube").Get<Emitter>().IsPlaying());

    // A drag to the right takes the tube off the mould: the fill holds and the marker turns red.
    Input::Move(0, finger + Vec2{350, 0});
    // Lets the tube reach its new place before the fill is sampled, as it may still cross the
    // mould on the way.
    kitchen.RunFor(0.6f);
    EXPECT_GT(kitchen.tube->Object().Position().x, 1.2f);
    const float held = kitchen.RunFor(1);
    EXPECT_FLOAT_EQ(kitchen.RunFor(0.5f), held);
    const Color marker = kitchen.root.GetChild("Marker").Get<Image>().color;
    EXPECT_GT(marker.r, 0.9f);
    EXPECT_LT(marker.g, 0.1f);

    Input::Move(0, finger);
    kitchen.RunFor(0.6f);
    // Half a second at 0.5 a second adds 0.25, which clears the 0.2 asked for on top of what was
    // held.
    EXPECT_GT(kitchen.RunFor(0.5f), held + 0.2f) << "Back on the mould, the fill grows from where it was";
}

TEST(SugarTube, LiftingBeforeTheTubeHasTippedPoursNothing) {
    Kitchen kitchen;
    Input::Press(0, {540, 900});
    // Shorter than the tipping takes, so the release comes before any sugar has flowed.
    kitchen.RunFor(0.1f);
    Input::Release(0, {540, 900});
    EXPECT_EQ(kitchen.RunFor(1), 0);
    EXPECT_FALSE(kitchen.ray->EnableRay);
    EXPECT_FALSE(kitchen.tube->Object().GetChild("Tube").Get<Emitter>().IsPlaying());
    // The tube must also swing back upright after a tip that was broken off.
    EXPECT_NEAR(kitchen.tube->Object().GetChild("Tube").LocalEuler().z, 0, 0.01f);
}

}  // namespace
}  // namespace CandyCooking
