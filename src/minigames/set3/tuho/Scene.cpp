#include "art/Hand.h"
#include "minigames/common/Loop.h"
#include "minigames/common/Stage.h"
#include "minigames/set3/tuho/Levels.h"
#include "minigames/set3/tuho/Looks.h"
#include "minigames/set3/tuho/TuhoController.h"
#include "minigames/set3/tuho/Tuning.h"

namespace Tuho {
namespace {

using namespace Palette;

NAMED_ENUM(TossKey, Toss)
NAMED_ENUM(ArrowKey, Fly)

constexpr float StickLength = 0.6f;
constexpr float StickRadius = 0.022f;
/// Of the stick as it meets things: a little more than it looks, so that the physics takes fewer steps a frame.
constexpr float StickReach = 0.035f;
const Vec3 HandSpot{0, 1.35f, 0};
const Vec3 PotSpot{0, 0, 3.6f};
constexpr float EarX = 0.31f;
constexpr float EarBase = 0.76f;
constexpr float LipHeight = 1.03f;
constexpr float NeckBase = 0.74f;  ///< Where the jar's shoulder meets its neck.
const Vec3 CameraSpot{0, 2.35f, -2.1f};
const Vec3 CameraAim{0, 0.9f, 3.6f};
/// Of the stick in the hand, from straight up toward the pot.
constexpr float HeldPitch = 25;
constexpr float GloveScale = 0.2f;
/// Where the glove holds the stick in the hand: a little under its middle, toward the thrower.
const Vec3 GripSpot{0.05f, 1.15f, -0.2f};

/// Far off, over the courtyard's wall.
constexpr Art::Prop Skyline[] = {
    Art::MintHill({-9, -1, 30}, 12, 6),
    Art::GrassHill({8, -1, 28}, 11, 5),
    Art::MintHill({1, -1, 36}, 14, 7),
    Art::CloudAt({-4.5f, 7, 24}, 1.3f),
    Art::CloudAt({4, 8.5f, 26}, 1.1f),
    {Art::Prop::Kind::Tree, Grass, {{-3.4f, 0, 11.5f}, {}, 1.1f}},
    {Art::Prop::Kind::Tree, Mint, {{3.6f, 0, 11.8f}, {}, 1.2f}},
    {Art::Prop::Kind::Tree, Grass, {{-1.5f, 0, 12.5f}, {}, 0.9f}},
};

Material Paint(Color color, Pattern pattern = {}) { return Material{color, std::move(pattern)}.Gloss(0.4f); }

/// The courtyard's paving, which every stick that misses lands on.
void BuildGround(SceneObject& root) {
    SceneObject& ground = root.AddChild("Ground", {{0, -0.1f, 5}});
    Art::Add(ground, Art::Box{{16, 0.2f, 24}, 0}, Material{Cream, Pattern::Checks(Darker(Cream, 0.08f), 0.9f)}.Matte());
    ground.Add<Collider>({.volume = Volume::Box({16, 0.2f, 24}), .friction = 0.9f});
    ground.Add<GroundTrigger>();
    Art::Add(root, Art::Cylinder{1.1f, 0.03f, 0.01f}, Material{Coral, Pattern::Wedges(Cream, 12)}.Matte(),
             {PotSpot + Vec3{0, 0.015f, 0}});
    Art::Add(root, Art::Box{{1.6f, 0.02f, 0.12f}, 0.01f}, Material{Coral}.Matte(), {{0, 0.01f, 0.7f}});
}

/// A plastered wall with a tiled roof at the back, and a red gate in its middle.
void BuildWalls(SceneObject& root) {
    SceneObject& walls = root.AddChild("Walls", {{0, 0, 10}});
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(walls, Art::Box{{5.2f, 2.1f, 0.4f}, 0.05f}, Paint(Cream, Pattern::Band(Darker(Wood, 0.2f), 0, 0.12f)),
                 {{side * 3.5f, 1.05f, 0}});
        Art::Add(walls, Art::Box{{5.6f, 0.3f, 0.9f}, 0.1f}, Paint(Blue, Pattern::Stripes(Darker(Blue, 0.2f), 0.25f)),
                 {{side * 3.5f, 2.25f, 0}});
    }
    SceneObject& gate = walls.AddChild("Gate");
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(gate, Art::Cylinder{0.16f, 3, 0.04f}, Paint(Coral), {{side * 0.85f, 1.5f, 0}});
    }
    Art::Add(gate, Art::Box{{2.3f, 0.22f, 0.3f}, 0.06f}, Paint(Coral), {{0, 2.7f, 0}});
    Art::Add(gate, Art::Box{{2.9f, 0.3f, 1.1f}, 0.14f}, Paint(Plum, Pattern::Stripes(Darker(Plum, 0.2f), 0.25f)),
             {{0, 3.05f, 0}});
    Art::Add(gate, Art::Box{{1.1f, 0.42f, 0.08f}, 0.05f}, Paint(Palette::Sun), {{0, 2.35f, -0.18f}});
}

/// Paper lanterns on strings across the yard, and flags between the gate and the walls.
void BuildLanterns(SceneObject& root) {
    SceneObject& lanterns = root.AddChild("Lanterns");
    constexpr Color Shades[] = {Coral, Palette::Sun, Coral, Mint, Coral};
    for (int row = 0; row < 2; ++row) {
        const float z = 6.2f + 2.6f * float(row), y = 2.75f - 0.2f * float(row);
        Art::AddRod(lanterns, {-3.4f, y + 0.25f, z}, {3.4f, y + 0.25f, z}, 0.01f, Material{Ink}.Matte());
        for (int i = 0; i < 5; ++i) {
            const float x = -2.6f + 1.3f * float(i);
            SceneObject& lantern = lanterns.AddChild("Lantern", {{x, y, z}});
            Art::Add(lantern, Art::Ball{0.2f},
                     Material{Shades[i], Pattern::Stripes(Lighter(Shades[i], 0.3f), 0.06f, Axis::Up)}.Glow(0.3f),
                     {{}, {}, {1, 1.2f, 1}});
            Art::Add(lantern, Art::Cylinder{0.08f, 0.05f, 0.01f}, Brass, {{0, 0.24f, 0}});
            Art::Animate(lantern, Clip{}.Roll({{0, -5}, {1.2f, 5}, {2.4f, -5}}).Loop(), 0.2f * float(i + row));
        }
    }
    Art::AddBunting(root, {-5, 2.4f, 9.7f}, {-0.85f, 2.9f, 9.7f}, 0.3f, 0.35f);
    Art::AddBunting(root, {0.85f, 2.9f, 9.7f}, {5, 2.4f, 9.7f}, 0.3f, 0.35f);
}

/// One of the pot's ears: a little open tube at the side of its neck.
HoleTrigger& BuildEar(SceneObject& pot, float side, const Material& bronze) {
    SceneObject& ear = pot.AddChild("Ear", {{side * EarX, EarBase, 0}});
    const Art::Lathe tube{
        {{0.06f, 0}, {0.078f, 0}, {0.078f, 0.24f}, {0.09f, 0.27f}, {0.056f, 0.27f}, {0.056f, 0.05f}, {0, 0.05f}}};
    ear.Add<Model>(tube, bronze);
    // The tube's wall and floor as a loop of boxes and a disc, which the physics meets far faster than triangles.
    AddLoopCollider(ear, {.radius = 0.067f, .thickness = 0.022f, .height = 0.22f, .pieces = 8},
                    {.centre = {0, 0.16f, 0}, .bounce = 0.2f});
    ear.Add<Collider>({.volume = Volume::Cylinder(0.078f, 0.05f), .centre = {0, 0.025f, 0}, .bounce = 0.2f});
    Art::Add(pot, Art::Box{{0.1f, 0.06f, 0.06f}, 0.02f}, bronze, {{side * (EarX - 0.1f), EarBase + 0.12f, 0}});
    SceneObject& hole = ear.AddChild("EarHole", {{0, 0.18f, 0}});
    hole.Add<Collider>({.volume = Volume::Cylinder(0.05f, 0.08f), .trigger = true});
    SceneObject& flash = hole.AddChild("Flash", {{0, 0.09f, 0}, {}, 0.0f});
    Art::Add(flash, Art::Ring{0.1f, 0.025f}, Material{Palette::Sun}.Glow(1));
    auto& animator = hole.Add<Animator>();
    animator.StartIn(HoleKey::Still, {})
        .OnTrigger(HoleKey::Score, Clip{}.On("Flash").Scale({{0, 0}, {0.1f, 1.6f}, {0.6f, 0}}),
                   {.next = NameOf(HoleKey::Still)});
    return hole.Add<HoleTrigger>({._score = Tuning::EarPoints, ._animator = animator});
}

constexpr int MouthSticks = 8;  ///< Shown standing in the mouth, at most; past that the first ones are used again.
constexpr int EarSticks = 3;

/// A stick as it stands in a hole once scored: the shaft, its brass tip down and its coral flights up.
void AddStandingStick(SceneObject& parent) {
    Art::Add(parent, Art::Cylinder{StickRadius, StickLength - 0.06f, 0.01f}, Art::Timber(Lighter(Wood, 0.1f), 0.4f));
    for (const float yaw : {0.0f, 120.0f}) {
        Art::Add(parent, Art::Box{{0.003f, 0.1f, 0.045f}, 0.002f}, Paint(Coral).NoShadow(),
                 {{0, StickLength / 2 - 0.08f, 0}, {0, yaw, 0}});
    }
}

/// Sticks that stand up out of a hole, one more shown each time it scores, each leaning its own way; the thrown
/// stick itself drops out of sight into the jar.
void AddStandingSticks(HoleTrigger& hole, int count) {
    SceneObject& stand = hole.Object().AddChild("Standing");
    std::vector<Ref<SceneObject>> sticks;
    for (int i = 0; i < count; ++i) {
        const float lean = count == 1 ? 0 : 5 + 4 * float(i % 3);
        const Vec2 toward = 0.3f * OnCircle(float(i) * 137.5f);
        SceneObject& stick =
            stand.AddChild("Stick", {{0.04f * toward.x / 0.3f, StickLength / 2 - 0.16f, 0.04f * toward.y / 0.3f},
                                     {toward.y * lean / 0.3f, 0, -toward.x * lean / 0.3f}});
        AddStandingStick(stick);
        stick.SetActive(false);
        sticks.emplace_back(stick);
    }
    auto shown = std::make_shared<int>(0);
    hole.Scored.Add(&stand, [sticks, shown] {
        SceneObject& next = *sticks[std::size_t(*shown % int(sticks.size()))];
        next.SetActive(true);
        Art::Squash(next, 0.25f);
        ++*shown;
    });
}

struct Pot {
    std::vector<Ref<HoleTrigger>> holes;
    std::vector<Ref<SceneObject>> particles;
};

/// A bronze jar with a long neck and two ears, on a round mat in the middle of the yard.
Pot BuildPot(SceneObject& root) {
    SceneObject& pot = root.AddChild("Pot", {PotSpot});
    const Material bronze =
        Material{Darker(Brass, 0.12f), Pattern::Band(Darker(Brass, 0.35f), 0.4f, 0.46f)}.Gloss(0.9f);
    const Art::Lathe jar{{{0, 0},
                          {0.28f, 0},
                          {0.34f, 0.06f},
                          {0.42f, 0.3f},
                          {0.42f, 0.45f},
                          {0.3f, 0.66f},
                          {0.2f, 0.74f},
                          {0.2f, 0.96f},
                          {0.25f, 1},
                          {0.25f, LipHeight},
                          {0.17f, LipHeight},
                          {0.17f, 0.3f},
                          {0, 0.3f}}};
    pot.Add<Model>(jar, bronze);
    // The jar's body as a hull up to its shoulder, and its neck as a loop of boxes round the mouth: a stick in the
    // mouth rests on the shoulder's floor, and the physics meets these far faster than the jar's triangles.
    pot.Add<Collider>({.volume = Volume::Hull(Art::Lathe{{{0, 0},
                                                          {0.28f, 0},
                                                          {0.34f, 0.06f},
                                                          {0.42f, 0.3f},
                                                          {0.42f, 0.45f},
                                                          {0.3f, 0.66f},
                                                          {0.2f, NeckBase},
                                                          {0, NeckBase}}}),
                       .bounce = 0.2f});
    AddLoopCollider(pot, {.radius = 0.19f, .thickness = 0.04f, .height = LipHeight - NeckBase, .pieces = 10},
                    {.centre = {0, (LipHeight + NeckBase) / 2, 0}, .bounce = 0.2f});
    Art::Add(pot, Art::Ring{0.21f, 0.025f}, Paint(Coral), {{0, 0.8f, 0}});

    SceneObject& mouth = pot.AddChild("Mouth", {{0, 0.92f, 0}});
    mouth.Add<Collider>({.volume = Volume::Cylinder(0.16f, 0.1f), .trigger = true});
    SceneObject& flash = mouth.AddChild("Flash", {{0, 0.13f, 0}, {}, 0.0f});
    Art::Add(flash, Art::Ring{0.27f, 0.03f}, Material{Palette::Sun}.Glow(1));
    auto& animator = mouth.Add<Animator>();
    animator.StartIn(HoleKey::Still, {})
        .OnTrigger(HoleKey::Score, Clip{}.On("Flash").Scale({{0, 0}, {0.1f, 1.4f}, {0.6f, 0}}),
                   {.next = NameOf(HoleKey::Still)});
    Pot built{{mouth.Add<HoleTrigger>({._score = Tuning::MouthPoints, ._animator = animator}),
               BuildEar(pot, -1, bronze), BuildEar(pot, 1, bronze)},
              {}};
    for (const auto& hole : built.holes) {
        hole->Scored.Add(&pot, [&pot, hole = hole] {
            Art::PlayEffect(pot, Art::Effect::Sparks, hole->Object().Position() + Vec3{0, 0.15f, 0}, 0.5f);
        });
        AddStandingSticks(*hole, hole == built.holes.front() ? MouthSticks : EarSticks);
    }
    for (const float x : {-0.9f, 0.9f, 0.0f}) {
        Emitter& confetti = Art::AddEffect(pot, Art::Effect::Confetti, {{x, 0, x == 0 ? 0.9f : 0}, {}, 0.5f});
        confetti.Rules().playsOnEnable = true;
        confetti.Object().SetActive(false);
        built.particles.emplace_back(confetti.Object());
    }
    return built;
}

/// A stick: a wooden shaft with a brass tip and coral flights, its length along its up axis.
Stick& BuildStick(SceneObject& parent) {
    SceneObject& stick = parent.AddChild("Stick", {HandSpot, {HeldPitch, 0, 0}});
    Art::Add(stick, Art::Cylinder{StickRadius, StickLength - 0.06f, 0.01f}, Art::Timber(Lighter(Wood, 0.1f), 0.4f));
    Art::Add(stick, Art::Cone{StickRadius * 1.3f, 0.07f}, Material{Brass}.Gloss(0.9f),
             {{0, StickLength / 2 - 0.06f, 0}});
    for (const float yaw : {0.0f, 120.0f, 240.0f}) {
        Art::Add(stick, Art::Box{{0.003f, 0.1f, 0.045f}, 0.002f}, Paint(Coral),
                 {{0, -StickLength / 2 + 0.08f, 0}, {0, yaw, 0}});
    }
    auto& body = stick.Add<Body>({.kinematic = true, .mass = Tuning::StickMass, .angularDrag = 0.3f});
    auto& collider =
        stick.Add<Collider>({.volume = Volume::Capsule(StickReach, StickLength), .friction = 0.7f, .bounce = 0.15f});
    stick.SetActive(false);
    return stick.Add<Stick>({._rigidbody = body, ._collider = collider});
}

/// The quiver by the thrower's right hand, with the sticks still to come standing in it.
void BuildQuiver(SceneObject& root, const std::vector<Ref<Stick>>& sticks) {
    SceneObject& quiver = root.AddChild("Quiver", {{0.55f, 0.75f, 0.35f}, {-12, 0, -10}});
    Art::Add(quiver, Art::Cylinder{0.1f, 0.7f, 0.04f}, Paint(Plum, Pattern::Stripes(Palette::Sun, 0.12f, Axis::Up)));
    std::vector<Ref<SceneObject>> tips;
    for (std::size_t i = 0; i < sticks.size(); ++i) {
        const Vec2 spot = 0.045f * OnCircle(float(i) * 360 / float(sticks.size()));
        SceneObject& tip = quiver.AddChild("Tip", {{spot.x, 0.42f, spot.y}, {spot.y * 90, 0, -spot.x * 90}});
        Art::Add(tip, Art::Cylinder{0.014f, 0.16f, 0.005f}, Art::Timber(Lighter(Wood, 0.1f)));
        Art::Add(tip, Art::Box{{0.004f, 0.08f, 0.04f}, 0.002f}, Paint(Coral), {{0, 0.05f, 0}});
        tips.emplace_back(tip);
    }
    quiver.Add<QuiverLook>({._sticks = sticks, ._tips = tips});
}

/// A festival-goer at the back who tosses sticks of their own into a little pot before them.
std::vector<Ref<SceneObject>> BuildFigure(SceneObject& root, const Art::PegLook& look, Vec3 spot, int throws) {
    Art::Peg& peg = Art::AddPeg(root, "Figure", look, {spot, {0, 180, 0}, 0.8f});
    const Clip toss = Clip{}.On("ArmR").Pitch({{0, 0}, {0.15f, -150}, {0.3f, -40}, {0.6f, 0}});
    peg.OnTrigger(TossKey::Toss, {toss, Art::Mood::Joy}, {.next = NameOf(Art::PegKey::Idle), .fade = 0.05f});
    SceneObject& pot = root.AddChild("SmallPot", {spot + Vec3{0, 0, -1.4f}, {}, 0.6f});
    Art::Add(pot,
             Art::Lathe{{{0, 0}, {0.3f, 0}, {0.4f, 0.35f}, {0.2f, 0.7f}, {0.24f, 0.78f}, {0.15f, 0.78f}, {0, 0.5f}}},
             Material{Darker(Brass, 0.2f)}.Gloss(0.8f));
    std::vector<Ref<SceneObject>> arrows;
    for (int i = 0; i < throws; ++i) {
        SceneObject& arrow = peg.Object().AddChild("Toss");
        const float lean = float(i % 3 - 1) * 8;
        SceneObject& shaft = arrow.AddChild("Shaft");
        Art::Add(shaft, Art::Cylinder{0.03f, 0.7f, 0.01f}, Art::Timber(Lighter(Wood, 0.1f)));
        Art::Add(shaft, Art::Box{{0.005f, 0.12f, 0.06f}, 0.003f}, Paint(look.coat), {{0, -0.28f, 0}});
        auto& animator = arrow.Add<Animator>();
        animator.StartIn(ArrowKey::Fly, Clip{}
                                            .On("Shaft")
                                            .Y({{0, 1.6f}, {0.35f, 2.6f}, {0.7f, 0.9f}})
                                            .Z({{0, 0.3f}, {0.7f, 1.75f}})
                                            .Pitch({{0, 60}, {0.7f, 170 + lean}})
                                            .Roll({{0, 0}, {0.7f, lean}}));
        arrow.SetActive(false);
        arrows.emplace_back(arrow);
    }
    return arrows;
}

AnimatedSticksController& BuildFigures(SceneObject& root) {
    constexpr int Throws = 6;
    auto& figures = root.AddChild("Figures").Add<AnimatedSticksController>(
        {._leftArrows = BuildFigure(root, Art::PegLook::Rival(2), {-1.9f, 0, 7.6f}, Throws),
         ._rightArrows = BuildFigure(root, Art::PegLook::Rival(5), {2.0f, 0, 7.9f}, Throws)});
    figures.Threw.Add(&figures, [](SceneObject& arrow) {
        if (auto* peg = arrow.FindInParents<Art::Peg>()) peg->GetAnimator().SetTrigger(TossKey::Toss);
    });
    return figures;
}

/// The score under the title, with what it must reach.
struct ScoreBoard {
    Ref<Label> score;
    Ref<Label> goal;
};

ScoreBoard BuildScore(Canvas& canvas) {
    SceneObject& board = AddRect(canvas.Object(), "ScoreBoard", {Anchor::Top, {0, -Art::HudHeight - 70}, {300, 130}});
    Art::AddPlate(board, "Plate", Cream, Place::Fill(), 36);
    Label& score = Art::AddText(board, "Score", "000", 72, {Anchor::Top, {0, -48}, {240, 80}});
    Label& goal = Art::AddText(board, "Goal", fmt::format("{} to win", Tuning::WinningScore), 30,
                               {Anchor::Bottom, {0, 22}, {280, 36}});
    return {score, goal};
}

/// Reaching the winning score says so at once, though the sticks left are still thrown: the board turns green, its
/// goal line cheers and stars fly from the pot's mouth.
void ShowWinningScore(TuhoController& rules, const ScoreBoard& board, SceneObject& mouth) {
    rules.ReachedWinningScore.Add(&rules, [board, mouth = Ref<SceneObject>{mouth}] {
        board.score->color = Darker(Grass, 0.25f);
        board.goal->color = Darker(Grass, 0.25f);
        board.goal->text = "Winning score!";
        Art::Squash(*board.score->Object().Parent(), 0.35f);
        Art::PlayEffect(*mouth, Art::Effect::Sparks, mouth->Position() + Vec3{0, 0.4f, 0}, 1.2f);
    });
}

/// A ring of light round the stick in the hand while it waits for a swipe.
SceneObject& BuildReadyMark(SceneObject& root) {
    SceneObject& mark = root.AddChild("Ready", {HandSpot, {80, 0, 0}});
    Art::Add(mark, Art::Ring{0.1f, 0.014f}, Material{Palette::Sun}.Glow(1));
    Art::Animate(mark, Clip{}.Scale({{0, 0.85f}, {0.4f, 1.15f}, {0.8f, 0.85f}}).Loop());
    return mark;
}

/// The thrower's glove, its fingers round the foot of the stick in the hand, rocking a little as it waits.
void BuildThrowingHand(SceneObject& root) {
    SceneObject& glove = Art::AddHand(root, "ThrowingHand", {.cuff = Blue, .sleeve = Palette::Sun},
                                      {GripSpot, {HeldPitch, -90, 0}, GloveScale});
    Art::Animate(glove, Art::HandClip(Art::HandShape::Fist()).On("Hand").Roll(Curve::Swing(-3, 3, 1.6f)).Loop());
}

TuhoController& BuildLevel(SceneObject& game, const Round& round, TuhoSetup setup, SceneObject& rack,
                           const ScoreBoard& board, SceneObject& mouth) {
    for (int i = 0; i < round.sticks; ++i) setup._sticks.emplace_back(BuildStick(rack));
    BuildQuiver(rack, setup._sticks);
    setup._gameTime = round.gameTime;
    Label& score = *setup._scoreText;
    auto& rules = game.AddChild("Thrower", {HandSpot})
                      .Add<TuhoController>(std::move(setup), {._winSeconds = Tuning::FinishSeconds,
                                                              ._lossSeconds = Tuning::FinishSeconds});
    ShowWinningScore(rules, board, mouth);
    rules.Decided.Add(&score, [&score](bool won) {
        score.color = won ? Darker(Grass, 0.25f) : Red;
        Art::Squash(score.Object(), 0.3f);
    });
    return rules;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Tuho");
    Art::AddProps(root, Skyline);
    BuildGround(root);
    BuildWalls(root);
    BuildLanterns(root);
    const Pot pot = BuildPot(root);
    BuildThrowingHand(root);
    Camera& camera = AddGameCamera(root, CameraSpot, CameraAim, 50);
    Canvas& canvas = AddGameCanvas(root);
    SceneObject& sheet = AddTouchSurface(canvas);
    using namespace Tuning;
    const ScoreBoard board = BuildScore(canvas);
    SceneObject& tutorial = AddHint(canvas, "Your first swipe starts the clock");
    const TuhoSetup scene{
        ._genericInputHandler = sheet.Add<Touch>(),
        ._swipe = root.AddChild("Swipe").Add<FingerSwipe>({.minDistance = 10, .area = sheet}),
        ._scoreText = board.score,
        ._animatedSticks = BuildFigures(root),
        ._tutorial = tutorial,
        ._tutorialText = *tutorial.FindInChildren<Label>(Search::All),
        ._throwHint = "Swipe up to throw the stick into the pot",
        ._timer = AddCountdownTimer(canvas.Object(), {Anchor::TopRight, {-130, -Art::HudHeight - 110}, Vec2{180}}),
        ._scoreParticles = pot.particles,
        ._holes = pot.holes,
        ._readyMark = BuildReadyMark(root),
        ._nextStickTime = NextStickSeconds,
        ._minPowerForThrow = MinPowerForThrow,
        ._forward = {ForwardSpeedPerPower * PushPerSpeed, ForwardSpeed.low * PushPerSpeed,
                     ForwardSpeed.high * PushPerSpeed},
        ._side = {SideSpeedPerPower * PushPerSpeed, SideSpeed.low * PushPerSpeed, SideSpeed.high * PushPerSpeed},
        ._up = {UpSpeedPerPower * PushPerSpeed, UpSpeed.low * PushPerSpeed, UpSpeed.high * PushPerSpeed}};
    const auto buildLevel = [ scene, board, mouth = Ref<SceneObject>{pot.holes.front()->Object()} ](
        SceneObject & game, const Round& round) -> auto& {
        return BuildLevel(game, round, scene, game.AddChild("Sticks"), board, *mouth);
    };
    return root.Add<TuhoMiniGameManager>({._levels = LevelsFor(Rounds, buildLevel)},
                                         {.camera = camera,
                                          .canvas = canvas,
                                          .render = OpenAirLight(root, {.shadowReach = 16, .fogFrom = 30, .fogTo = 60}),
                                          .hasFailScreen = false});
}

}  // namespace
}  // namespace Tuho

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::Tuho>() {
    using namespace Tuho;
    return {.LevelCount = std::size(Rounds), .Build = BuildGame};
}
