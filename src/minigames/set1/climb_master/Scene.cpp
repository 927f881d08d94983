/*
 * Builds the whole climb in code: the wall with its stone, the fair on top, the lagoon below, the
 * climber hanging from the pick, and the components that play it. BuildGame runs the other
 * builders in an order set by what each needs, and a Rig carries the climber's parts from
 * BuildClimber to the components. The wall's face lies at z 0, with the climber in front of it at
 * ClimberZ. The layers given to sand, stone and ledge here are the same ones handed to the aim and
 * the feeler, so the two sides must change together.
 */
#include "art/BendingRod.h"
#include "art/Ragdoll.h"
#include "minigames/common/Stage.h"
#include "minigames/set1/climb_master/Climber.h"
#include "minigames/set1/climb_master/Levels.h"
#include "minigames/set1/climb_master/Looks.h"
#include "minigames/set1/climb_master/Rules.h"
#include "minigames/set1/climb_master/Tuning.h"

namespace ClimbMaster {
namespace {

using namespace Palette;
using namespace Engine::Shapes;
using namespace Tuning;

constexpr float WallWidth = 11;
constexpr float WallDepth = 6;
// Four metres under the lagoon's surface, at -12.5, so that the wall's lower edge stays below the
// water.
constexpr float WallBottom = FallY - 4;
constexpr Vec3 CameraOffset{-12.5f, 3.6f, -10.5f};
constexpr Vec3 CameraLooksAt{0, 2.6f, 1.2f};  ///< From the climber.
constexpr float PegDrop = 1.05f;              ///< Of the peg's feet, below the climber's middle.

const Color SandColor = Lighter(Wood, 0.35f);
const Color StoneColor = Color::Hex(0x9C8FB5);
const Color Lagoon = Color::Hex(0x3FB7D9);

/// The sand cliff, with its stone patches standing a hand's breadth proud of it, and its grassy top.
void BuildWall(SceneObject& cliff) {
    // The wall runs from -12.5 to 21, so it is 33.5 high with its middle at 4.25. Half its depth
    // back puts the front face at z 0, which ClimberZ and the pick's depth are measured from.
    SceneObject& sand = cliff.AddChild("Sand", {{0, (WallBottom + TheWall.top) / 2, WallDepth / 2}});
    sand.SetLayer(Sand);
    const Vec3 size{WallWidth, TheWall.top - WallBottom, WallDepth};
    Art::Add(sand, Box{size, 0.3f}, Material{SandColor, Pattern::Stripes(Lighter(Wood, 0.2f), 0.8f, Axis::Up)}.Matte());
    sand.Add<Collider>({.volume = Volume::Box(size)});

    for (const StonePatch& patch : TheWall.patches) {
        // The plate is 0.4 thick about z -0.12, so it stands from -0.32 to 0.08: its front is
        // ahead of the sand's face, and whatever comes at the wall from the front meets the stone
        // first, while its back is sunk into the sand.
        SceneObject& stone = cliff.AddChild("Stone", {{patch.x, patch.y, -0.12f}});
        stone.SetLayer(Stone);
        const Vec3 plate{patch.width, patch.height, 0.4f};
        Art::Add(stone, Box{plate, 0.16f}, Material{StoneColor, Pattern::Dots(Darker(StoneColor, 0.15f), 0.35f, 0.1f)});
        // A few pebbles on its face, so that it reads as rock and not paint.
        for (int i = 0; i < 3; ++i) {
            const float u = (float(i) - 1) * patch.width * 0.28f;
            Art::Add(stone, Ball{0.16f + 0.04f * float(i)}, Lighter(StoneColor, 0.2f),
                     {{u, (i % 2 == 0 ? 0.2f : -0.2f) * patch.height, -0.2f}, {}, Factors{1, 0.7f, 0.5f}});
        }
        stone.Add<Collider>({.volume = Volume::Box(plate)});
    }

    // The grass on top, and the ledge that the climber feels for.
    Art::Add(cliff, Box{{WallWidth + 0.6f, 0.6f, WallDepth + 0.6f}, 0.3f}, Grass,
             {{0, TheWall.top + 0.1f, WallDepth / 2}});
    // The ledge's volume starts exactly at the wall's top edge and goes up 3 metres, from 21 to
    // 24, and it reaches out to z -3, so that it covers the climber's line at z -1.9. It meets its
    // own layer alone, which the climber's Feel sphere shares.
    SceneObject& top = cliff.AddChild("Top", {{0, TheWall.top + 1.5f, 0}});
    top.SetLayer(Top);
    top.Add<Collider>({.volume = Volume::Box({WallWidth, 3, 6}), .meets = LayerMask{Top}});
}

/// The fair on the cliff top, for the climb over it.
void BuildSummit(SceneObject& cliff) {
    SceneObject& summit = cliff.AddChild("Summit", {{0, TheWall.top + 0.4f, 0}});
    Art::AddBunting(summit, {-WallWidth / 2, 2.8f, 0.6f}, {WallWidth / 2, 2.8f, 0.6f}, 0.6f);
    for (const float x : {-WallWidth / 2 + 0.4f, WallWidth / 2 - 0.4f}) Art::AddPole(summit, 3, Coral, {{x, 0, 0.6f}});
    Art::AddTent(summit, Coral, {{-4.5f, 0, 5}});
    Art::AddTent(summit, Blue, {{4, 0, 6}, {0, 30, 0}});
    Art::AddBalloons(summit, {Coral, Palette::Sun, Mint}, {{1.5f, 0, 3}});
    // The rest of the fair beyond, for the climb over the top.
    Art::AddBigWheel(summit, {{6, 0, 16}, {0, -30, 0}});
    Art::AddTent(summit, Palette::Sun, {{-1, 0, 12}, {0, 10, 0}, 1.3f});
    Art::AddCloud(summit, {{-4, 12, 22}, {}, 3});
    Art::AddCloud(summit, {{9, 16, 26}, {}, 4});
}

/// The lagoon under the cliff, with the sea, the far shore and the sky around it.
void BuildLagoon(SceneObject& root) {
    SceneObject& water = root.AddChild("Lagoon", {{0, FallY, -20}});
    Art::Add(water, Sheet{{160, 80}},
             Material{Lagoon, Pattern::Stripes(Lighter(Lagoon, 0.25f), 1.5f)}.Gloss(1).NoShadow());
    for (const auto& [x, z] : {std::pair{-6.0f, -6.0f}, std::pair{5.0f, -9.0f}, std::pair{-11.0f, -2.0f}}) {
        // Adding 20 undoes the water's own offset of -20, so the list's z values are read in the
        // root's space: -6 becomes 14 here and is -6 again there.
        Art::Add(water, Ball{1.2f}, Material{StoneColor}.NoShadow(), {{x, -0.5f, z + 20}, {}, Factors{1.4f, 0.7f, 1}});
    }
    // A buoy bobbing, so that something moves below while the climber hangs.
    SceneObject& buoy = water.AddChild("Buoy", {{4.5f, 0, 14}});
    Art::Add(buoy, Ball{0.5f}, Material{Coral, Pattern::Band(Cream, -0.12f, 0.12f)}.NoShadow());
    Art::Animate(buoy, Clip{}.Y(Curve::Swing(-0.1f, 0.15f, 2.2f)).Roll(Curve::Swing(-8, 8, 2.9f)));

    static constexpr Art::Prop Shore[] = {
        Art::MintHill({-40, FallY - 6, 60}, 30, 14),
        Art::GrassHill({10, FallY - 8, 70}, 36, 16),
        Art::MintHill({50, FallY - 6, 55}, 24, 12),
        Art::CloudAt({-20, 22, 50}, 4),
        Art::CloudAt({18, 30, 55}, 5),
        Art::CloudAt({-30, 8, 40}, 3),
        Art::CloudAt({26, 4, 35}, 3.5f),
        // Islands off the headland, and clouds over them.
        Art::MintHill({48, FallY - 5, 18}, 14, 9),
        Art::GrassHill({62, FallY - 6, -6}, 18, 10),
        Art::CloudAt({38, 14, 6}, 4),
        Art::CloudAt({46, 26, -8}, 5),
        Art::CloudAt({34, 2, -14}, 3),
    };
    Art::AddProps(root, Shore);
    // Cliffs beyond either side of the climbing wall, so the world has no edge.
    // The cliff runs on to the left; on the right the wall is a headland, with the sea beyond it.
    Art::Add(root, Box{{20, 50, 14}, 1.2f}, Material{Darker(SandColor, 0.08f)}.Matte().NoShadow(),
             {{-WallWidth / 2 - 10, 3, 9}});
    Art::Add(root, Box{{20, 1, 14}, 0.4f}, Material{Grass}.NoShadow(), {{-WallWidth / 2 - 10, 28.2f, 9}});
}

/// The mark on the wall level with the pick's head, and the cross it shows over stone.
StackTarget& BuildAim(SceneObject& cliff, SceneObject& pickHead) {
    // Just ahead of the stone's front at -0.32, so that the mark is not buried in a patch, and at
    // the height where the pick's head starts.
    SceneObject& aim = cliff.AddChild("Aim", {{0, PickUp, -0.35f}});
    Art::Add(aim, Ring{0.32f, 0.05f}, Material{Mint}.Glow(0.4f).NoShadow(), {{}, {90, 0, 0}});
    SceneObject& cross = aim.AddChild("Cross");
    for (const float roll : {45.0f, -45.0f}) {
        Art::Add(cross, Box{{0.7f, 0.12f, 0.06f}, 0.04f}, Material{Coral}.Glow(0.3f).NoShadow(), {{}, {0, 0, roll}});
    }
    cross.SetActive(false);
    // Three metres out from the mark and a child of it, so the probe moves with the aim and starts
    // well clear of the wall, at z -3.35.
    SceneObject& probe = aim.AddChild("Probe", {{0, 0, -3}});
    return aim.Add<StackTarget>({._target = pickHead,
                                 ._rayTransform = probe,
                                 ._sand = LayerMask{Sand},
                                 ._stone = LayerMask{Stone},
                                 ._cross = cross});
}

// What BuildClimber hands on to the components made later. The limbs and colliders are filled side
// by side: entry 0 is the climber itself, and the ragdoll's parts follow in the same order in
// both.
struct Rig {
    Ref<Body> body;
    Ref<SceneObject> pin;
    Ref<SceneObject> arms;
    Ref<Art::BendingRod> spear;
    Ref<SceneObject> dust;
    Ref<Art::Peg> peg;
    std::vector<Ref<Body>> limbs;
    std::vector<Ref<Collider>> colliders;
};

Art::PegMove Hang() {
    Clip clip;
    clip.On("ArmR").Pitch(-150).Roll(8);
    clip.On("ArmL").Pitch(-150).Roll(-8);
    clip.On("Head").Pitch(Curve::Swing(-16, -12, 1.4f));
    return {clip.Loop(), Art::Mood::Smile};
}

Art::PegMove Scramble() {
    Clip clip;
    clip.On("ArmR").Pitch(Curve::Swing(-160, -100, 0.3f));
    clip.On("ArmL").Pitch(Curve::Swing(-100, -160, 0.3f));
    return {clip.Loop(), Art::Mood::Smile};
}

/// The climber hanging from the pick stuck in the sand: a peg whose legs dangle from its hips.
Rig BuildClimber(SceneObject& cliff) {
    Rig rig;
    SceneObject& climber = cliff.AddChild("Climber", {{0, 0, ClimberZ}});
    climber.Add<Collider>({.volume = Volume::Capsule(0.45f, 2), .meets = {}});
    // Only the height is free: x, z and every turn are locked, so physics can move the climber
    // just up and down the line x 0. It starts kinematic, so that gravity does not pull it off the
    // wall as it hangs.
    rig.body = climber.Add<Body>(
        {.kinematic = true, .mass = 3, .lockedPosition = {true, false, true}, .lockedRotation = {true, true, true}});
    SceneObject& arms = climber.AddChild("Arms", {{0, 0.3f, 0}});
    rig.arms = arms;
    // The arms' pivot is 0.3 above the climber's middle, so the extra 0.3 taken off here puts the
    // feet at exactly PegDrop below that middle.
    Art::Peg& peg = Art::AddPeg(arms, "Peg", Art::PegLook::Player(), {{0, -PegDrop - 0.3f, 0}});
    peg.OnTrigger(ClimberKey::Hang, Hang()).OnTrigger(ClimberKey::Scramble, Scramble());
    rig.peg = peg;
    const std::vector<Ref<Body>> parts = Art::AddRagdoll(peg);
    rig.limbs = {rig.body};
    rig.colliders = {climber.Get<Collider>()};
    for (const Ref<Body>& part : parts) {
        rig.limbs.push_back(part);
        rig.colliders.push_back(part->Object().Get<Collider>());
    }
    // The legs dangle from the hips as the climber swings and leaps; the rest moves with its clips.
    for (const char* leg : {"Body/LegL", "Body/LegR"}) peg.Object().GetChild(leg).Get<Body>().kinematic = false;

    // The pick, its head in the sand; it stands at 270 degrees about the right axis, its shaft down to the grip.
    SceneObject& pin = cliff.AddChild("Pick", {{0, PickUp, ClimberZ + StrikeZ}, {-90, 0, 0}});
    rig.pin = pin;
    // Turns back the pick's -90 degrees, so that the parts below it are placed in the cliff's own
    // axes: y up, z into the wall.
    SceneObject& upright = pin.AddChild("Upright", {{}, {90, 0, 0}});
    const Material brass = Material{Brass}.Gloss(1);
    Art::Add(upright, Cone{0.09f, 0.45f}, brass, {{0, 0, 0.1f}, {90, 0, 0}});
    Art::Add(upright, Box{{0.12f, 0.2f, 0.5f}, 0.05f}, brass, {{0, 0, -0.15f}});
    const Vec3 grip{0, -0.95f, -1.45f};
    rig.spear = Art::AddBendingRod(upright, "Shaft", grip, {0, 0, -0.2f}, Vec3{0, 0.9f, -0.45f} * 0.3f, 0.07f,
                                   Art::Timber(Darker(Wood, 0.15f), 0.3f));
    Art::Add(upright, Cylinder{0.1f, 0.35f}, Material{Coral}.Matte(), {grip + Vec3{0, 0.08f, 0.12f}, {-57, 0, 0}});
    rig.dust = Art::AddEffect(pin, Art::Effect::Puff, {{0, 0, 0}, {90, 0, 0}, 0.8f}).Object();

    // From here the climber is a child of the pick, so that moving or turning the pick carries it
    // along, and its local position is measured from the pick and not from the cliff.
    climber.SetParent(pin);
    return rig;
}

// The panel's fill is fully transparent, so only its blurred outline colours the screen, and the
// opacity of 0 keeps even that hidden until it is raised.
void BuildFailFrame(Canvas& canvas, Ref<SceneObject>& frame) {
    SceneObject& edge = canvas.Object().AddChild("FailFrame");
    edge.Add<UiRect>(Place::Fill());
    edge.Add<Panel>({.color = Coral.WithAlpha(0), .outline = Coral, .outlineWidth = 60, .blur = 40});
    edge.SetOpacity(0);
    frame = edge;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("ClimbMaster");
    SceneObject& cliff = root.AddChild("Cliff");
    Canvas& canvas = AddGameCanvas(root);
    SceneObject& hint = AddHint(canvas, "Hold to swing back, let go to leap, tap to strike the sand");
    auto& input = AddTouchSurface(canvas).Add<ClimbMasterInputManager>({._hint = hint});
    Ref<SceneObject> failFrame;
    BuildFailFrame(canvas, failFrame);

    BuildWall(cliff);
    BuildSummit(cliff);
    BuildLagoon(root);
    Rig rig = BuildClimber(cliff);
    StackTarget& aim = BuildAim(cliff, *rig.pin);

    // The climber's starting place, as BuildClimber sets it. The camera starts at the same offset
    // that the follower is given to keep, so that it does not jump on the first step.
    const Vec3 start{0, 0, ClimberZ};
    Camera& camera = AddGameCamera(root, start + CameraOffset, start + CameraLooksAt, 52);
    auto& follower = camera.Object().Add<ClimbCameraFollower>({.TargetToFollow = rig.body->Object(),
                                                               .FollowOffset = CameraOffset,
                                                               ._axes = FollowAxes::All(),
                                                               ._timing = FollowTiming::PhysicsStep});

    SceneObject& splash = Art::AddEffect(root, Art::Effect::Splash, {{0, FallY, ClimberZ}}).Object();
    SceneObject& over = cliff.AddChild("ClimbOver");
    auto& climbOver = over.Add<Animator>();
    // The path begins at this object, while BuildClimber leaves the climber under the pick, so the
    // clip has arms to turn only once the climber is put here; until it is needed the animator is
    // switched off. The arms pitch to 35 degrees at 0.3 seconds and are back at 0 by 0.8.
    climbOver.StartIn(ClimbOverKey::Over, Clip{}.On("Climber/Arms").Pitch({{0, 0}, {0.3f, 35}, {0.8f, 0}}));
    climbOver.SetEnabled(false);

    Emitter& confetti = Art::AddEffectOnShow(cliff, Art::Effect::Confetti, {{0, TheWall.top + 0.5f, 1}});

    auto& rules = root.AddChild("Climb").Add<ClimbMasterRules>();
    SceneObject& climber = rig.body->Object();
    auto& behaviour = climber.Add<ClimberBehaviour>(
        {._rigidbodies = rig.limbs, ._colliders = rig.colliders, ._animator = climbOver, ._rules = rules});
    // A sphere of 0.3 at the pick's height: its top is 1.6 above the climber's middle, so it
    // touches the ledge at 21 once the climber reaches 19.4. As a trigger it reports the touch
    // without stopping the leap.
    climber.AddChild("Feel", {{0, PickUp, 0}}).SetLayer(Top);
    climber.GetChild("Feel").Add<Collider>({.volume = Volume::Sphere(0.3f), .trigger = true, .meets = LayerMask{Top}});
    auto& stack = climber.Add<StackPhysicsBehaviour>({.CameraFollower = follower,
                                                      ._stackTarget = aim,
                                                      ._climberBehaviour = behaviour,
                                                      ._inputManager = input,
                                                      ._rules = rules,
                                                      ._hitParticleSystem = rig.dust,
                                                      ._splashParticleSystem = splash,
                                                      ._spear = rig.spear,
                                                      ._rigidbody = rig.body,
                                                      ._pin = rig.pin,
                                                      ._arms = rig.arms,
                                                      ._target = aim.Object(),
                                                      ._failFrame = failFrame,
                                                      ._force = LaunchForce});
    // The two components need each other, so the one made first gets its partner here, once both
    // exist.
    behaviour.SetStack(stack);
    root.Add<Looks>({._rules = rules, ._peg = rig.peg, ._confetti = confetti.Object(), ._camera = camera.Object()});

    return root.Add<ClimbMasterMinigameManager>(
        {._rules = rules}, {.camera = camera, .canvas = canvas, .render = OpenAirLight(root, {.shadowReach = 30})});
}

}  // namespace
}  // namespace ClimbMaster

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::ClimbMaster>() {
    using namespace ClimbMaster;
    return {.LevelCount = 1, .Build = BuildGame};
}
