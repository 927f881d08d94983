/*
 * Builds the jacks scene in code, from the porch to the gauge and button on the screen, and wires
 * it into the components that play it. The builders make the objects and their animation clips;
 * `BuildGame` calls them and hands the results to the ground, the rules and the looks, in that
 * order, since each later one refers to the earlier. Clips find their targets by child name, so a
 * renamed child must be renamed in its clips too. Positions are in metres, with the porch floor at
 * height 0.
 */
#include "art/Hand.h"
#include "art/Sounds.h"
#include "minigames/common/Stage.h"
#include "minigames/set2/jacks/Levels.h"
#include "minigames/set2/jacks/Looks.h"
#include "minigames/set2/jacks/Rules.h"
#include "minigames/set2/jacks/Tuning.h"

namespace Jacks {
namespace {

using namespace Palette;
using namespace Engine::Shapes;
using Art::HandShape;

constexpr float StoneRadius = 0.14f;  ///< Of a pebble, in metres.
constexpr float StoneReach = 0.26f;   ///< Of its collider, a little wider for a fingertip.
constexpr float BallRadius = 0.15f;   ///< Of the rubber ball.
constexpr float BallApex = 2.0f;      ///< Metres the ball rises above the hand.
constexpr float BowlRadius = 0.42f;   ///< Of the bowl's rim.
constexpr float BowlHeight = 0.36f;   ///< Of the bowl.
constexpr float GloveSize = 0.62f;    ///< Of the hand.
constexpr float TrackHeight = 620;    ///< Of the ball's gauge on the screen, in pixels.
constexpr float BallImageSize = 92;   ///< Of the ball on the gauge, in pixels.

// The camera stands on the negative z side and looks toward positive z, so a smaller z is nearer
// the viewer throughout the scene.
const Vec3 View{0, 5.5f, -4.7f};
const Vec3 Aim{0, 0.15f, 0.55f};
const Vec3 MatCentre{0.1f, 0, 0.75f};
const Vec3 BowlPlace{-0.85f, 0, -0.35f};
const Vec3 HandRest{0.8f, 0.3f, -0.55f};
// Derived from the hand's rest, so that the ball stays in the palm if the hand is placed
// elsewhere; here it comes to (0.76, 0.47, -0.65).
const Vec3 BallRest = HandRest + Vec3{-0.04f, 0.17f, -0.1f};
const Vec3 BallLanding{0.75f, BallRadius, 0.05f};

/// Where the stones of a stage lie, so that the first few of them are spread over the mat too.
constexpr Vec2 GroundPoints[] = {{-0.45f, 0.95f}, {0.55f, 1.15f}, {0.1f, 0.35f},
                                 {-0.9f, 1.35f},  {0.95f, 0.5f},  {-0.3f, 0.3f}};
// Raising `MostStones` above the six points listed stops the build, rather than leaving a stone
// without a place at run time.
static_assert(std::size(GroundPoints) >= Tuning::MostStones);

const HandShape Cupped = HandShape::Cupped();
const HandShape Spread = HandShape::Spread();
const HandShape Pinch = HandShape::Pinch();
const HandShape Fist = HandShape::Fist();

/// A smooth pebble, painted, flattened as a stone from the yard is.
Material PebbleLook(int index) {
    const Color colors[] = {Coral, Palette::Sun, Mint, Blue, Plum, Palette::Sky};
    const Color paint = colors[std::size_t(index) % std::size(colors)];
    return Material{paint, Pattern::Dots(Lighter(paint, 0.35f), 0.09f, 0.025f)}.Gloss(0.7f);
}

std::vector<Ref<JacksStone>> BuildStones(SceneObject& store) {
    std::vector<Ref<JacksStone>> stones;
    for (int i = 0; i < Tuning::TotalStones; ++i) {
        SceneObject& stone = store.AddChild("Stone");
        // The visible pebble is a child, so that the clips can scale it to nothing while the
        // collider and the ring on the stone keep their size. Lifted by 0.077 with a half height
        // of 0.14 * 0.6 = 0.084, it sits a hair into the surface. The turn of 53 degrees per
        // stone, 106 for stone 2, keeps their dots from lining up.
        SceneObject& pebble = stone.AddChild("Pebble", {{0, StoneRadius * 0.55f, 0}, {0, float(i) * 53, 0}});
        Art::Add(pebble, Ball{StoneRadius}, PebbleLook(i), {{}, {}, Factors{1, 0.6f, 0.85f}});
        // The collider is also the stone's state: `JacksStone` counts itself collectable while
        // this is enabled.
        Collider& collider = stone.Add<Collider>({.volume = Volume::Sphere(StoneReach), .centre = {0, 0.1f, 0}});
        // A ring of light on the mat round a stone that a tap now takes: none shows while the ball is on its way up.
        SceneObject& glow = stone.AddChild("Ready", {{0, 0.01f, 0}});
        Art::Add(glow, Ring{StoneReach, 0.025f}, Material{Palette::Sun}.Glow(1).NoShadow());
        Art::Animate(glow, Clip{}.Scale({{0, 0.6f}, {0.15f, 1.15f}, {0.3f, 1}, {0.9f, 1.08f}, {1.5f, 1}}).Loop());
        Touch& touch = stone.Add<Touch>();
        auto& animator = stone.Add<Animator>();
        // A stone waits at scale 0, unseen, until `Spawn` pops it to 1.2 and back to 1. `Collect`
        // swells it, then shrinks it to 0 as it rises, and raises the cue at its last moment;
        // `JacksStone` raises `Collected` from that cue, so the clip must keep it. The swell peaks
        // at 0.08 seconds, so `StoneCollectSeconds` has to stay longer than that.
        animator.StartIn(StoneKey::Waiting, Clip{}.On("Pebble").Scale(0))
            .OnTrigger(StoneKey::Spawn,
                       Clip{}.On("Pebble").Scale(
                           {{0, 0}, {Tuning::StoneSpawnSeconds * 0.6f, 1.2f}, {Tuning::StoneSpawnSeconds, 1}}),
                       {.fade = 0})
            .OnTrigger(StoneKey::Collect,
                       Clip{}
                           .On("Pebble")
                           .Y({{0, 0}, {Tuning::StoneCollectSeconds, 0.45f}})
                           .Scale({{0, 1}, {0.08f, 1.25f}, {Tuning::StoneCollectSeconds, 0}})
                           .At(Tuning::StoneCollectSeconds, NameOf(StoneCue::Dissappear)),
                       {.fade = 0});
        stones.emplace_back(
            stone.Add<JacksStone>({._touch = touch, ._animator = animator, ._collider = collider, ._readyGlow = glow}));
    }
    return stones;
}

std::vector<Ref<SceneObject>> BuildGroundPoints(SceneObject& mat) {
    std::vector<Ref<SceneObject>> points;
    // A point's x counts from the mat's middle, but its y is a depth in the scene, from which the
    // mat's z of 0.75 is taken. So {-0.45, 0.95} lies at (-0.45, 0.03, 0.2) on the mat and, with
    // the mat at x 0.1, at (-0.35, 0.03, 0.95) in the scene. The 0.75 is written out here and does
    // not follow `MatCentre`.
    for (const Vec2 at : GroundPoints) points.emplace_back(mat.AddChild("GroundPoint", {{at.x, 0.03f, at.y - 0.75f}}));
    return points;
}

/// The woven mat on the porch that the stones are laid on.
SceneObject& BuildMat(SceneObject& root) {
    SceneObject& mat = root.AddChild("Mat", {MatCentre});
    Art::Add(mat, Box{{2.7f, 0.04f, 1.85f}, 0.02f},
             Material{Lighter(Coral, 0.15f), Pattern::Gingham(Cream, 0.18f)}.Matte(), {{0, 0.02f, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(mat, Cylinder{0.035f, 1.85f}, Material{Cream}.Matte().NoShadow(),
                 {{side * 1.36f, 0.04f, 0}, {90, 0, 0}});
    }
    return mat;
}

/// A glazed bowl beside the mat, with a place for every stone of the game in rings that pile up.
std::pair<Ref<SceneObject>, std::vector<Ref<SceneObject>>> BuildBowl(SceneObject& root) {
    SceneObject& bowl = root.AddChild("Bowl", {BowlPlace});
    // The profile runs, as radius and height, from the centre of the foot up the outside, over the
    // rim and down the inside to a floor at 0.05, so the wall has a thickness and the bowl is open
    // to look into.
    const Lathe shape{{{0, 0},
                       {0.2f, 0},
                       {0.24f, 0.03f},
                       {BowlRadius, BowlHeight - 0.03f},
                       {BowlRadius - 0.01f, BowlHeight},
                       {BowlRadius - 0.05f, BowlHeight},
                       {0.18f, 0.06f},
                       {0, 0.05f}}};
    Art::Add(bowl, "Dish", shape,
             Material{Blue, Pattern::Band(Cream, BowlHeight - 0.09f, BowlHeight - 0.05f)}.Gloss(1));
    std::vector<Ref<SceneObject>> slots;
    const float scale = 0.75f;  // The stones lie smaller in the bowl, so that the game's all fit.
    for (int i = 0; i <= Tuning::TotalStones; ++i) {
        // Places go in layers of seven: one in the middle and six round it, 60 degrees apart. Each
        // layer is 0.08 higher, reaches 0.03 further out as the bowl widens, and is turned half a
        // radian so that its stones don't sit straight above those below. For i = 9: layer 1,
        // place 2, reach 0.2, angle 120 + 28.6 = 148.6 degrees, so about (-0.17, 0.12, 0.10).
        const int layer = i / 7, place = i % 7;
        const float reach = place == 0 ? 0 : 0.17f + 0.03f * float(layer);
        const float angle = float(place) * 2 * Pi / 6 + float(layer) * 0.5f;
        slots.emplace_back(
            bowl.AddChild("BowlSlot", {{reach * std::cos(angle), 0.04f + 0.08f * float(layer), reach * std::sin(angle)},
                                       {0, float(i) * 37, 0},
                                       scale}));
    }
    return {bowl, slots};
}

/// The hand that throws the ball from its palm, pinches the stones and catches the ball again: it lies palm up under
/// the ball, and turns palm down to pick.
std::pair<Ref<SceneObject>, Ref<Animator>> BuildHand(SceneObject& root) {
    SceneObject& arm = root.AddChild("PlayerHand", {HandRest});
    // Two objects share the movement: `JacksLooks` moves the arm through the scene, while the
    // animator on the glove poses the hand inside it, so a pose can play during a move without
    // either overwriting the other.
    SceneObject& glove =
        Art::AddHand(arm, "Glove", {.cuff = Palette::Sun, .sleeve = Blue}, {{0, 0, -0.3f}, {80, -15, 0}, GloveSize});
    // The sleeve runs on out of the picture, wherever the hand reaches.
    Art::Add(glove.GetChild("Hand/Wrist"), Capsule{0.22f, 6}, Material{Blue}.NoShadow(), {{0, -6, 0}});
    const float lift = 0.12f;
    auto& animator = glove.Add<Animator>();
    // The times fit the moves of `JacksLooks`. On `Catch` the hand has closed at 0.25 seconds,
    // just as it arrives back at its rest, and only then dips by 0.06 as if taking the ball's
    // weight. On `Miss` the fist is shut at 0.3 and the shake starts at 0.4, near the end of a
    // move of 0.5 seconds.
    animator.StartIn(HandKey::Hold, Art::HandClip(Cupped))
        .OnTrigger(HandKey::Hold, Art::HandClip(Spread, Cupped, 0.2f))
        .OnTrigger(HandKey::Toss, Art::HandClip(Cupped, Spread, 0.15f)
                                      .On("Hand")
                                      .Pitch({{0, 0}, {0.1f, -25}, {0.3f, 0}})
                                      .Y({{0, 0}, {0.1f, lift}, {0.3f, 0}}))
        .OnTrigger(HandKey::Pick, Art::HandClip(Spread, Pinch, 0.1f).On("Hand").Yaw(180).Y({{0, 0.05f}, {0.1f, 0}}),
                   {.fade = 0.05f})
        .OnTrigger(HandKey::Catch,
                   Art::HandClip(Spread, Cupped, 0.25f).On("Hand").Y({{0, 0}, {0.25f, 0}, {0.32f, -0.06f}, {0.45f, 0}}))
        .OnTrigger(
            HandKey::Miss,
            Art::HandClip(Spread, Fist, 0.3f).On("Hand").Roll({{0, 0}, {0.4f, 0}, {0.6f, -12}, {0.8f, 8}, {1, 0}}));
    return {arm, animator};
}

/// The rubber ball, at rest in the palm: thrown, it rises, hangs and falls back into the hand at the stage's speed.
std::pair<Ref<JacksBallBehaviour>, Ref<Animator>> BuildBall(SceneObject& root) {
    SceneObject& ball = root.AddChild("Ball", {BallRest});
    SceneObject& rubber = ball.AddChild("Rubber");
    Art::Add(rubber, Ball{BallRadius}, Material{Red, Pattern::Band(Palette::Sun, -0.03f, 0.03f)}.Gloss(1));
    // The clips move the rubber inside the ball object, so the landing place is needed as an
    // offset from the rest: (-0.01, -0.32, 0.7).
    const Vec3 drop = BallLanding - BallRest;
    auto& animator = ball.Add<Animator>();
    const std::string multiplier = NameOf(BallFloat::Multiplier);
    // `Throw` is written as one second at speed 1: up 2 metres in the first quarter, 2.08 at half,
    // back in the palm at the end. It alone follows the multiplier, and at 0.25 the flight takes 4
    // seconds. It goes on to `Held` by itself, while `Drop` names no next state and leaves the
    // ball lying. `Drop` starts from 1.5 metres up, with a fade of 0.1 to bridge the gap from
    // where the ball was, and touches down at `BallDropSeconds`, when `JacksLooks` plays the thud.
    animator.StartIn(BallKey::Held, Clip{}.On("Rubber").Y(Curve::Swing(0, 0.02f, 1.4f)).Loop())
        .OnTrigger(BallKey::Throw,
                   Clip{}
                       .On("Rubber")
                       .Y({{0, 0}, {0.25f, BallApex}, {0.5f, BallApex + 0.08f}, {0.8f, BallApex * 0.8f}, {1, 0}})
                       .Roll({{0, 0}, {1, 720}}),
                   {.next = NameOf(BallKey::Held), .fade = 0, .speedFloat = multiplier})
        .OnTrigger(BallKey::Drop,
                   Clip{}
                       .On("Rubber")
                       .X({{0, 0}, {BallDropSeconds, drop.x}, {0.8f, drop.x - 0.25f}})
                       .Z({{0, 0}, {BallDropSeconds, drop.z}, {0.8f, drop.z + 0.1f}})
                       .Y({{0, BallApex * 0.75f},
                           {BallDropSeconds, drop.y},
                           {0.45f, drop.y + 0.25f},
                           {0.6f, drop.y},
                           {0.7f, drop.y + 0.07f},
                           {0.8f, drop.y}}),
                   {.fade = 0.1f});
    return {ball.Add<JacksBallBehaviour>({._ballAnimator = animator}), animator};
}

/// A little house's porch: the top step under a painted clapboard wall with its door and window, the posts and rail,
/// flower pots, and the lower steps down to the garden.
void BuildPorch(SceneObject& root) {
    SceneObject& porch = root.AddChild("Porch");
    const Material boards = Art::Timber(Lighter(Wood, 0.05f), 0.3f, 0.45f);
    // Centred 0.2 below zero with a height of 0.4, the top step has its surface at height 0, where
    // the mat, the bowl and the pots stand.
    Art::Add(porch, Box{{7, 0.4f, 3.4f}, 0.04f}, boards, {{0, -0.2f, 0.9f}});
    for (int step = 1; step <= 3; ++step) {
        // Each step is 0.38 lower and 0.75 nearer than the last, a little less than its own 0.4 by
        // 0.8, so neighbours overlap and leave no gap. The third has its top at -1.14 and its foot
        // at -1.54, below the grass at -1.35.
        const float y = -0.2f - 0.38f * float(step);
        Art::Add(porch, Box{{7, 0.4f, 0.8f}, 0.04f}, Art::Timber(Darker(Wood, 0.05f * float(step)), 0.3f),
                 {{0, y, -0.8f - 0.75f * float(step) + 0.4f}});
    }
    Art::Add(porch, Sheet{{40, 30}}, Material{Grass, Pattern::Checks(Darker(Grass, 0.06f), 1.2f)}.Matte().NoShadow(),
             {{0, -1.35f, -6}});
    // The wall behind: a sky blue house with white trim.
    const float wallZ = 2.65f;
    Art::Add(porch, "Wall", Box{{9, 6, 0.2f}, 0.02f},
             Material{Lighter(Palette::Sky, 0.25f), Pattern::Stripes(Palette::Sky, 0.12f, Axis::Up)}.Matte(),
             {{0, 2.8f, wallZ}});
    Art::Add(porch, Box{{9, 0.16f, 0.3f}, 0.03f}, Material{Cream}.Matte(), {{0, 0.06f, wallZ - 0.12f}});
    // The door's parts are layered toward the viewer by falling z: the frame's front is at -0.03,
    // the leaf's at -0.08, the pane's at -0.115. Fronts at the same depth would flicker into each
    // other; the window is stacked in the same way.
    SceneObject& door = porch.AddChild("Door", {{1.3f, 0, wallZ - 0.12f}});
    Art::Add(door, Box{{1.35f, 2.6f, 0.1f}, 0.04f}, Material{Cream}.Matte(), {{0, 1.3f, 0.02f}});
    Art::Add(door, Box{{1.15f, 2.45f, 0.1f}, 0.03f}, Material{Coral, Pattern::Stripes(Darker(Coral, 0.08f), 0.5f)},
             {{0, 1.25f, -0.03f}});
    Art::Add(door, Box{{0.7f, 0.55f, 0.05f}, 0.03f}, Material{Lighter(Palette::Sky, 0.5f)}.Gloss(1),
             {{0, 1.9f, -0.09f}});
    Art::Add(door, Ball{0.06f}, Brass, {{-0.42f, 1.2f, -0.12f}});
    SceneObject& window = porch.AddChild("Window", {{-1.5f, 1.55f, wallZ - 0.12f}});
    Art::Add(window, Box{{1.3f, 1.1f, 0.1f}, 0.04f}, Material{Cream}.Matte());
    Art::Add(window, Box{{1.1f, 0.9f, 0.05f}, 0.02f}, Material{Lighter(Palette::Sky, 0.55f)}.Gloss(1),
             {{0, 0, -0.05f}});
    Art::Add(window, Box{{0.06f, 0.9f, 0.05f}, 0.01f}, Material{Cream}, {{0, 0, -0.08f}});
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(window, Box{{0.42f, 1.2f, 0.08f}, 0.03f},
                 Material{Mint, Pattern::Stripes(Darker(Mint, 0.1f), 0.1f, Axis::Up)}, {{side * 0.9f, 0, -0.02f}});
    }
    // A flower box under the window.
    Art::Add(window, Box{{1.3f, 0.25f, 0.3f}, 0.04f}, Art::Timber(Coral, 0.2f), {{0, -0.7f, -0.18f}});
    for (int i = 0; i < 5; ++i) {
        Art::Add(window, Ball{0.11f}, Material{i % 2 == 0 ? Palette::Sun : Coral}.NoShadow(),
                 {{-0.48f + 0.24f * float(i), -0.52f, -0.2f}});
    }
    // Posts and a rail.
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(porch, Box{{0.22f, 4.2f, 0.22f}, 0.03f}, Material{Cream}.Matte(), {{side * 3.1f, 2.1f, 2.1f}});
        Art::Add(porch, Box{{0.16f, 0.16f, 2.3f}, 0.03f}, Material{Cream}.Matte(), {{side * 3.1f, 0.9f, 0.95f}});
        // The bars stand on the floor and are 0.9 tall, so they end in the middle of the rail,
        // which hides their tops.
        for (int i = 0; i < 5; ++i) {
            Art::Add(porch, Box{{0.07f, 0.9f, 0.07f}, 0.01f}, Material{Cream}.Matte().NoShadow(),
                     {{side * 3.1f, 0.45f, 0.05f + 0.45f * float(i)}});
        }
        SceneObject& pot = porch.AddChild("Pot", {{side * 2.45f, 0, 1.9f}});
        Art::Add(pot, Lathe{{{0, 0}, {0.22f, 0}, {0.3f, 0.45f}, {0.33f, 0.5f}, {0, 0.5f}}},
                 Material{Coral, Pattern::Band(Cream, 0.38f, 0.44f)});
        Art::AddBush(pot, side < 0 ? Grass : Mint, {{0, 0.45f, 0}, {}, 0.4f});
    }
    // Bushes along the foot of the steps frame the bottom of the view.
    for (const float side : {-1.0f, 1.0f}) {
        Art::AddBush(porch, Grass, {{side * 2.7f, -1.35f, -3.4f}, {}, 1.1f});
    }
}

/// The ball on the screen, on a gauge at the side: it rises and falls with the stage's time.
JacksTimer& BuildGauge(SceneObject& root, Canvas& canvas) {
    SceneObject& track = Art::AddPlate(canvas.Object(), "BallGauge", Lighter(Palette::Sky, 0.5f),
                                       {Anchor::Right, {-64, 260}, {84, TrackHeight}}, 42)
                             .Object();
    SceneObject& ball =
        Art::AddPlate(track, "BallImage", Red, {Anchor::Bottom, {0, BallImageSize / 2}, Vec2{BallImageSize}}).Object();
    Art::AddPlate(ball, "Stripe", Palette::Sun, {Anchor::Centre, {}, {BallImageSize, 18}}, 9);
    // The palm that the ball falls back into, at the gauge's foot.
    Art::AddPlate(track, "Palm", Cream, {Anchor::Bottom, {0, -26}, {120, 52}}, 26).Object().SetSiblingIndex(0);
    TimeLimit& limit = root.Add<TimeLimit>();
    // The ends of the path lie half a ball inside the track, at 46 and 574 of its 620 pixels, so
    // the image does not stick out past either end. The curve is 0 at both ends of the time and 1
    // halfway, so one ratio gives both the rise and the fall.
    return root.Add<JacksTimer>({._limit = limit,
                                 ._topPoint = TrackHeight - BallImageSize / 2,
                                 ._bottomPoint = BallImageSize / 2,
                                 ._ballImage = ball,
                                 ._ballCurve = Curve{{0, 0}, {0.5f, 1}, {1, 0}}});
}

std::pair<Ref<Button>, Ref<Animator>> BuildThrowButton(Canvas& canvas) {
    Button& button = Art::AddButton(canvas.Object(), "ThrowButton", {.text = "THROW", .color = Coral},
                                    {Anchor::Bottom, {0, Art::BannerHeight + 150}, {460, 170}});
    auto& animator = button.Object().Add<Animator>();
    // These clips change only the look; whether a click is taken is set apart from them, by the
    // rules through `SetEnabled`, in step with `Show` and `Hide`.
    animator.StartIn(ThrowButtonKey::Hidden, Clip{}.Scale(0).On("Face").Active(0))
        .OnTrigger(ThrowButtonKey::Show,
                   Clip{}
                       .On("Face")
                       .Active(1)
                       .Scale({{0, 0}, {0.2f, 1.12f}, {0.32f, 1}, {0.9f, 1}, {1.2f, 1.06f}, {1.5f, 1}})
                       .Loop(),
                   {.fade = 0})
        .OnTrigger(ThrowButtonKey::Hide, Clip{}.Scale({{0, 1}, {0.18f, 0}}).On("Face").Active({{0, 1}, {0.18f, 0}}),
                   {.fade = 0});
    button.SetEnabled(false);
    return {button, animator};
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Jacks");
    Camera& camera = AddGameCamera(root, View, Aim, 50);
    Canvas& canvas = AddGameCanvas(root);
    BuildPorch(root);
    SceneObject& mat = BuildMat(root);
    auto [bowl, slots] = BuildBowl(root);
    SceneObject& store = root.AddChild("Stones");
    std::vector<Ref<JacksStone>> stones = BuildStones(store);
    auto [hand, handAnimator] = BuildHand(root);
    auto [ball, ballAnimator] = BuildBall(root);
    SceneObject& landing = root.AddChild("BallLanding", {BallLanding});

    Label& stage = Art::AddPill(canvas.Object(), "StagePill", "", {Anchor::Top, {0, -Art::HudHeight - 80}, {480, 100}});
    JacksTimer& timer = BuildGauge(root, canvas);
    auto [button, buttonAnimator] = BuildThrowButton(canvas);
    SceneObject& hint = AddHint(canvas, "Tap every stone before the ball lands!");
    hint.SetActive(false);
    Emitter& confetti = Art::AddEffect(root, Art::Effect::Confetti, {{0, 0, 1.2f}, {}, 0.7f});
    // Set to play when enabled and then switched off, the confetti waits until `JacksLooks`
    // activates it on a win.
    confetti.Rules().playsOnEnable = true;
    confetti.Object().SetActive(false);

    auto& ground = root.Add<JacksGroundHandler>(
        {._allJacks = stones, ._jackPositionsOnGround = BuildGroundPoints(mat), ._jackPositionsOnBowl = slots});
    auto& rules = root.Add<JacksGameplay>({._stages = {std::begin(Stages), std::end(Stages)},
                                           ._ground = ground,
                                           ._timer = timer,
                                           ._ball = ball,
                                           ._buttonAnimator = buttonAnimator,
                                           ._button = button,
                                           ._tutorial = hint},
                                          {._winSeconds = Tuning::WinSeconds, ._lossSeconds = Tuning::LossSeconds});
    root.Add<JacksLooks>({._rules = rules,
                          ._stones = stones,
                          ._ground = ground,
                          ._hand = hand,
                          ._handAnimator = handAnimator,
                          ._ballAnimator = ballAnimator,
                          ._bowl = bowl,
                          ._ballLanding = landing,
                          ._stageLabel = stage,
                          ._confetti = confetti,
                          ._sound = root.Add<AudioSource>(),
                          ._toss = Art::Sounds::Swoop(300, 700, 0.25f),
                          ._pick = Art::Sounds::Pop(1.6f),
                          ._clink = Art::Sounds::Ting(),
                          ._thud = Art::Sounds::Rasp(0.3f)});
    return root.Add<JacksMiniGameManager>({._rules = rules},
                                          {.camera = camera,
                                           .canvas = canvas,
                                           .render = OpenAirLight(root, {.skyHeight = 0.45f, .shadowReach = 12}),
                                           .hideRestartButton = true});
}

}  // namespace
}  // namespace Jacks

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::JackGame>() {
    // One level holds the whole game: the stages follow each other in one scene instead of being
    // levels of their own.
    return {.LevelCount = 1, .Build = Jacks::BuildGame};
}
