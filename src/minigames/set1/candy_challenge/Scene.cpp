#include "minigames/common/CameraFollower.h"
#include "minigames/set1/candy_challenge/Candy.h"
#include "minigames/set1/candy_challenge/Levels.h"
#include "minigames/set1/candy_challenge/Manager.h"
#include "minigames/set1/candy_challenge/Shop.h"

namespace CandyChallenge {
namespace {

using namespace Palette;

const Vec3 CameraSpot{0, 4.4f, -2.05f};
const Vec3 CameraAim{0, 0, -0.35f};
constexpr float MarkerHeight = 7.7f;  // Of the needle rig, whose origin lies this far under the candy's top.
constexpr float TipClearance = 0.03f;
constexpr float LiftScale = 1.0f / 60;  // The rig lifts the needle 30 of its units: half a unit.
constexpr float RestHeight = 0.2f;      // Of the needle's pivot, which bobs up to 0.25 as it scratches.
constexpr int BarSegments = 7;
constexpr float BarRadius = 0.6f;
constexpr float BarSpread = 63;  // Degrees either side of the middle.
constexpr float BarScale = BalanceBarBehaviour::ShownScale;

const Color BarRed = Palette::Red;
const Color BarOrange = Color::Hex(0xFF9436);
const Color BarYellow = Palette::Sun;
const Color BarLightGreen = Color::Hex(0x9BE05A);
const Color BarDarkGreen = Palette::Green;

/// From kind to hard: the ends are always red, and the middle is green only in the first ones.
const std::vector<std::vector<Color>> Gradients = {
    {BarRed, BarYellow, BarLightGreen, BarDarkGreen},
    {BarRed, BarOrange, BarYellow, BarLightGreen},
    {BarRed, BarRed, BarOrange, BarLightGreen},
    {BarRed, BarRed, BarOrange, BarYellow},
};

TexturePtr RingPicture() {
    return Sketch::Shared("NeedleMarker", 128, [](Sketch& sketch) {
        sketch.Fill(Figure::Circle({}, 0.95f) - Figure::Circle({}, 0.62f), White, 0.06f)
            .Fill(Figure::Circle({}, 0.16f), White, 0.05f);
    });
}

Emitter& BuildCrumbs(SceneObject& tip) {
    ParticleRules rules{.burst = 7,
                        .spread = 70,
                        .life = {0.25f, 0.5f},
                        .speed = {0.4f, 0.9f},
                        .size = {0.025f, 0.05f},
                        .spin = {-300, 300},
                        .gravity = {0, -4, 0},
                        .colors = {CandyPaint::Toffee, CandyPaint::Dash}};
    return tip.AddChild("Crumbs").Add<Emitter>(rules, Art::Box{Vec3{1}, 0.2f}, 0.1f);
}

ProximityPainter& AddBrush(SceneObject& tip, std::string name, Candy& candy, Brush brush) {
    auto& painter = tip.AddChild(std::move(name))
                        .Add<ProximityPainter>({.paintables = {candy.paintable}, .brush = brush, .reach = 0.2f});
    painter.SetEnabled(false);
    return painter;
}

/// A long pin with a round head, standing on its tip.
void BuildNeedleLook(SceneObject& needle) {
    const Material steel = Material{Lighter(Palette::Sky, 0.6f)}.Gloss(1);
    Art::Add(needle, Art::Cone{0.022f, 0.09f}, steel, {{0, 0.09f, 0}, {180, 0, 0}});
    Art::Add(needle, Art::Cylinder{0.022f, 1.1f, 0.01f}, steel, {{0, 0.64f, 0}});
    Art::Add(needle, Art::Ring{0.03f, 0.012f}, Material{Brass}, {{0, 1.16f, 0}});
    Art::Add(needle, Art::Ball{0.1f}, Material{Coral, Pattern::Swirl(Lighter(Coral, 0.4f), 0.05f, 2)}.Gloss(0.9f),
             {{0, 1.27f, 0}});
}

PinController& BuildNeedle(SceneObject& level, Candy& candy, CandyChallengeInputManager& input, Image& warning,
                           const Camera& camera) {
    // The rig turns half round, so that its -x is the screen's right and its -z the screen's top.
    SceneObject& rig = level.AddChild("Pin", {{0, CandyTop - MarkerHeight, 0}, {0, 180, 0}});
    const Vec2 start = candy.outline.front();
    const Vec3 startLocal{-start.x, RestHeight, -start.y};

    SceneObject& body = rig.AddChild("Needle", {startLocal});
    SceneObject& lift = body.AddChild("Lift", {{0, MarkerHeight - RestHeight + TipClearance, 0}, {}, LiftScale});
    SceneObject& pinParent = lift.AddChild("Holder", {{0, 30, 0}});
    SceneObject& needle = pinParent.AddChild("Pin", {.scale = 1 / LiftScale});
    BuildNeedleLook(needle);
    SceneObject& target = rig.AddChild("Target", {startLocal});

    Image& marker = Art::AddSprite(rig, "Marker", RingPicture(), Vec2{0.2f},
                                   {{startLocal.x, MarkerHeight + 0.004f, startLocal.z}, {90, 0, 0}});
    marker.color = {1, 1, 1, 0.59f};

    SceneObject& tip = needle.AddChild("Tip");
    Painters painters{
        ._hitNearbyDash = {},
        ._hitNearbyBlack =
            AddBrush(tip, "Scratch", candy, {.radius = 0.06f, .color = CandyPaint::Scratch, .softness = 0.3f}),
        ._hitNearbyNormal = AddBrush(tip, "Scuff", candy,
                                     {.radius = 0.03f, .color = CandyPaint::Scuff, .opacity = 0.55f, .softness = 0.7f}),
    };
    painters._hitNearbyDash =
        AddBrush(tip, "Dashes", candy, {.radius = 0.012f, .color = CandyPaint::Dash, .dash = 0.035f, .gap = 0.035f});
    auto& pin = tip.Add<PinBehaviour>({._painters = painters,
                                       ._layerMask = OutlineLayer,
                                       ._outLayerMask = CandyLayer,
                                       ._targetSprite = marker,
                                       ._warningImage = warning,
                                       ._fullPiece = candy.fullCandy,
                                       ._thresholdChange = 0.006f});

    // One pixel of finger travel moves the needle as far as one pixel on the candy, so it feels held.
    const float pixels =
        Distance(Vec2{camera.WorldToScreen({-0.5f, CandyTop, 0})}, Vec2{camera.WorldToScreen({0.5f, CandyTop, 0})});
    return rig.Add<PinController>({.PinBehaviour = pin,
                                   ._inputManager = input,
                                   ._particleSystem = BuildCrumbs(tip),
                                   ._needleBody = body,
                                   ._pinParent = pinParent,
                                   ._targetWithoutLerp = target,
                                   ._targetSprite = marker.Object(),
                                   ._stepSize = 1 / pixels,
                                   .threshold = 0.12f,
                                   ._markerHeight = MarkerHeight + 0.004f});
}

/// The glove that breaks the pieces off: a palm, four fingers and a thumb, and a rolled cuff.
HandBehaviour& BuildGlove(SceneObject& level, const Candy& candy) {
    SceneObject& glove = level.AddChild("Glove", {{2.6f, 0.9f, -1.2f}, {0, -60, 0}, 0.75f});
    SceneObject& wrist = glove.AddChild("Wrist");
    const Material cloth = Material{White}.Gloss(0.3f);
    Art::Add(wrist, Art::Box{{0.34f, 0.11f, 0.36f}, 0.05f}, cloth, {{0, 0.12f, 0.28f}});
    for (int i = 0; i < 4; ++i) {
        const float x = -0.12f + 0.08f * float(i);
        Art::Add(wrist, Art::Capsule{0.04f, 0.26f - 0.02f * float(std::abs(i - 1))}, cloth,
                 {{x, 0.06f, 0.52f}, {70, 0, 0}});
    }
    Art::Add(wrist, Art::Capsule{0.045f, 0.22f}, cloth, {{-0.2f, 0.08f, 0.36f}, {60, 0, 40}});
    Art::Add(wrist, Art::Cylinder{0.17f, 0.16f, 0.06f},
             Material{Cream, Pattern::Stripes(Lighter(Palette::Sky, 0.3f), 0.03f, Axis::Up)},
             {{0, 0.15f, 0.02f}, {90, 0, 0}});
    SceneObject& grip = wrist.AddChild("Grip", {{0, -0.02f, 0.5f}});

    auto& animator = glove.Add<Animator>();
    animator.StartIn("Idle", Clip{}.On("Wrist").Y(Curve::Swing(0, 0.04f, 1.4f)).Loop())
        .OnTrigger("Idle", Clip{}.On("Wrist").Y(Curve::Swing(0, 0.04f, 1.4f)).Loop(), {.fade = 0.2f})
        .OnTrigger("Break",
                   Clip{}
                       .On("Wrist")
                       .Pitch({{0, 0}, {0.12f, -28}, {0.3f, -40}})
                       .Roll({{0, 0}, {0.1f, 12}, {0.3f, -6}})
                       .Y({{0, 0}, {0.3f, 0.5f}})
                       .Z({{0, 0}, {0.1f, -0.3f}, {0.3f, -2.2f}}),
                   {.fade = 0.05f});

    std::vector<Ref<SceneObject>> targets;
    SceneObject& poses = level.AddChild("GloveTargets");
    for (const auto& piece : candy.pieces) {
        const Vec3 at = piece->Object().Position();
        const float yaw = YawOf(Flat(at));
        targets.emplace_back(poses.AddChild("Target", {at + Vec3{0, 0.06f, 0} - Heading(yaw) * 0.5f, {0, yaw, 0}}));
    }
    return glove.Add<HandBehaviour>({._targetPositions = targets, ._animator = animator, ._armature = grip});
}

Model& BuildSegment(SceneObject& bar, int index, std::vector<Ref<BarPieceBehaviour>>& pieces) {
    const float step = 2 * BarSpread / BarSegments;
    const float angle = -BarSpread + step * (float(index) + 0.5f);
    const float radius = BarRadius / BarScale;
    const Vec2 at = OnCircle(angle - 90) * radius;
    SceneObject& segment = bar.AddChild("Segment", {{at.x, at.y, 0}, {0, 0, angle}});
    const Vec3 size{Radians(step) * radius * 0.94f, 0.2f / BarScale, 0.08f / BarScale};
    Model& model = Art::Add(segment, "Face", Art::Box{size, 0.3f}, Material{White}.Gloss(0.8f).NoShadow());
    segment.Add<Collider>({.volume = Volume::Box({size.x * 0.6f, size.y, size.z}), .trigger = true});

    Image& mark =
        Art::AddSprite(segment, "Mark", Art::Icons::Cross(), Vec2{0.11f / BarScale}, {{0, 0, -size.z * 0.6f}});
    const auto show = [&mark](Color color) {
        const bool bad = color == BarRed, good = color == BarDarkGreen || color == BarLightGreen;
        mark.Object().SetActive(bad || good);
        mark.picture = bad ? Art::Icons::Cross() : color == BarDarkGreen ? Art::Icons::Star() : Art::Icons::Tick();
        mark.color = Palette::White;
    };
    pieces.emplace_back(segment.Add<BarPieceBehaviour>({._model = model, ._showMark = show}));
    return model;
}

/// The swinging bar and its fixed arrow, held in front of the camera.
BalanceBarController& BuildBalanceBar(Camera& camera, CandyChallengeInputManager& input, const CandyLevel& level,
                                      PredefineBalanceColors& colours) {
    SceneObject& root = camera.Object().AddChild("BalanceBar", {{0, 0.02f, 3.3f}});
    Art::Add(root, Art::Ball{0.07f}, Material{Brass}.Gloss(0.9f).NoShadow(), {{0, 0, 0}});
    SceneObject& pivot = root.AddChild("Pendulum");
    pivot.Add<Body>({.kinematic = true});
    Art::Add(pivot, Art::Capsule{0.018f, BarRadius - 0.1f}, Material{Plum}.NoShadow(),
             {{0, -(BarRadius - 0.1f) / 2, 0.02f}});
    SceneObject& bar = pivot.AddChild("Bar", {.scale = 0});
    std::vector<Ref<BarPieceBehaviour>> pieces;
    for (int i = 0; i < BarSegments; ++i) BuildSegment(bar, i, pieces);

    SceneObject& arrow = root.AddChild("Arrow", {{0, -BarRadius - 0.19f, -0.02f}});
    Art::Add(arrow, Art::Cone{0.08f, 0.14f}, Material{Ink}.NoShadow(), {});
    Art::Add(arrow, Art::Box{{0.035f, 0.34f, 0.02f}, 0.01f}, Material{White}.Glow(0.5f).NoShadow(),
             {{0, 0.19f, -0.06f}});
    arrow.Add<Body>({.kinematic = true});
    arrow.Add<Collider>({.volume = Volume::Box({0.01f, 0.3f, 0.3f}), .centre = {0, 0.19f, 0}, .trigger = true});
    auto& indicator = arrow.Add<ArrowIndicator>({._predefineBalanceColors = colours});

    auto& swing = root.Add<BalanceBarBehaviour>({._pivot = pivot, ._bar = bar, ._speedFactor = level.speedFactor});
    auto& colourizer = root.Add<BarPowerColorizer>({._barPieces = pieces, ._gradients = Gradients});
    colourizer.SetIndex(level.easiestColours);
    // Painted as the first colouring will paint it, so that it never shows blank.
    const auto& keys = Gradients[std::size_t(level.easiestColours)];
    for (int i = 0; i < BarSegments; ++i) {
        pieces[std::size_t(i)]->SetColor(keys[std::size_t(std::min(i, BarSegments - 1 - i))]);
    }
    auto& controller = root.Add<BalanceBarController>(
        {._inputManager = input, ._arrowIndicator = indicator, .BalanceBarBehaviour = swing});
    root.SetActive(false);
    return controller;
}

/// The word that says why, with a puff of crumbs from the candy as it cracks.
Animator& BuildFailedText(Canvas& canvas, SceneObject& level, const SceneObject& tip) {
    SceneObject& text = AddRect(canvas.Object(), "FailedText", {Anchor::Centre, {0, 260}, {720, 170}});
    Art::AddRibbon(text, "Ribbon", "Cracked!", Coral, {Anchor::Centre, {}, {720, 170}});
    auto& animator = text.Add<Animator>();
    const auto puff = [&level, &tip, done = false](float now) mutable {
        if (done || now < 0.5f) return;
        done = true;
        Art::PlayEffect(level, Art::Effect::Puff, tip.Position(), 0.9f);
    };
    animator.StartIn("Hidden", Clip{}.On("Ribbon").Active(0))
        .OnTrigger("Fail",
                   Clip{}
                       .Drive({{0, 0}, {0.05f, 1}}, puff)
                       .On("Ribbon")
                       .Active(1)
                       .Scale({{0, 0.3f}, {0.18f, 1.15f}, {0.34f, 1}}),
                   {.fade = 0, .final = true});
    return animator;
}

Image& BuildWarning(Canvas& canvas) {
    const TexturePtr glow = Sketch::Shared("CandyEdgeGlow", 128, [](Sketch& sketch) {
        sketch.Fill(Figure::Box({}, Vec2{4}) - Figure::Box({}, {1.8f, 1.88f}, 0.3f), White, 0.45f);
    });
    return Art::AddImage(canvas.Object(), "Warning", glow, Place::Fill(), Palette::Red.WithAlpha(0));
}

Animator& BuildContainer(SceneObject& level, SceneObject& stageHint) {
    SceneObject& container = level.AddChild("Container");
    auto& animator = container.Add<Animator>();
    const Clip rise = Clip{}
                          .On("Candy")
                          .Y({{0, 0}, {0.8f, 0.22f}})
                          .Pitch({{0, 0}, {0.8f, -14}})
                          .On("Candy/FullCandy")
                          .Active({{0, 1}, {0.05f, 0}})
                          .Drive({{0, 0}, {1, 1}}, [&stageHint](float shown) { stageHint.SetActive(shown > 0.5f); });
    animator.StartIn("Tracing", {}).OnTrigger("Second_Stage", rise, {.fade = 0, .final = true});
    return animator;
}

struct RevealSetup {
    std::function<bool()> _done;
    Ref<SceneObject> _shape;
    Ref<Emitter> _confetti;
    std::vector<Ref<SceneObject>> _hidden;  ///< What the stage needed and the moment does not.
};

/// The moment of the win: once the last piece is off, the shape jumps for joy in a burst of paper.
class Reveal final : public ComponentWith<RevealSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnFrame() override {
        if (_shown || !_done()) return;
        _shown = true;
        _confetti->Play();
        for (const auto& object : _hidden) object->SetActive(false);
        Tween::MoveLocalY(*_shape, 0.35f, 0.22f).Ease(Ease::OutQuad).PingPong(1);
        Tween::TurnLocal(*_shape, Axis::Up, 360, 0.5f).Ease(Ease::InOutCubic);
    }

    bool _shown = false;
};

CandyChallengeGameplayManager& BuildLevel(SceneObject& root, const CandyLevel& level) {
    SceneObject& object = root.AddChild("Level");
    BuildShop(object);
    Canvas& canvas = AddGameCanvas(object);
    auto& input = AddTouchSurface(canvas).Add<CandyChallengeInputManager>();
    SceneObject& hint = AddHint(canvas, "Drag to trace the shape");
    input.OnSelected.Add(&hint, [&hint] { hint.SetActive(false); });
    SceneObject& stageHint = AddHint(canvas, "Tap when the arrow is on green", "BreakHint");
    stageHint.SetActive(false);
    Image& warning = BuildWarning(canvas);

    SceneObject& cameraRig = object.AddChild("CameraRig");
    Camera& camera = AddGameCamera(cameraRig, CameraSpot, CameraAim, 48);
    camera.nearClip = 0.3f;
    auto& cameraAnimator = camera.Object().Add<Animator>();
    cameraAnimator.StartIn("Tracing", {})
        .OnTrigger("Second_Stage",
                   Clip{}.Y({{0, 0}, {0.9f, 1.1f}}).Z({{0, 0}, {0.9f, -0.25f}}).Pitch({{0, 0}, {0.9f, 1}}),
                   {.fade = 0, .final = true});

    Animator& containerAnimator = BuildContainer(object, stageHint);
    Candy candy = BuildCandy(containerAnimator.Object(), level, {});
    cameraRig.Add<CameraFollower>(
        {.TargetToFollow = containerAnimator.Object(), .FollowOffset = {0, 0, 0}, ._axes = FollowAxes::DepthOnly()});
    stageHint.SetActive(false);

    auto& colours = object.Add<PredefineBalanceColors>({.Red = BarRed,
                                                        .Orange = BarOrange,
                                                        .Yellow = BarYellow,
                                                        .LightGreen = BarLightGreen,
                                                        .DarkGreen = BarDarkGreen});
    PinController& needle = BuildNeedle(object, candy, input, warning, camera);
    SceneObject& progress = object.AddChild("Progress");
    auto& watch = progress.Add<ChangeCounterBehaviour>(
        {.Counter = candy.counter, .PaintValue = level.traced * float(candy.grooveTexels)});
    BalanceBarController& bar = BuildBalanceBar(camera, input, level, colours);

    auto& gameplay = object.Add<CandyChallengeGameplayManager>(
        {.Camera = camera,
         .Canvas = canvas,
         ._pinStage =
             {.Controller = needle, .Counter = watch, .Pin = needle.Object(), .PaintableList = {candy.paintable}},
         ._crackStage = {.CandyPieceBehaviours = candy.pieces,
                         .BarPowerColorizer = bar.Object().Get<BarPowerColorizer>(),
                         .BalanceBarController = bar,
                         ._arrowIndicator = bar.Object().FindInChildren<ArrowIndicator>(Search::All),
                         ._handBehaviour = BuildGlove(object, candy),
                         ._fullCandy = candy.fullCandy,
                         ._cameraAnimator = cameraAnimator,
                         ._candyContainerAnimator = containerAnimator,
                         ._failedTextAnimator = BuildFailedText(canvas, object, needle.PinBehaviour->Object()),
                         ._owner = object}});
    const auto allOff = [played = Ref<CandyChallengeGameplayManager>{gameplay}] {
        const CrackStage& crack = played->GetCrackStage();
        return !crack._failed && crack._index == int(crack.CandyPieceBehaviours.size());
    };
    object.Add<Reveal>({._done = allOff,
                        ._shape = candy.root->GetChild("Shape"),
                        ._confetti = Art::AddEffect(object, Art::Effect::Confetti, {{0, 0.1f, 0}, {}, 0.55f}),
                        ._hidden = {bar.Object(), canvas.Object().GetChild("BreakHint")}});
    return gameplay;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("CandyChallenge");
    return root.Add<Manager>({._levelList = TemplatesFor(Candies, BuildLevel)},
                             {.gameType = MiniGameTypes::CandyChallenge,
                              .render = {.sky = Engine::Sky{.height = 0.3f},
                                         .sun = Art::AddSun(root),
                                         .shadowDistance = 14,
                                         .fog = {.enabled = true, .start = 14, .end = 60}}});
}

}  // namespace
}  // namespace CandyChallenge

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::CandyChallenge>() {
    using namespace CandyChallenge;
    return {MiniGameTypes::CandyChallenge, std::size(Candies), BuildGame};
}
