/*
 * Builds the whole game in code: camera, canvas, handles, clock, sign, room and one machine for a
 * track. BuildGame makes the parts that the levels share and passes them, in a partly filled
 * LevelSetup, to a builder that calls BuildLevel with a track. BuildLevel adds that track's rail,
 * finish, stand, lights and marble, then fills in the rest of the setup. Rail and finish hang
 * under the tilting track object and use heights relative to its pivot, while the marble, stand
 * and lights belong to the fixed machine and add PivotHeight themselves.
 */
#include "minigames/common/Stage.h"
#include "minigames/set3/rail_runner/Levels.h"
#include "minigames/set3/rail_runner/Rules.h"
#include "minigames/set3/rail_runner/Tuning.h"

namespace RailRunner {
namespace {

using namespace Palette;
using namespace Engine::Shapes;
using namespace Tuning;

constexpr float RailThickness = 0.14f;
constexpr int Bulbs = 8;
constexpr float StartFieldOfView = 60;
constexpr float GrooveDrop = -380;  ///< Canvas pixels below the middle of the screen: under the track, over the bench.

/// On the screen the track runs from left to right, which is toward -z as the camera looks on from the side.
Vec3 OnTrack(float along, float height) { return {0, height, -along}; }

/// The rail, a board for each stretch of its profile, and its two brass guide rods.
void BuildRail(SceneObject& track, const Track& level) {
    const Material wood = Art::Timber(Lighter(Wood, 0.05f), 0.2f, 0.5f);
    // One board joins two neighbouring points, so seven points give six boards.
    for (std::size_t i = 0; i + 1 < level.profile.size(); ++i) {
        const Vec3 from = OnTrack(level.profile[i].along, level.profile[i].height);
        const Vec3 to = OnTrack(level.profile[i + 1].along, level.profile[i + 1].height);
        const Vec3 span = to - from;
        // The extra 0.02 makes neighbouring boards overlap a little, which closes the joints where
        // the slope changes.
        const float length = glm::length(span) + 0.02f;
        // The centre is lowered by half the thickness so that the board's top, not its middle,
        // follows the profile. The span's z is negative because the track runs toward -z. From
        // {0.3, 0} to {0.85, -0.13} the span is -0.13 by -0.55, so atan gives about 13.3 degrees
        // and the board is pitched by -13.3.
        const Pose pose{(from + to) / 2.0f - Vec3{0, RailThickness / 2, 0},
                        {-Degrees(std::atan(span.y / span.z)), 0, 0}};
        SceneObject& board = track.AddChild("Rail", pose);
        Art::Add(board, Box{{RailWidth, RailThickness, length}, 0.03f}, wood);
        board.Add<Collider>({.volume = Volume::Box({RailWidth, RailThickness, length}), .friction = 0.5f});
        // The rods run 0.19 to either side of the middle, just outside the board's edge at 0.17.
        for (const float side : {-1.0f, 1.0f}) {
            Art::AddRod(track, from + Vec3{side * (RailWidth / 2 + 0.02f), 0.1f, 0},
                        to + Vec3{side * (RailWidth / 2 + 0.02f), 0.1f, 0}, 0.025f, Material{Brass}.Gloss(1));
        }
    }
}

// Interpolates the profile linearly between the two points around the given place, so the points
// must run strictly from left to right. On the second track, 0.1 lies a quarter of the way from
// {0, 0.12} to {0.4, 0} and gives 0.09. Past the last point the last height holds; before the
// first, the first stretch is extended.
float HeightAt(const Track& level, float along) {
    for (std::size_t i = 0; i + 1 < level.profile.size(); ++i) {
        const Rise a = level.profile[i], b = level.profile[i + 1];
        if (along <= b.along) return glm::mix(a.height, b.height, (along - a.along) / (b.along - a.along));
    }
    return level.profile.back().height;
}

/// The finish: a glowing mint pad under the stretch of rail that wins, and its trigger.
void BuildFinish(SceneObject& track, const Track& level) {
    const float height = HeightAt(level, level.finish);
    // As a child of the track, the finish tilts with the rail, and its trigger stays over the same
    // stretch.
    SceneObject& finish = track.AddChild("Finish", {OnTrack(level.finish, height)});
    finish.SetTag("Finish");
    // Raised by half its height, the trigger reaches from the rail's surface to 0.5 above it. A
    // marble of radius 0.2 resting there has its centre inside.
    finish.Add<Collider>({.volume = Volume::Box({RailWidth, 0.5f, 2 * level.finishHalfLength}),
                          .centre = {0, 0.25f, 0},
                          .trigger = true});
    // The pad's top lies at -0.145, just below the board's underside at -0.14, so the two do not
    // share a surface.
    Art::Add(finish, Box{{RailWidth + 0.16f, 0.05f, 2 * level.finishHalfLength}, 0.02f},
             Material{Mint, Pattern::Stripes(Lighter(Mint, 0.4f), 0.2f, Axis::Forward)}.Glow(0.5f),
             {{0, -RailThickness - 0.03f, 0}});
    // Two posts mark where the winning stretch begins and ends.
    for (const float end : {-1.0f, 1.0f}) {
        Art::AddRod(finish, {0, -0.1f, end * level.finishHalfLength}, {0, 0.55f, end * level.finishHalfLength}, 0.03f,
                    Material{Mint}.Glow(0.3f));
    }
}

/// The lights on the machine's arch: each comes on in turn while the marble waits in the finish, with a tap of the
/// hand, and all go out if it leaves.
Animator& BuildLights(SceneObject& machine, float winTime) {
    SceneObject& arch = machine.AddChild("Lights", {{0, PivotHeight + 2.6f, 0}});
    Art::Add(arch, Box{{0.3f, 0.3f, 6.4f}, 0.12f},
             Material{Plum, Pattern::Stripes(Lighter(Plum, 0.25f), 0.4f, Axis::Forward)}, {{0.1f, 0, 0}});
    Clip off;
    Clip fill;
    Clip cancel;
    for (int i = 0; i < Bulbs; ++i) {
        // Eight bulbs 0.8 apart run from 2.8 to -2.8, which centres the row on the beam. A
        // different bulb count needs a new start or spacing.
        const float z = 2.8f - 0.8f * float(i);  // From the left of the screen to the right.
        Art::Add(arch, Ball{0.2f}, Material{Darker(Palette::Sun, 0.35f)}.NoShadow(), {{-0.2f, 0, z}});
        const std::string name = "Lit" + std::to_string(i);
        // The lit ball is slightly larger than the dark one and nearer the camera, so it covers
        // the dark one when it is switched on.
        Art::Add(arch, name, Ball{0.23f}, Material{Palette::Sun}.Glow(1).NoShadow(), {{-0.22f, 0, z}});
        // The bulbs share the win time evenly: with 2 seconds the first lights at 0.25 and the
        // last at 2, just as the wait is complete.
        const float on = winTime * float(i + 1) / Bulbs;
        off.On(name).Active(0);
        // The key 0.01 before the switch holds the bulb off until then. It then appears at 1.3
        // times its size and settles within 0.12 seconds.
        fill.On(name).Active({{0, 0}, {on - 0.01f, 0}, {on, 1}}).Scale({{on, 1.3f}, {on + 0.12f, 1}});
        // The cue's float reaches the machine's OnCue as haptic sharpness, rising from 0.3 at the
        // first bulb to 0.825 at the last.
        fill.At(on, 0.3f + 0.6f * float(i) / Bulbs);
        cancel.On(name).Active(0);
    }
    auto& animator = arch.Add<Animator>();
    // With no fade, the lights switch at once instead of blending between clips.
    animator.StartIn(MachineKey::Idle, off)
        .OnTrigger(MachineKey::Win, fill, {.fade = 0})
        .OnTrigger(MachineKey::CancelWin, cancel, {.fade = 0});
    return animator;
}

/// The machine's stand: the tray that catches a fallen marble, the posts that hold the track's axle, and the hopper
/// that drops the marble on.
void BuildStand(SceneObject& machine, const Track& level) {
    SceneObject& tray = machine.AddChild("Tray");
    tray.SetTag("Respawn");
    Art::Add(tray, Box{{1.4f, 0.2f, 9}, 0.06f},
             Material{Blue, Pattern::Stripes(Lighter(Blue, 0.2f), 0.5f, Axis::Forward)}, {{0, 0.1f, 0}});
    tray.Add<Collider>({.volume = Volume::Box({1.4f, 0.2f, 9}), .centre = {0, 0.1f, 0}});
    // The ground's top is at height 0, below the tray's top at 0.2. It carries the same tag, so a
    // marble that misses the tray still lands on something marked for a respawn.
    machine.AddChild("Ground", {{0, -0.5f, 0}}).Add<Collider>({.volume = Volume::Box({400, 1, 400})});
    machine.GetChild("Ground").SetTag("Respawn");
    for (const float x : {-0.45f, 0.45f}) {
        Art::Add(machine, Box{{0.16f, PivotHeight, 0.3f}, 0.05f}, Art::Timber(Darker(Wood, 0.15f)),
                 {{x, PivotHeight / 2, 0}});
    }
    // The quarter turn about z lays the cylinder across the track as its axle.
    Art::Add(machine, Cylinder{0.16f, 1.1f}, Material{Brass}.Gloss(1), {{0, PivotHeight, 0}, {0, 0, 90}});
    // The hopper over the start, a brass funnel on a rod.
    const Vec3 mouth = OnTrack(level.start, PivotHeight + HeightAt(level, level.start) + DropHeight + 0.35f);
    Art::Add(machine, Lathe{{{0.12f, 0}, {0.14f, 0.05f}, {0.36f, 0.4f}, {0.34f, 0.42f}, {0.1f, 0.05f}}},
             Material{Coral, Pattern::Band(Cream, 0.25f, 0.32f)}.Gloss(0.6f), {mouth});
    Art::AddRod(machine, mouth + Vec3{0.35f, 0.2f, 0}, mouth + Vec3{0.45f, 1.6f, 0}, 0.04f, Material{Brass});
}

RailRunnerBallBehaviour& BuildBall(SceneObject& machine, const Track& level) {
    // The marble is a child of the machine, not of the track, so the tilt moves it only through
    // contact. Its start must therefore include the pivot's height.
    const Vec3 start = OnTrack(level.start, PivotHeight + HeightAt(level, level.start) + DropHeight);
    SceneObject& ball = machine.AddChild("Ball", {start});
    Art::Add(ball, Ball{BallRadius}, Material{Coral, Pattern::Swirl(Palette::Sun, 0.3f, 3)}.Gloss(1));
    ball.Add<Collider>({.volume = Volume::Sphere(BallRadius), .friction = 0.5f});
    // Locking x keeps the marble in the plane of the track: it can roll along, bounce and fall off
    // an end, but not slip off sideways.
    Body& body =
        ball.Add<Body>({.mass = 0.5f, .drag = BallDrag, .angularDrag = 0.3f, .lockedPosition = {true, false, false}});
    return ball.Add<RailRunnerBallBehaviour>({._rigidbody = body, ._winTime = level.winTime});
}

/// A workshop bench in a papered room: the shelf of toys behind the machine and the window's light.
void BuildWorkshop(SceneObject& root) {
    // This is scenery and asks for no colliders. The bench's top is at height 0, level with the
    // ground collider that the machine brings.
    SceneObject& room = root.AddChild("Workshop");
    Art::Add(room, Box{{0.2f, 24, 40}, 0.05f},
             Material{Cream, Pattern::Stripes(Lighter(Coral, 0.35f), 0.6f, Axis::Forward)}.Matte(), {{6, 8, 0}});
    // The bench, down to the floor, with a drawer front that faces the player.
    Art::Add(room, Box{{8, 6, 30}, 0.1f}, Art::Timber(Wood, 0.3f, 1.2f), {{0, -3, 0}});
    for (const float z : {-2.5f, 2.5f}) {
        Art::Add(room, Box{{0.1f, 1.4f, 3.6f}, 0.08f}, Art::Timber(Darker(Wood, 0.12f), 0.3f), {{-4.02f, -1.2f, z}});
        Art::Add(room, Ball{0.16f}, Material{Brass}.Gloss(1), {{-4.15f, -1.2f, z}});
    }
    Art::Add(room, Box{{0.6f, 0.15f, 12}, 0.04f}, Art::Timber(Darker(Wood, 0.2f)), {{5.6f, 6.2f, 0}});
    constexpr struct {
        float z;
        Color color;
        float size;
    } Toys[] = {
        {-4.8f, Blue, 0.7f}, {-3.6f, Mint, 0.5f}, {3.4f, Palette::Sun, 0.6f}, {4.6f, Plum, 0.8f}, {-1.2f, Coral, 0.4f}};
    // Half of a toy's size is added to its height so that toys of different sizes all stand on the
    // shelf. The turn grows with z, which leaves them at different angles.
    for (const auto& toy : Toys) {
        Art::Add(room, Box{Vec3{toy.size}, 0.08f}, Material{toy.color, Pattern::Band(Cream, 0.3f, 0.4f)}.NoShadow(),
                 {{5.5f, 6.3f + toy.size / 2, toy.z}, {0, 25 * toy.z, 0}});
    }
    Art::AddBunting(room, {5.7f, 9.6f, 6}, {5.7f, 9.6f, -6}, 0.9f, 0.55f);
}

RailRunnerLevelManager& BuildLevel(SceneObject& parent, const Track& level, const LevelSetup& shared, Camera& camera) {
    SceneObject& machine = parent.AddChild("Machine");
    // The origin sits on the axle, so turning this object swings the rail about its pivot.
    SceneObject& path = machine.AddChild("Track", {{0, PivotHeight, 0}});
    // A kinematic body is moved by code, so the marble's weight cannot tilt the track.
    path.Add<Body>({.kinematic = true});
    auto& tilt = path.Add<TiltController>({._topSpeed = TrackTopSpeed});
    BuildRail(path, level);
    BuildFinish(path, level);
    BuildStand(machine, level);
    Animator& lights = BuildLights(machine, level.winTime);
    // The behaviour sits on the animator's own object, where it receives the cues of the light
    // clips.
    auto& behaviour = lights.Object().Add<RailRunnerMachineBehaviour>({.PathParent = tilt, .WinAnimator = lights});
    Emitter& confetti =
        Art::AddEffect(machine, Art::Effect::Confetti, {OnTrack(level.finish, PivotHeight + 0.3f), {}, Factors{0.6f}});
    // Playing on enable and starting inactive, the confetti waits until FinishGame activates it at
    // a win.
    confetti.Rules().playsOnEnable = true;
    confetti.Object().SetActive(false);
    // The copy keeps the shared handles, clock, sign and input, while machine, confetti and marble
    // are set for this level alone.
    LevelSetup setup = shared;
    setup._machine = behaviour;
    setup._confetti = confetti.Object();
    setup.BallBehaviour = BuildBall(machine, level);
    return machine.Add<RailRunnerLevelManager>(std::move(setup), {._camera = camera});
}

RailRunnerBarManager& BuildHandles(Canvas& canvas, RailRunnerInputManager& input) {
    const auto handle = [&](std::string side, Anchor anchor, float x) -> UiRect& {
        // The travel is 2 * 40 * 6 = 480 pixels, and the groove is 90 longer. At its limit the
        // 84-pixel grip reaches 282 from the middle, inside the groove's 285.
        const float travel = 2 * HandleLimit * HandlePixels;
        SceneObject& groove = Art::AddPlate(canvas.Object(), side + "Groove", Darker(Plum, 0.1f),
                                            {anchor, {x, GrooveDrop}, {70, travel + 90}})
                                  .Object();
        groove.SetOpacity(0.85f);
        // The grip is centred in its groove, so position 0 means level when the handles are
        // initialized.
        SceneObject& grip =
            Art::AddPlate(groove, side + "Handle", Palette::Sun, {Anchor::Centre, {}, {130, 84}}, 30).Object();
        Art::AddPlate(grip, "Line", Darker(Palette::Sun, 0.25f), {Anchor::Centre, {}, {80, 12}});
        return grip.Get<UiRect>();
    };
    UiRect& left = handle("Left", Anchor::Left, 95);
    UiRect& right = handle("Right", Anchor::Right, -95);
    return canvas.Object().Add<RailRunnerBarManager>(
        {._rightHandle = right, ._leftHandle = left, ._inputManager = input, ._speed = Speed, ._resetTime = ResetTime});
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("RailRunner");
    Camera& camera = AddGameCamera(root, {-9.5f, 3.4f, 0}, {0, 3.1f, 0}, StartFieldOfView);
    Canvas& canvas = AddGameCanvas(root);
    SceneObject& hint = AddHint(canvas, "Tap to start, then drag up or down at a side to tilt the track");
    auto& input = AddTouchSurface(canvas).Add<RailRunnerInputManager>({._hint = hint});
    RailRunnerBarManager& handles = BuildHandles(canvas, input);
    auto& timer =
        AddDialTimeLimit<RailRunnerTimerController>(canvas, {Anchor::Top, {0, -Art::HudHeight - 60}, {300, 110}});
    RailRunnerEventTrigger& readySetGo = AddReadySetGo(canvas);
    BuildWorkshop(root);
    // The machine, marble and confetti are left unset here because they differ by level;
    // BuildLevel supplies them.
    const LevelSetup shared{.TimerController = timer,
                            ._railRunnerBarManager = handles,
                            ._readySetGoAnimator = readySetGo,
                            ._inputManager = input,
                            ._countdownSeconds = CountdownSeconds};
    // The setup and the camera reference are captured by value, so the builder does not depend on
    // this function's locals when it is called.
    const auto build = [ shared, view = Ref<Camera>{camera} ](SceneObject & game, const Track& level) -> auto& {
        return BuildLevel(game, level, shared, *view);
    };
    RenderSettings light = OpenAirLight(root, {.shadowReach = 25});
    return root.Add<RailRunnerMinigameManager>({._levels = LevelsFor(Tracks, build)},
                                               {.camera = camera, .canvas = canvas, .render = light});
}

}  // namespace
}  // namespace RailRunner

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::RailRunner>() {
    // The level count follows the track table, so a track added there is counted too.
    return {.LevelCount = std::size(RailRunner::Tracks), .Build = RailRunner::BuildGame};
}
