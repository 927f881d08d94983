#include "minigames/common/Stage.h"
#include "minigames/set2/ddakji/Rules.h"
#include "minigames/set2/ddakji/Schoolyard.h"
#include "minigames/set2/ddakji/Tuning.h"

namespace Ddakji {
namespace {

using namespace Palette;
using namespace Tuning;
using Utilities::AnimEventTriggerDetector;

/// The camera looks down on the rival's tile from above, clear of the thrower's cap, to aim, and pulls back to see the
/// whole of the throw: the thrower, the rival and the chalked count.
const Vec3 AimView{0, 4.4f, 1.2f};
const Vec3 AimAt{0, 0, 2.0f};
const Vec3 ThrowView{0, 4.0f, -6.0f};
const Vec3 ThrowAt{0, 0.8f, 2.0f};
constexpr float FieldOfView = 36;

const Vec3 RivalTileAt{0, 0, 1.8f};
constexpr float PegScale = 0.75f;
const Pose ThrowerPlace{{-0.72f, 0, 0.2f}, {0, 18, 0}, PegScale};
const Pose RivalPlace{{0.3f, 0, 3.5f}, {0, 180, 0}, PegScale};
const Vec3 LandedTurn{-90, 0, 0};  ///< A tile's turn, lying face up: it is built standing, facing -z.

/// The cues of the tiles' clips that only show: the slap of the throw, and the rival's tile landing turned.
NAMED_ENUM(TileCue, Slap, Flipped)

Vec3 EulerOf(Vec3 from, Vec3 to) { return ToEuler(Facing(to - from)); }

/// A folded paper tile's top: four flaps that meet in the middle, each fold a little lighter or darker.
TexturePtr FoldedFace(std::string_view name, Color paper) {
    return Sketch::Shared(fmt::format("DdakjiFolded{}", name), 128, [paper](Sketch& sketch) {
        sketch.Fill(Figure::Box({}, Vec2{2}), paper);
        sketch.Fill(Figure::Polygon({{-1, 1}, {1, 1}, {0, 0}}), Lighter(paper, 0.18f))
            .Fill(Figure::Polygon({{-1, -1}, {1, -1}, {0, 0}}), Lighter(paper, 0.1f))
            .Fill(Figure::Polygon({{1, -1}, {1, 1}, {0, 0}}), Darker(paper, 0.06f));
        const Color fold = Darker(paper, 0.3f);
        sketch.Fill(Figure::Stroke({{-1, -1}, {1, 1}}, 0.05f), fold)
            .Fill(Figure::Stroke({{-1, 1}, {1, -1}}, 0.05f), fold)
            .Fill(Figure::Box({}, Vec2{0.5f}, 0.04f).Turned(45).Outline(0.05f), fold)
            .Fill(Figure::Box({}, Vec2{1.94f}).Outline(0.07f), Darker(paper, 0.2f));
    });
}

/// Its underside: a plain square with one seam across.
TexturePtr PlainFace(std::string_view name, Color paper) {
    return Sketch::Shared(fmt::format("DdakjiPlain{}", name), 128, [paper](Sketch& sketch) {
        sketch.Fill(Figure::Box({}, Vec2{2}), paper)
            .Fill(Figure::Polygon({{-1, 1}, {1, 1}, {1, -1}}), Lighter(paper, 0.12f))
            .Fill(Figure::Stroke({{-1, 1}, {1, -1}}, 0.05f), Darker(paper, 0.25f))
            .Fill(Figure::Box({}, Vec2{1.94f}).Outline(0.07f), Darker(paper, 0.2f));
    });
}

/// A tile standing on its edge, facing -z, with its folded face toward +z: turned `LandedTurn` it lies folds up.
SceneObject& BuildTile(SceneObject& parent, std::string name, Color folded, Color plain, const Pose& pose) {
    SceneObject& tile = parent.AddChild(name, pose);
    SceneObject& paper = tile.AddChild("Paper", {{}, {90, 0, 0}});
    const Art::Box half{{TileSize, TileThickness / 2, TileSize}, 0.02f};
    Art::Add(
        paper, half,
        Material{folded, Pattern::Picture(FoldedFace(name, folded), Vec2{TileSize}, Pattern::Side::Top)}.Gloss(0.3f),
        {{0, TileThickness / 4, 0}});
    Art::Add(paper, half,
             Material{plain, Pattern::Picture(PlainFace(name, plain), Vec2{TileSize}, Pattern::Side::Top)}.Gloss(0.3f),
             {{0, -TileThickness / 4, 0}, {180, 0, 0}});
    return tile;
}

/// The crosshair's two looks, facing -z: a red ring with ticks that spins while the aim wobbles, and a green ring
/// with a dot at its heart once it is steady.
SceneObject& BuildCrosshair(SceneObject& aim) {
    SceneObject& crosshair = aim.AddChild("Crosshair");
    const Pose upright{{}, {90, 0, 0}};
    // Its rings stand out toward the camera, clear of the tile they are seen over.
    SceneObject& red = crosshair.AddChild("Unsteady", {{0, 0, 0.4f}});
    const Material redPaint = Material{Red}.Glow(0.5f).NoShadow();
    Art::Add(red, Art::Ring{0.2f, 0.03f}, redPaint, upright);
    for (int tick = 0; tick < 4; ++tick) {
        const Vec2 way = OnCircle(90.0f * float(tick) + 45);
        Art::Add(red, Art::Box{{0.05f, 0.14f, 0.05f}, 0.02f}, redPaint,
                 {Vec3{way * 0.27f, 0}, {0, 0, 90.0f * float(tick) + 45 - 90}});
    }
    Art::Animate(red, Clip{}.Roll({{0, 0}, {1.2f, -360}}).Loop());
    SceneObject& green = crosshair.AddChild("Steady", {{0, 0, 0.4f}});
    const Material greenPaint = Material{Green}.Glow(0.6f).NoShadow();
    Art::Add(green, Art::Ring{0.2f, 0.035f}, greenPaint, upright);
    Art::Add(green, Art::Ring{0.1f, 0.02f}, Material{Cream}.Glow(0.6f).NoShadow(), upright);
    Art::Add(green, Art::Ball{0.05f}, greenPaint);
    Art::Animate(green, Clip{}.Scale(Curve::Swing(1, 1.12f, 0.5f)));
    green.SetActive(false);
    crosshair.SetActive(false);
    return crosshair;
}

/// The rival's tile flips over and lands turned, or only shudders while the thrower's skids off it; both end "End".
Animator& AnimateTiles(SceneObject& tiles) {
    constexpr float Flight = 0.56f, Settled = 1.1f;
    Clip flip = Clip{}
                    .On("RivalTile")
                    .Y({{0, 0}, {0.26f, 0.95f}, {Flight, 0}})
                    .Z({{0, 0}, {Flight, 0.9f}})
                    .X({{0, 0}, {Flight, 0.45f}})
                    .Pitch({{0, 0}, {0.04f, 0}, {Flight - 0.06f, 180}})
                    .Yaw({{0, 0}, {Flight, 24}})
                    .On("PlayerTile")
                    .Y({{0, 0}, {0.1f, 0}, {0.28f, -TileThickness}});
    flip.At(0, NameOf(TileCue::Slap)).At(Flight, NameOf(TileCue::Flipped)).At(Settled, NameOf(ThrowCue::End));
    Clip shudder = Clip{}
                       .On("RivalTile")
                       .Y({{0, 0}, {0.08f, 0.06f}, {0.18f, 0}})
                       .Roll({{0, 0}, {0.1f, 5}, {0.22f, -4}, {0.34f, 2}, {0.45f, 0}})
                       .On("PlayerTile")
                       .Y({{0, 0}, {0.1f, 0.08f}, {0.3f, 0.02f}, {0.42f, -TileThickness}})
                       .Z({{0, 0}, {0.42f, -0.55f}})
                       .X({{0, 0}, {0.42f, 0.2f}});
    shudder.At(0, NameOf(TileCue::Slap)).At(0.9f, NameOf(ThrowCue::End));
    auto& animator = tiles.Add<Animator>();
    animator.StartIn(EnvelopeKey::Lying, Clip{})
        .OnTrigger(EnvelopeKey::Success, flip, {.fade = 0})
        .OnTrigger(EnvelopeKey::Fail, shudder, {.fade = 0});
    return animator;
}

/// Holds the tile high and strains, slams it down, and cheers or sulks.
Art::Peg& BuildThrower(SceneObject& level) {
    Art::Peg& peg = Art::AddPeg(level, "Thrower", Art::PegLook::Player(), ThrowerPlace);
    Clip strength;
    strength.On("Torso").Pitch(Curve::Swing(-9, -5, 0.3f));
    strength.On("Head").Pitch(-14);
    strength.On("ArmR").Pitch(Curve::Swing(-166, -174, 0.22f)).Roll(-6);
    strength.On("ArmL").Pitch(-25).Roll(-30);
    strength.On("LegL").Pitch(-14).On("LegR").Pitch(10);
    Clip slam;
    constexpr float Back = 0.12f, Down = 0.3f, End = 0.7f;
    slam.On("Body").Y({{0, 0}, {Down, -0.1f}, {End, 0}});
    slam.On("Torso").Pitch({{0, -7}, {Back, -12}, {Down, 24}, {End, 14}});
    slam.On("Head").Pitch({{0, -14}, {Down, 8}, {End, 4}});
    slam.On("ArmR").Pitch({{0, -170}, {Back, -192}, {Down, -40}, {End, -45}}).Roll(-6);
    slam.On("ArmL").Pitch({{0, -25}, {Down, 20}, {End, 5}}).Roll({{0, -30}, {End, -20}});
    slam.On("LegL").Pitch({{0, -14}, {Down, -24}, {End, -10}}).On("LegR").Pitch({{0, 10}, {Down, 18}, {End, 6}});
    slam.At(0.22f, NameOf(ThrowCue::LeaveHand));
    peg.OnTrigger(CharacterKey::Strength, {strength.Loop(), Art::Mood::Strain}, {.fade = 0.25f})
        .OnTrigger(CharacterKey::Throw, {slam, Art::Mood::Joy}, {.fade = 0.05f})
        .OnTrigger(CharacterKey::Win, Art::PegMoves::Cheer(), {.fade = 0.2f, .final = true})
        .OnTrigger(CharacterKey::Fail, Art::PegMoves::Sulk(), {.fade = 0.2f, .final = true});
    return peg;
}

Art::Peg& BuildRival(SceneObject& level) {
    Art::Peg& peg = Art::AddPeg(level, "Rival", Art::PegLook::Rival(1), RivalPlace);
    peg.OnTrigger(EnemyKey::Win, Art::PegMoves::Cheer(), {.fade = 0.2f, .final = true})
        .OnTrigger(EnemyKey::Fail, {Art::PegMoves::Topple(0.1f).clip, Art::Mood::Dizzy}, {.fade = 0.1f, .final = true});
    return peg;
}

/// The aim's bar on the right: its two halves grow apart from the middle as the crosshair steadies.
StrengthBar& BuildAimBar(Canvas& canvas) {
    SceneObject& bar = AddRect(canvas.Object(), "StrengthBar", {Anchor::Right, {-95, 40}, {104, 580}});
    Art::AddPlate(bar, "Track", Cream, Place::Fill(), 52);
    Art::AddPlate(bar, "Well", Darker(Cream, 0.12f), {Anchor::Stretch, {0, 0}, {-36, -56}}, 30);
    Art::AddTitle(bar, "Caption", "Aim", 50, {Anchor::Top, {0, 50}, {220, 64}});
    Art::AddImage(bar, "Mark", Art::Icons::Star(), {Anchor::Centre, {0, 0}, Vec2{40}}, Palette::Sun);
    const auto half = [&bar](std::string name, float pivot) -> SceneObject& {
        SceneObject& part = AddRect(bar, std::move(name), {Anchor::Centre, {0, 0}, {52, 32}, {0.5f, pivot}});
        part.Add<Panel>({.color = Mint});
        return part;
    };
    SceneObject& up = half("Up", 0);
    SceneObject& down = half("Down", 1);
    bar.GetChild("Mark").SetSiblingIndex(bar.ChildCount() - 1);
    bar.SetActive(false);
    return bar.Add<StrengthBar>({._up = up, ._down = down});
}

struct ThrowBarLook {
    SceneObject& all;
    SceneObject& fill;
};

/// The throw's bar on the right, whose fill rises to the star at its top.
ThrowBarLook BuildThrowBar(Canvas& canvas) {
    constexpr float Well = 470;
    SceneObject& all = AddRect(canvas.Object(), "ThrowBar", {Anchor::Right, {-95, 40}, {116, 600}});
    Art::AddPlate(all, "Track", Cream, Place::Fill(), 58);
    Art::AddPlate(all, "Well", Darker(Cream, 0.15f), {Anchor::Bottom, {0, 28 + Well / 2}, {64, Well + 12}}, 12);
    Art::AddTitle(all, "Caption", "Power", 50, {Anchor::Top, {0, 52}, {240, 64}});
    SceneObject& fill = AddRect(all, "Fill", {Anchor::Bottom, {0, 34}, {56, Well / FillOverTarget}, {0.5f, 0}});
    fill.Add<Panel>({.color = Coral, .fill = {1, Fill::Way::FromBottom}});
    fill.SetLocalScale({1, 0, 1});
    Art::AddImage(all, "Goal", Art::Icons::Star(), {Anchor::Top, {0, -10}, Vec2{72}}, Palette::Sun);
    all.SetActive(false);
    return {all, fill};
}

/// A glove that taps above "Tap fast!", from the aim until the throw.
TapController& BuildTapHint(Canvas& canvas) {
    SceneObject& hint = AddRect(canvas.Object(), "TapHint", {Anchor::Bottom, {0, Art::BannerHeight + 90}, {420, 110}});
    Art::AddPill(hint, "Say", "Tap fast!", {Anchor::Centre, {}, {420, 110}}, Palette::Sun);
    SceneObject& glove = AddRect(hint, "Glove", {Anchor::Right, {-10, 20}, Vec2{120}});
    Art::AddImage(glove, "Picture", Art::Icons::Glove(), Place::Fill());
    auto& animator = hint.Add<Animator>();
    animator.StartIn(TapKey::Hidden, Clip{})
        .OnTrigger(TapKey::Open, Clip{}
                                     .Scale(Curve::Swing(1, 1.05f, 0.48f))
                                     .On("Glove")
                                     .Y({{0, 30}, {0.12f, 0}, {0.24f, 30}})
                                     .Scale({{0, 1}, {0.12f, 0.88f}, {0.24f, 1}})
                                     .Loop())
        .OnTrigger(TapKey::End, Clip{}.Scale({{0, 1}, {0.2f, 0}}));
    hint.SetActive(false);
    return hint.Add<TapController>({._selfAnimator = animator});
}

/// The count, chalked on the board on the back wall.
DdakjiTimer& BuildCount(SceneObject& root) {
    WorldCanvas& face = AddWorldCanvas(root, "Count", {BoardFace + Vec3{0, 0.02f, -0.16f}}, {180, 100});
    Label& text = Art::AddTitle(face.Object(), "Seconds", "", 56);
    TimeLimit& limit = face.Object().Add<TimeLimit>({._label = text, ._format = TimeFormat::Clock, ._warnings = {0}});
    return face.Object().Add<DdakjiTimer>({._limit = limit, ._textMesh = text, ._lateColor = Red});
}

/// The level shows the whole yard from the throw's view, glides in to the aim, and pulls back for the throw.
CameraMovement& BuildCamera(Camera& camera) {
    const Vec3 back = ThrowView - AimView;
    const float pitch = EulerOf(ThrowView, ThrowAt).x - EulerOf(AimView, AimAt).x;
    Animator& animator = AddIntroGlide(
        camera, {.from = back, .pitch = pitch, .seconds = IntroSeconds, .cue = NameOf(CameraCue::StartFinished)});
    const auto glide = [](float to) { return Curve{{0, 0}, {BackSeconds, to}}; };
    animator.OnTrigger(CameraKey::Back, Clip{}.X(glide(back.x)).Y(glide(back.y)).Z(glide(back.z)).Pitch(glide(pitch)),
                       {.fade = 0});
    auto& cues = camera.Object().Add<AnimEventTriggerDetector>();
    return camera.Object().Add<CameraMovement>({._animator = animator, ._animEventTriggerDetector = cues});
}

/// Puffs of dust at the slap, and confetti when the rival's tile lands turned.
void AddTileEffects(SceneObject& tiles, AnimEventTriggerDetector& cues) {
    Emitter& puff = Art::AddEffect(tiles, Art::Effect::Puff, {{0, 0.1f, 0}, {}, 1.1f});
    Emitter& confetti = Art::AddEffect(tiles, Art::Effect::Confetti, {{0, 0.2f, 0.8f}, {}, 1.2f});
    cues.AnimEventOccured.Add(&tiles, [&puff, &confetti](const std::string& cue) {
        const auto said = ParseEnum<TileCue>(cue);
        if (said == TileCue::Slap) puff.Play();
        if (said == TileCue::Flipped) confetti.Play();
    });
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Ddakji");
    Canvas& canvas = AddGameCanvas(root);
    SceneObject& goal = *Art::AddRibbon(canvas.Object(), "Goal", "Flip your rival's tile", Plum,
                                        {Anchor::Top, {0, -Art::HudHeight - 70}, {800, 120}})
                             .Object()
                             .Parent()
                             ->Parent();
    Touch& touch = AddTouchSurface(canvas).Add<Touch>({._multiTouch = true});
    Camera& camera = AddGameCamera(root, AimView, AimAt, FieldOfView);
    CameraMovement& cameraMovement = BuildCamera(camera);
    BuildSchoolyard(root);

    Art::Peg& thrower = BuildThrower(root);
    Art::MarkAsPlayer(thrower);
    Art::Peg& rival = BuildRival(root);
    SceneObject& hand = thrower.Object().GetChild("Body/Torso/ArmR/HandR");
    // Under a holder that undoes the peg's scale, so that the tile keeps its size once it is let go.
    SceneObject& holder = hand.AddChild("Holding", {{0, -0.1f, 0}, {}, 1 / PegScale});
    SceneObject& playerTile = BuildTile(holder, "PlayerTile", Blue, Palette::Sun, {{0, -0.24f, 0.05f}});

    SceneObject& tiles = root.AddChild("Tiles", {RivalTileAt});
    BuildTile(tiles, "RivalTile", Coral, Mint, {{0, TileThickness / 2, 0}, LandedTurn});
    SceneObject& aim = tiles.AddChild("Aim", {{0, 1.5f * TileThickness + 0.02f, 0}});
    SceneObject& crosshair = BuildCrosshair(aim);
    Animator& tilesAnimator = AnimateTiles(tiles);
    auto& tileCues = tiles.Add<AnimEventTriggerDetector>();
    AddTileEffects(tiles, tileCues);
    auto& throwerCues = thrower.Object().Add<AnimEventTriggerDetector>();

    Envelope& envelope = aim.Add<Envelope>({._crosshair = crosshair,
                                            ._green = crosshair.GetChild("Steady"),
                                            ._red = crosshair.GetChild("Unsteady"),
                                            ._strengthBar = BuildAimBar(canvas),
                                            ._camera = camera});
    const ThrowBarLook bar = BuildThrowBar(canvas);
    ThrowBar& throwBar = tiles.Add<ThrowBar>({._envelopeAnimator = tilesAnimator,
                                              ._characterAnimator = thrower.GetAnimator(),
                                              ._enemyAnimator = rival.GetAnimator(),
                                              ._envelopeAnimEventTriggerDetector = tileCues,
                                              ._characterAnimEventTriggerDetector = throwerCues,
                                              ._allBar = bar.all,
                                              ._fillBar = bar.fill,
                                              ._throwedEnvelope = playerTile,
                                              ._ddkajiTimer = BuildCount(root),
                                              ._landedTurn = LandedTurn});
    // Once the aim is done the goal is known, and the ribbon makes way for the count on the board, which the camera
    // brings down into view as it pulls back.
    envelope.StageCompleted.Add(&root, [&goal](int, Vec3) {
        Tween::Scale(goal, 0.01f, GoalAwaySeconds).Ease(Ease::InBack).OnComplete([&goal] { goal.SetActive(false); });
    });
    // A tap answers at once: the crosshair or the bar gives a little squash.
    envelope.Pumped.Add(&root, [&crosshair] { Art::Squash(crosshair, 0.25f); });
    throwBar.Pumped.Add(&root, [&goal = bar.all.GetChild("Goal"), &arm = thrower.Object().GetChild("Body/Torso/ArmR")] {
        Art::Squash(goal, 0.2f);
        Art::Squash(arm, 0.06f);
    });

    auto& rules = root.Add<DdakjiRules>({._inputManager = touch,
                                         ._envelope = envelope,
                                         ._throwBar = throwBar,
                                         ._cameraMovement = cameraMovement,
                                         ._tapController = BuildTapHint(canvas)},
                                        {._winSeconds = WinDelay, ._lossSeconds = LossDelay});
    return root.Add<DdakjiMiniGameManager>(
        {._rules = rules},
        {.camera = camera,
         .canvas = canvas,
         .render = OpenAirLight(root, {.skyHeight = 0.45f, .shadowReach = 18, .fogFrom = 30, .fogTo = 80}),
         .hideRestartButton = true});
}

}  // namespace
}  // namespace Ddakji

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::Ddakji>() {
    return {.LevelCount = 1, .Build = Ddakji::BuildGame};
}
