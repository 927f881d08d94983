/*
 * Builds the obstacle jump game as a tree of scene objects and wires its parts to the rules.
 * BuildLevel makes the camera, canvas and touch surface, then the mat, the bar, the player and the
 * rivals, and adds the rules and looks last, because they are given references to those parts. The
 * bar and the jumpers share two layers, which pair the bar's trigger with the jumpers' columns.
 * PrefabOf hands out BuildGame as the way in.
 */
#include "art/Keeper.h"
#include "art/Ragdoll.h"
#include "minigames/common/Stage.h"
#include "minigames/set2/obstacle_jump/Levels.h"
#include "minigames/set2/obstacle_jump/Looks.h"
#include "minigames/set2/obstacle_jump/Rules.h"
#include "minigames/set2/obstacle_jump/Tuning.h"

namespace ObstacleJump {
namespace {

using namespace Palette;
using namespace Engine::Shapes;
using namespace Tuning;
using Art::PegKey;

constexpr Layer JumperLayer = Layer::FirstFree;                   ///< The columns of the standing jumpers.
// The columns meet this layer, the bar's trigger meets JumperLayer, and the rules get this layer
// as their obstacle mask: change one and the others must follow.
constexpr Layer SweeperLayer = Layer(int(Layer::FirstFree) + 1);  ///< The bar's trigger.
constexpr float MatRadius = 5.4f;
constexpr float PlayerAngle = 180;  ///< Round the ring, where the player stands: nearest the camera.
constexpr float BarStart = 60;      ///< Where the bar waits, a third of a turn before the player.

/// A coral disc with a cream exclamation mark: the bar is coming.
TexturePtr WarningPicture() {
    return Sketch::Shared("ObstacleJumpWarning", 128, [](Sketch& sketch) {
        const Figure disc = Figure::Circle({0, 0}, 0.8f);
        sketch.Fill(disc.Grown(0.12f), Ink).Shade(disc, Lighter(Coral, 0.2f), Darker(Coral, 0.15f));
        sketch.Fill(Figure::Stroke({{0, 0.46f}, {0, -0.1f}}, 0.24f) | Figure::Circle({0, -0.42f}, 0.13f), Cream);
    });
}

// Angles count from +z towards +x, the same way as a turn about y, so an object turned by an angle
// looks out at OnRing of that angle. OnRing(180) is {0, 0, -3.6}, on the camera's side.
Vec3 OnRing(float angle, float radius = RingRadius) {
    return {radius * std::sin(Radians(angle)), 0, radius * std::cos(Radians(angle))};
}

/// A peg standing on the ring, facing the pivot, with its ragdoll, the column the bar hits and the top of its jump.
Art::Peg& BuildPeg(SceneObject& ring, std::string name, const Art::PegLook& look, float angle) {
    Art::Peg& peg = Art::AddPeg(ring, std::move(name), look, {OnRing(angle), {0, angle + 180, 0}});
    peg.OnTrigger(PegKey::Jump, Art::PegMoves::Jump(TakeOffCue),
                  {.fade = 0.05f, .speedFloat = NameOf(JumpPace::Speed)});
    peg.OnTrigger(PegKey::JumpDown, Art::PegMoves::JumpDown(),
                  {.fade = 0.05f, .speedFloat = NameOf(JumpPace::DownSpeed)});
    Art::AddRagdoll(peg);
    // The column is a child with a layer of its own, apart from the peg's. It spans 0.05 to 1.3
    // above the mat, and the bar's trigger, from 0.09 to 0.35, meets its lower part.
    SceneObject& stand = peg.Object().AddChild("Stand");
    stand.SetLayer(JumperLayer);
    stand.Add<Collider>({.volume = Volume::Capsule(StandRadius, StandHeight),
                         .centre = {0, 0.05f + StandHeight / 2, 0},
                         .meets = SweeperLayer});
    stand.Add<Body>({.kinematic = true});
    peg.Object().AddChild("JumpTop", {{0, JumpHeight, 0}});
    return peg;
}

// Finds the column and the jump's top by the names BuildPeg gave them, so the peg must come from
// there and the names must stay the same in both places.
JumperSetup JumperOf(Art::Peg& peg) {
    return {._peg = peg,
            ._animator = peg.GetAnimator(),
            ._collisionCollider = peg.Object().GetChild("Stand").Get<Collider>(),
            ._jumpPosition = peg.Object().GetChild("JumpTop")};
}

/// The warning: a sign beside the player's head that pops up and wobbles while the bar is near.
Animator& BuildWarning(Art::Peg& peg) {
    SceneObject& holder = peg.Object().AddChild("WarningSign", {{0.95f, 2.35f, 0}});
    SceneObject& sign = Art::AddSprite(holder, "Warning", WarningPicture(), Vec2{0.75f}).Object();
    sign.Get<WorldCanvas>().facesCamera = true;
    // The animator sits on the holder and the clips move its child by name, so hiding the sign
    // does not switch off the animator that has to show it again.
    auto& animator = holder.Add<Animator>();
    // Idle starts with the sign off; later it shrinks for 0.1 s before it goes. The warning
    // overshoots to 1.25, settles at 1 by 0.18 s and holds that to WarningSeconds, so the clip
    // lasts a full 0.5 s.
    animator.StartIn(IndicatorKey::Idle, Clip{}.On("Warning").Active(0))
        .OnTrigger(IndicatorKey::Idle, Clip{}.On("Warning").Scale({{0, 1}, {0.1f, 0}}).Active({{0, 1}, {0.1f, 0}}),
                   {.fade = 0})
        .OnTrigger(IndicatorKey::Warning,
                   Clip{}
                       .On("Warning")
                       .Active(1)
                       .Scale({{0, 0.3f}, {0.1f, 1.25f}, {0.18f, 1}, {WarningSeconds, 1}})
                       .Roll({{0, -16}, {0.12f, 10}, {0.22f, -4}, {0.3f, 0}}),
                   {.fade = 0});
    return animator;
}

ObstacleJumperPlayer& BuildPlayer(SceneObject& ring) {
    Art::Peg& peg = BuildPeg(ring, "Player", Art::PegLook::Player(), PlayerAngle);
    SceneObject& mark = Art::MarkAsPlayer(peg);
    Animator& warning = BuildWarning(peg);
    return peg.Object().Add<ObstacleJumperPlayer>({._indicatorAnimator = warning, ._circleIndicator = mark},
                                                  JumperOf(peg));
}

std::vector<Ref<ObstacleJumperAI>> BuildRivals(SceneObject& ring, const Round& level) {
    std::vector<Ref<ObstacleJumperAI>> rivals;
    // The player takes one place too, hence the + 1. Three rivals give a step of 90 degrees and
    // stand at 270, 360 and 450, the last of which the sine and cosine bring round to 90.
    const float step = 360 / float(level.rivals.size() + 1);
    for (std::size_t i = 0; i < level.rivals.size(); ++i) {
        Art::Peg& peg = BuildPeg(ring, "Rival", Art::PegLook::Rival(int(i)), PlayerAngle + step * float(i + 1));
        rivals.emplace_back(peg.Object().Add<ObstacleJumperAI>({._aiTotalCount = level.rivals[i]}, JumperOf(peg)));
    }
    return rivals;
}

/// The padded sweeper on its drum: a striped foam pole with a ball at the tip.
ObstacleJumpObstacle& BuildBar(SceneObject& ring, SceneObject& pointer) {
    // The drum is the bar's sibling and not its parent, so it stands still while the bar turns.
    SceneObject& drum = ring.AddChild("Pivot");
    Art::Add(drum, Cylinder{0.62f, 0.5f, 0.06f}, Material{Blue, Pattern::Band(Cream, 0.12f, 0.2f)}.Gloss(0.6f),
             {{0, 0.25f, 0}});
    drum.Add<Collider>({.volume = Volume::Cylinder(0.62f, 0.5f), .centre = {0, 0.25f, 0}});

    SceneObject& bar = ring.AddChild("Bar", {{}, {0, BarStart, 0}});
    bar.Add<Body>({.kinematic = true});
    // The pole starts 0.5 from the pivot: 4.6 - 0.5 leaves 4.1 of length, centred at 2.55. The
    // quarter turn about x lays the upright cylinder along the bar's z.
    const float length = BarReach - 0.5f;
    Art::Add(bar, "Pole", Cylinder{BarThickness / 2 + 0.03f, length, 0.04f},
             Material{Coral, Pattern::Helix(Cream, 0.5f, 2)}.Gloss(0.7f),
             {{0, BarHeight, 0.5f + length / 2}, {90, 0, 0}});
    Art::Add(bar, Ball{0.2f}, Material{Palette::Sun}.Gloss(1), {{0, BarHeight, BarReach}});
    Art::Add(bar, Cone{0.5f, 0.55f}, Material{Coral, Pattern::Wedges(Cream, 8)}.Gloss(0.6f), {{0, 0.5f, 0}});
    Art::Add(bar, Ball{0.12f}, Material{Palette::Sun}.Gloss(1), {{0, 1.08f, 0}});
    // The trigger is 0.2 longer than the pole and runs from 0.4 to 4.7 along the bar, well past
    // the jumpers at 3.6.
    SceneObject& sweep = bar.AddChild("Sweep");
    sweep.SetLayer(SweeperLayer);
    sweep.Add<Collider>({.volume = Volume::Box({BarThickness, 0.26f, length + 0.2f}),
                         .centre = {0, BarHeight, 0.5f + length / 2},
                         .trigger = true,
                         .meets = JumperLayer});
    // Keeping the local pose puts the chevrons into the bar's frame, turned by BarStart with it.
    // Keeping the world pose would leave them along the ring's own z, away from the bar.
    pointer.SetParent(bar, Keep::LocalPose);
    return bar.Add<ObstacleJumpObstacle>({._hitForce = HitForce});
}

/// Mint chevrons on the mat ahead of the bar, which say the way it will turn until play starts.
SceneObject& BuildPointer(SceneObject& ring) {
    SceneObject& pointer = ring.AddChild("GreenPointer");
    for (int i = 0; i < 3; ++i) {
        const float z = 1.6f + 0.9f * float(i);
        SceneObject& chevron = pointer.AddChild("Chevron", {{0.55f, 0.03f, z}, {0, 90, 0}});
        Art::Add(
            chevron,
            Slab{{{-0.3f, 0.25f}, {0.1f, 0}, {-0.3f, -0.25f}, {-0.15f, -0.25f}, {0.25f, 0}, {-0.15f, 0.25f}}, 0.04f},
            Material{Mint}.Glow(0.4f).NoShadow(), {{}, {90, 0, 0}});
        Art::Animate(chevron, Clip{}.X(Curve::Swing(0, 0.2f, 0.8f)), 0.25f * float(i));
    }
    return pointer;
}

/// The ring's mat of painted wedges, its striped curb and the lawn around it.
void BuildMat(SceneObject& ring) {
    // The mat is 0.2 thick and its top lies at exactly 0, the height of the jumpers' feet. The
    // painted ring sits 0.005 above that and the lawn 0.02 below, since surfaces at one height
    // would flicker.
    Art::Add(ring, "Mat", Cylinder{MatRadius, 0.2f, 0.04f},
             Material{Lighter(Palette::Sun, 0.55f), Pattern::Wedges(Lighter(Coral, 0.45f), 16)}.Matte(),
             {{0, -0.1f, 0}});
    Art::Add(ring, Ring{RingRadius, 0.035f}, Material{Lighter(Blue, 0.3f)}.Matte().NoShadow(), {{0, 0.005f, 0}});
    ring.AddChild("Floor", {{0, -0.5f, 0}}).Add<Collider>({.volume = Volume::Box({40, 1, 40})});
    Art::Add(ring, "Curb", Ring{MatRadius + 0.2f, 0.32f}, Material{Coral, Pattern::Wedges(Cream, 24)}.Gloss(0.5f),
             {{0, 0.12f, 0}});
    // Straight boxes stand in for the round curb. At radius 5.6 a step of 15 degrees is about 1.47
    // along the curve, so boxes 1.5 wide overlap there; with fewer boxes each would have to be
    // wider.
    for (int i = 0; i < 24; ++i) {
        const float angle = 15 * float(i);
        ring.AddChild("Curb", {OnRing(angle, MatRadius + 0.2f) + Vec3{0, 0.3f, 0}, {0, angle, 0}})
            .Add<Collider>({.volume = Volume::Box({1.5f, 0.6f, 0.5f})});
    }
    Art::Add(ring, Sheet{{80, 80}}, Material{Grass, Pattern::Checks(Darker(Grass, 0.06f), 3)}.Matte().NoShadow(),
             {{0, -0.02f, 10}});
}

constexpr Art::Prop Backdrop[] = {
    {Art::Prop::Kind::Tent, Coral, {{-9, 0, 11}, {0, 20, 0}, 1.3f}},
    {Art::Prop::Kind::Tent, Blue, {{8.5f, 0, 12}, {0, -15, 0}, 1.2f}},
    {Art::Prop::Kind::BigWheel, {}, {{1, 0, 24}, {0, 10, 0}, 1.2f}},
    {Art::Prop::Kind::Tree, Grass, {{-13, 0, 5}, {}, 1.2f}},
    {Art::Prop::Kind::Tree, Mint, {{13, 0, 4}, {}, 1.1f}},
    {Art::Prop::Kind::Lollipop, Plum, {{-6.5f, 0, 7.5f}, {}, 1}},
    {Art::Prop::Kind::Lollipop, Mint, {{6.8f, 0, 7}, {}, 1}},
    {Art::Prop::Kind::Bush, Grass, {{-7.5f, 0, -2}, {}, 1.2f}},
    {Art::Prop::Kind::Bush, Mint, {{7.6f, 0, -1}, {}, 1.1f}},
    {Art::Prop::Kind::Bush, Grass, {{-6.8f, 0, -7}, {}, 1}},
    {Art::Prop::Kind::Bush, Mint, {{6.8f, 0, -6.5f}, {}, 1}},
    Art::MintHill({-22, 0, 40}, 18, 7),
    Art::GrassHill({20, 0, 42}, 20, 8),
    Art::CloudAt({-9, 15, 36}, 1.4f),
    Art::CloudAt({11, 17, 40}, 1.2f),
};

/// The fairground round the ring: tents, a wheel, bunting overhead, and the Keeper watching from the side.
void BuildFair(SceneObject& level) {
    SceneObject& fair = level.AddChild("Fair");
    Art::AddProps(fair, Backdrop);
    Art::AddPole(fair, 6, Coral, {{-6.4f, 0, 3.5f}});
    Art::AddPole(fair, 6, Blue, {{6.4f, 0, 3.5f}});
    Art::AddBunting(fair, {-6.4f, 5.8f, 3.5f}, {6.4f, 5.8f, 3.5f}, 1.1f, 0.55f);
    Art::AddKeeper(fair, "Keeper", {{-5.8f, 0, 6.6f}, {0, 150, 0}, 0.8f});
}

ObstacleJumpLevelManager& BuildLevel(SceneObject& parent, const Round& level) {
    SceneObject& root = parent.AddChild("Level");
    Camera& camera = AddGameCamera(root, {0, 12.5f, -14.2f}, {0, -0.2f, 1.6f}, 52);
    Canvas& canvas = AddGameCanvas(root);
    SceneObject& hint = AddHint(canvas, "Tap to start, then tap to jump the bar");
    auto& input = AddTouchSurface(canvas).Add<ObstacleJumpInputManager>({._hint = hint});
    // What is kept is the object two levels above the one AddRibbon's result sits on, so that
    // switching it off takes everything under it along.
    SceneObject& tapToJump =
        *Art::AddRibbon(canvas.Object(), "TapToJump", "Tap to jump!", Coral, {Anchor::Centre, {0, 430}, {640, 150}})
             .Object()
             .Parent()
             ->Parent();
    tapToJump.SetActive(false);

    SceneObject& ring = root.AddChild("Ring");
    BuildMat(ring);
    SceneObject& pointer = BuildPointer(ring);
    ObstacleJumpObstacle& bar = BuildBar(ring, pointer);
    ObstacleJumperPlayer& player = BuildPlayer(ring);
    std::vector<Ref<ObstacleJumperAI>> rivals = BuildRivals(ring, level);
    BuildFair(root);

    // Set to play when enabled and then switched off, the confetti needs only its object switched
    // on to burst. It waits where the player stands.
    Emitter& confetti = Art::AddEffect(ring, Art::Effect::Confetti, {OnRing(PlayerAngle) + Vec3{0, 0.5f, 0}});
    confetti.Rules().playsOnEnable = true;
    confetti.Object().SetActive(false);

    auto& rules = root.Add<ObstacleJumpLevelManager>({._greenPointer = pointer,
                                                      ._aiList = rivals,
                                                      ._player = player,
                                                      ._obstacle = bar,
                                                      ._inputManager = input,
                                                      ._tapToJump = tapToJump,
                                                      ._obstacleMask = SweeperLayer,
                                                      ._round = level},
                                                     {._camera = camera, ._canvas = canvas});
    root.Add<RingLooks>({._rules = rules,
                         ._player = player.Object().Get<Animator>(),
                         ._rivals = rivals,
                         ._confetti = confetti.Object()});
    return rules;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("ObstacleJump");
    // The fog starts at 30, beyond the pivot some 19 from the camera, so the ring stays clear
    // while the hills, centred over 54 away, fade.
    return root.Add<ObstacleJumpMinigameManager>(
        {._levels = LevelsFor(Rounds, BuildLevel)},
        {.render = OpenAirLight(root, {.shadowReach = 30, .fogFrom = 30, .fogTo = 70}), .hideRestartButton = true});
}

}  // namespace
}  // namespace ObstacleJump

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::ObstacleJump>() {
    // The count is taken from the same Rounds that BuildGame uses, so a round added there is
    // counted without a change here.
    return {.LevelCount = std::size(ObstacleJump::Rounds), .Build = ObstacleJump::BuildGame};
}
