/*
 * Builds the water-gun stall and wires the rules to it. BuildGame makes once what the levels
 * share, such as the canvas, input, timer, gun and aim point, and passes it in Shared to
 * BuildLevel, which adds the target, balloon and rules for one Stall. The builders place things in
 * stall units under the world object, whose scale enlarges them, so values compared with scene
 * positions have to be multiplied by WorldScale.
 */
#include "art/Rewards.h"
#include "minigames/common/Stage.h"
#include "minigames/set1/bullseye/Levels.h"
#include "minigames/set1/bullseye/Looks.h"
#include "minigames/set1/bullseye/Rules.h"
#include "minigames/set1/bullseye/Tuning.h"

namespace Bullseye {
namespace {

using namespace Palette;
using namespace Tuning;

// In stall units, like the other positions here: under a world scale of 5, a z of 6 lies 30 from
// the world's origin.
const Vec3 CameraAt{0, 2.8f, -5.6f};
const Vec3 CameraAim{0, 2.3f, 6};
/// The line that the gun aims along: every resting point of the target is on it.
constexpr float AimY = 2.2f;
// In front of the board, whose near face is at 6.5 - 0.1 = 6.4, so a ray meets the target before
// the board.
constexpr float AimZ = 6;
// Wider than the furthest resting point in Stalls, 2.2, so the aim can pass a little beyond the
// target on either side.
constexpr float AimClamp = 2.6f;  ///< Metres either side of the middle.
const Vec3 GunAt{0, 1.2f, -0.4f};
constexpr float BoardZ = 6.5f;
// The balloon bursts at a scale of 3, when the model has grown to 0.3 * 3 = 0.9.
constexpr float BalloonStart = 0.3f;  ///< Of the balloon model, at the balloon's scale of one.
/// The stall is built this many times its size, so that the aim's fixed step for each pixel of drag asks for a
/// finger's travel of a comfortable length across it.
constexpr float WorldScale = 5;

/// The back of the stall: a striped board under a scalloped awning, with a brass rail that the target slides on.
void BuildStall(SceneObject& root) {
    SceneObject& stall = root.AddChild("Stall");
    SceneObject& board = stall.AddChild("Board", {{0, 2.4f, BoardZ}});
    Art::Add(board, Art::Box{{8, 4.8f, 0.2f}, 0.04f},
             Material{Mint, Pattern::Stripes(Lighter(Mint, 0.45f), 0.5f)}.Matte());
    // Gives a jet that misses the target something to meet, so it still splashes. The board is not
    // put on TargetLayer, so hitting it does not grow the balloon.
    board.Add<Collider>({.volume = Volume::Box({8, 4.8f, 0.2f})});
    // At z 6.35 the rail lies just clear of the board and meets the end of the rod behind the
    // target.
    Art::AddRod(stall, {-3.6f, AimY, AimZ + 0.35f}, {3.6f, AimY, AimZ + 0.35f}, 0.05f, Brass);
    Art::Add(stall, Art::Box{{8.6f, 0.4f, 0.6f}, 0.08f}, Plum, {{0, 4.8f, BoardZ - 0.2f}});
    Art::AddScallops(stall, {-4.3f, 4.55f, BoardZ - 0.55f}, 0.6f, 15, 0.3f, {1, 0.8f, 0.3f}, Material{Coral}.Matte(),
                     Material{Cream}.Matte());
    Art::AddBulbs(stall, {-3.8f, 4.25f, BoardZ - 0.3f}, {3.8f, 4.25f, BoardZ - 0.3f}, 11, 0.07f);
    // The same pole and side wall, mirrored. Each wall is 7.4 long about z 2.8, so it runs from
    // the board at 6.5 to -0.9, past the gun.
    for (const float side : {-1.0f, 1.0f}) {
        Art::AddPole(stall, 5.2f, Brass, {{side * 4.1f, 0, BoardZ - 0.4f}});
        Art::Add(stall, Art::Box{{0.3f, 4.8f, 7.4f}, 0.04f}, Material{Coral, Pattern::Stripes(Cream, 0.45f)}.Matte(),
                 {{side * 4.3f, 2.4f, BoardZ - 3.7f}});
    }
    // The counter in front, with the gun's swivel on it.
    Art::Add(stall, Art::Box{{6, 1, 0.8f}, 0.05f}, Material{Plum, Pattern::Stripes(Cream, 0.35f)},
             {{0, 0.5f, GunAt.z}});
    // The slab's underside is at 0.98, sunk 0.02 into the counter so that no gap shows.
    Art::Add(stall, Art::Box{{6.2f, 0.1f, 1}, 0.03f}, Art::Timber(Wood, 0.25f, 0.3f), {{0, 1.03f, GunAt.z}});
    AddFairGround(stall);
    const Art::Prop props[] = {
        {Art::Prop::Kind::BigWheel, {}, {{-1.5f, 0, 26}, {}, 1.6f}},
        {Art::Prop::Kind::Tent, Mint, {{-7, 0, 14}, {0, 20, 0}, 1.4f}},
        {Art::Prop::Kind::Tent, Palette::Sun, {{7.5f, 0, 15}, {0, -20, 0}, 1.4f}},
        Art::MintHill({-16, 0, 42}, 15, 6),
        Art::GrassHill({15, 0, 46}, 17, 7),
        Art::CloudAt({-5, 12, 40}, 2),
        Art::CloudAt({7, 14, 44}, 2.4f),
    };
    Art::AddProps(stall, props);
}

/// The bullseye on its slider: rings of coral and cream about a sun-yellow middle.
BullseyeTargetBehaviour& BuildTarget(SceneObject& parent, const std::vector<Ref<SceneObject>>& points,
                                     const Stall& stall) {
    // Starts on the middle point: index 1 of three or 2 of five, both at x 0 in Stalls. The list
    // must not be empty. Copying a local position works because the points and the target have the
    // same parent.
    SceneObject& target = parent.AddChild("Target", {points[points.size() / 2]->LocalPosition()});
    // The quarter turn points the cylinders' flat side at the player, so a greater local y below
    // means nearer to the camera.
    SceneObject& face = target.AddChild("Face", {{}, {-90, 0, 0}});
    const Color rings[] = {Coral, Cream, Coral, Cream, Palette::Sun};
    for (int i = 0; i < 5; ++i) {
        // Radii shrink to 1, 0.82, 0.64, 0.46 and 0.28 of TargetRadius, and each disc sits 0.015
        // further forward, so the smaller ones are not hidden by the larger.
        const float radius = TargetRadius * (1 - 0.18f * float(i));
        Art::Add(face, Art::Cylinder{radius, 0.06f, 0.02f}, Material{rings[i]}.Gloss(0.4f),
                 {{0, 0.015f * float(i), 0}});
    }
    // Slightly wider and set back, so it shows as a dark outline.
    Art::Add(face, Art::Cylinder{TargetRadius + 0.05f, 0.06f, 0.02f}, Ink, {{0, -0.02f, 0}});
    // The gun checks the layer of the object that owns the collider, so the layer and the collider
    // must stay on this same object.
    face.SetLayer(TargetLayer);
    // One disc covers all the rings, so a hit on the edge counts as much as one in the middle.
    face.Add<Collider>({.volume = Volume::Cylinder(TargetRadius, 0.12f)});
    Art::AddRod(target, {0, 0, 0.05f}, {0, 0, 0.35f}, 0.05f, Brass);
    return target.Add<BullseyeTargetBehaviour>({._randomPoints = points, ._moveTime = stall.moveTime});
}

/// The player's balloon, tied to a brass pipe over the board.
BullseyeBalloonController& BuildBalloon(SceneObject& parent, const Stall& stall) {
    SceneObject& pipe = parent.AddChild("Pipe", {{0, 3.35f, BoardZ - 0.3f}});
    Art::AddRod(pipe, {0, -0.55f, 0.2f}, {0, 0, 0}, 0.06f, Brass);
    Art::Add(pipe, Art::Cylinder{0.09f, 0.1f, 0.02f}, Brass);
    // The holder is what grows, wobbles and is switched off; the model keeps its own scale inside
    // it.
    SceneObject& holder = pipe.AddChild("Balloon", {{0, 0.05f, 0}});
    Art::AddBalloon(holder, "Model", Coral, {{}, {}, BalloonStart});
    // Hangs on the pipe, not on the holder, because the holder is switched off at the very moment
    // the burst has to show.
    Emitter& burst = Art::AddEffect(pipe, Art::Effect::Confetti, {{0, 0.6f, 0}, {}, 1.6f});
    // Stays off until BlowUp switches it on and plays it.
    burst.Object().SetActive(false);
    return pipe.Add<BullseyeBalloonController>({._blowUpSize = stall.blowUpSize,
                                                ._blowParticle = burst,
                                                ._ballonObject = holder,
                                                ._targetRotate = WobbleDegrees,
                                                ._rotateAnimTime = WobbleSeconds});
}

/// The water gun on its swivel, and the aim point it turns to.
struct Gun {
    Ref<SceneObject> body;
    Ref<SceneObject> nozzle;
    Ref<Emitter> jet;
};
Gun BuildGun(SceneObject& root) {
    // A separate object from the gun, so the post stands still while the gun turns to the aim
    // point.
    SceneObject& post = root.AddChild("Swivel", {GunAt - Vec3{0, 0.25f, 0}});
    Art::AddRod(post, {0, -0.2f, 0}, {0, 0.2f, 0}, 0.08f, Brass);
    SceneObject& gun = root.AddChild("Gun", {GunAt});
    Art::Add(gun, Art::Box{{0.26f, 0.26f, 0.7f}, 0.1f}, Material{Blue}.Gloss(0.5f));
    Art::Add(gun, Art::Ball{0.17f}, Material{Palette::Sun, Pattern::Stripes(Coral, 0.1f)}.Gloss(0.6f),
             {{0, 0.22f, -0.15f}});
    Art::Add(gun, Art::Cylinder{0.08f, 0.6f, 0.02f}, Material{Mint}.Gloss(0.5f), {{0, 0.05f, 0.65f}, {90, 0, 0}});
    Art::Add(gun, Art::Ring{0.09f, 0.03f}, Coral, {{0, 0.05f, 0.95f}, {90, 0, 0}});
    Art::Add(gun, Art::Box{{0.18f, 0.4f, 0.22f}, 0.06f}, Blue, {{0, -0.3f, -0.25f}, {-15, 0, 0}});
    // Just beyond the barrel's end at 0.95. The gun's looks and the splashes both cast along this
    // object's forward, so it must stay unturned relative to the gun.
    SceneObject& nozzle = gun.AddChild("Nozzle", {{0, 0.05f, 0.98f}});
    // The quarter turn is on a child so that it tilts the spray alone and leaves the nozzle's
    // forward as it is.
    SceneObject& jetAt = nozzle.AddChild("Jet", {{}, {90, 0, 0}});
    Emitter& jet = jetAt.Add<Emitter>(ParticleRules{.rate = 90,
                                                    .loops = true,
                                                    .spread = 1.5f,
                                                    .life = {0.45f, 0.55f},
                                                    .speed = {15, 17},
                                                    .size = {0.1f, 0.18f},
                                                    .gravity = {0, -2.5f, 0},
                                                    .colors = {White, Lighter(Palette::Sky, 0.4f), Palette::Sky}},
                                      Art::Ball{}, 0.9f);
    return {gun, nozzle, jet};
}

// What BuildGame makes once and lends to the level builder; the pieces that depend on a Stall are
// made in BuildLevel.
struct Shared {
    Ref<SceneObject> world;
    Ref<BullseyeInputManager> input;
    Ref<HoldToFire> trigger;
    Ref<BullseyeTimer> timer;
    Ref<Animator> timeUp;
    Ref<SceneObject> aim;
    Gun gun;
};

// Builds in order of need: the points for the target, the target and balloon for the gun and
// rules, and the gun for the splashes and rules, since each setup takes references to what came
// before.
BullseyeLevelManager& BuildLevel(SceneObject& parent, const Stall& stall, const Shared& shared) {
    SceneObject& level = parent.AddChild("Level");
    // Its pieces stand in the stall, at the stall's size; they go with the game as the rules do.
    SceneObject& pieces = shared.world->AddChild("Pieces");
    std::vector<Ref<SceneObject>> points;
    for (const float x : stall.points) points.emplace_back(pieces.AddChild("Point", {{x, AimY, AimZ}}));
    BullseyeTargetBehaviour& target = BuildTarget(pieces, points, stall);
    BullseyeBalloonController& balloon = BuildBalloon(pieces, stall);
    // The looks are timed on the level object, so StopGun cancels what is timed there and not on
    // the gun's body. The clamps are scaled because MoveGunTarget works with scene positions: 2.6
    // * 5 = 13 either side, against 2.2 * 5 = 11 for the furthest resting point.
    auto& gun = shared.gun.body->Add<BullseyeGunBehaviour>(
        {._gunLaser = {.laserStartPoint = shared.gun.nozzle, ._waterParticles = shared.gun.jet, ._gunObject = level},
         ._balloon = balloon,
         ._gunLookTarget = shared.aim,
         ._targetMinClamp = -AimClamp * WorldScale,
         ._targetMaxClamp = AimClamp * WorldScale});
    level.Add<JetSplash>({._gun = gun, ._nozzle = shared.gun.nozzle, ._owner = level});
    auto& rules = level.Add<BullseyeLevelManager>({._gunBehaviour = gun,
                                                   ._targetBehaviour = target,
                                                   ._inputManager = shared.input,
                                                   ._trigger = shared.trigger,
                                                   ._timer = shared.timer,
                                                   ._startTime = stall.startTime,
                                                   ._bullseyeMoveRate = stall.moveRate});
    // The ribbon belongs to the shared canvas, so the level only switches it on, and only after a
    // loss.
    rules.Decided.Add(&level, [timeUp = shared.timeUp](bool won) {
        if (!won) timeUp->SetEnabled(true);
    });
    return rules;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Bullseye");
    Canvas& canvas = AddGameCanvas(root);
    SceneObject& hint = AddHint(canvas, "Hold and slide to keep the jet on the target");
    Touch& touch = AddTouchSurface(canvas).Add<BullseyeInputManager>({._hint = hint});
    // Sits on the same object as the touch surface and takes its input from it.
    auto& trigger = touch.Object().Add<HoldToFire>({._touch = touch});
    auto& timer =
        AddDialTimeLimit(canvas, {Anchor::Top, {0, -Art::HudHeight - 60}, {330, 110}}, TimeFormat::Hundredths);
    Animator& timeUp = AddLossRibbon(canvas, "Time's up!", {Anchor::Centre, {0, 420}, {700, 150}});

    // The camera, stall, gun and aim point all hang under this object, so they are enlarged
    // together and keep their proportions.
    SceneObject& world = root.AddChild("World", {{}, {}, WorldScale});
    Camera& camera = AddGameCamera(world, CameraAt, CameraAim, 50);
    BuildStall(world);
    // Begins at the middle of the line, straight ahead of the gun; drags then move it sideways
    // only.
    SceneObject& aim = world.AddChild("AimPoint", {{0, AimY, AimZ}});
    const Shared shared{.world = world,
                        .input = touch,
                        .trigger = trigger,
                        .timer = timer,
                        .timeUp = timeUp,
                        .aim = aim,
                        .gun = BuildGun(world)};
    // Captures Shared by value, because the local is gone once BuildGame returns while the builder
    // is handed on to the game's manager.
    const auto buildLevel = [shared](SceneObject& game, const Stall& stall) -> BullseyeLevelManager& {
        return BuildLevel(game, stall, shared);
    };
    // Shadow and fog distances are scaled like the stall: shadows reach 20 * 5 = 100, and the fog
    // runs from 150 to 400.
    return root.Add<BullseyeMinigameManager>(
        {._levels = LevelsFor(Stalls, buildLevel)},
        {.camera = camera,
         .canvas = canvas,
         .render = OpenAirLight(
             root,
             {.skyHeight = 0.4f, .shadowReach = 20 * WorldScale, .fogFrom = 30 * WorldScale, .fogTo = 80 * WorldScale}),
         .hideRestartButton = true});
}

}  // namespace
}  // namespace Bullseye

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::Bullseye>() {
    using namespace Bullseye;
    // The count comes from the table itself, so a stall added to Stalls becomes a level with no
    // change here.
    return {.LevelCount = int(std::size(Stalls)), .Build = BuildGame};
}
