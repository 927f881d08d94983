/*
 * Builds two props for breaking the candy: a cotton glove with one target pose per candy piece,
 * and a pendulum bar of coloured segments carried by the camera. Each segment adds its behaviour
 * to one shared list, ordered from one end of the bar to the other, which the colourizer receives.
 * The bar hangs from a pivot above a fixed arrow, and both carry trigger volumes. The controller
 * joins input, arrow and swing, and is returned on a rig that is still inactive.
 */
#include "minigames/set1/candy_challenge/Rigs.h"

namespace CandyChallenge {
namespace {

using namespace Palette;

// Gradients list colours from an end to the middle, so seven segments use (7 + 1) / 2 = 4 of them.
// Nine or more segments would need longer gradients, or the first painting would read past their
// end.
constexpr int BarSegments = 7;
constexpr float BarRadius = 0.6f;
constexpr float BarSpread = 63;  // Degrees either side of the middle.
constexpr float BarScale = Tuning::BarShownScale;

/// From kind to hard: the ends are always red, and the middle is green only in the first ones.
const std::vector<std::vector<Color>> Gradients = {
    {BarRed, BarYellow, BarLightGreen, BarDarkGreen},
    {BarRed, BarOrange, BarYellow, BarLightGreen},
    {BarRed, BarRed, BarOrange, BarLightGreen},
    {BarRed, BarRed, BarOrange, BarYellow},
};

// Each segment spans 2 * 63 / 7 = 18 degrees, and the half step centres it: index 0 sits at -54,
// index 3 at 0, index 6 at 54. Lengths are divided by BarScale so that they come out as written
// once the bar has that scale.
Model& BuildSegment(SceneObject& bar, int index, std::vector<Ref<BarPieceBehaviour>>& pieces) {
    const float step = 2 * BarSpread / BarSegments;
    const float angle = -BarSpread + step * (float(index) + 0.5f);
    const float radius = BarRadius / BarScale;
    const Vec2 at = OnCircle(angle - 90) * radius;
    SceneObject& segment = bar.AddChild("Segment", {{at.x, at.y, 0}, {0, 0, angle}});
    const Vec3 size{Radians(step) * radius * 0.94f, 0.2f / BarScale, 0.08f / BarScale};
    Model& model = Art::Add(segment, "Face", Art::Box{size, 0.3f}, Material{White}.Gloss(0.8f).NoShadow());
    // The trigger covers 60% of the face's width, which leaves a gap between neighbouring
    // segments.
    segment.Add<Collider>({.volume = Volume::Box({size.x * 0.6f, size.y, size.z}), .trigger = true});

    Image& mark =
        Art::AddSprite(segment, "Mark", Art::Icons::Cross(), Vec2{0.11f / BarScale}, {{0, 0, -size.z * 0.6f}});
    // This lambda outlives the call. It refers to the Image itself, not to the local name, so the
    // mark must live as long as the piece does. Yellow and orange show no mark.
    const auto show = [&mark](Color color) {
        const bool bad = color == BarRed, good = color == BarDarkGreen || color == BarLightGreen;
        mark.Object().SetActive(bad || good);
        mark.picture = bad ? Art::Icons::Cross() : color == BarDarkGreen ? Art::Icons::Star() : Art::Icons::Tick();
        mark.color = Palette::White;
    };
    pieces.emplace_back(segment.Add<BarPieceBehaviour>({._model = model, ._showMark = show}));
    return model;
}

}  // namespace

namespace {

/// A white cotton glove, fingers forward, on a striped cuff; the grip is where the pieces are held.
SceneObject& BuildGloveModel(SceneObject& wrist) {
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
    return wrist.AddChild("Grip", {{0, -0.02f, 0.5f}});
}

/// It bobs while it waits, and snaps a piece up and away.
Animator& AnimateGlove(SceneObject& glove) {
    auto& animator = glove.Add<Animator>();
    // Clips find the child by the name "Wrist", which must match the one given in BuildGlove. The
    // glove's own transform stays out of these clips.
    animator.StartIn(HandMove::Idle, Clip{}.On("Wrist").Y(Curve::Swing(0, 0.04f, 1.4f)).Loop())
        .OnTrigger(HandMove::Idle, Clip{}.On("Wrist").Y(Curve::Swing(0, 0.04f, 1.4f)).Loop(), {.fade = 0.2f})
        .OnTrigger(HandMove::Break,
                   Clip{}
                       .On("Wrist")
                       .Pitch({{0, 0}, {0.12f, -28}, {0.3f, -40}})
                       .Roll({{0, 0}, {0.1f, 12}, {0.3f, -6}})
                       .Y({{0, 0}, {0.3f, 0.9f}})
                       .Z({{0, 0}, {0.1f, -0.3f}, {0.3f, -4.2f}}),
                   {.fade = 0.05f});
    return animator;
}

/// Where the glove goes for each piece: just outside it, facing the middle of the candy.
std::vector<Ref<SceneObject>> BuildGloveTargets(SceneObject& level, const Candy& candy) {
    std::vector<Ref<SceneObject>> targets;
    SceneObject& poses = level.AddChild("GloveTargets");
    // Target i belongs to piece i, so keep the order of candy.pieces. Positions are read once and
    // do not follow a piece that moves later.
    for (const auto& piece : candy.pieces) {
        const Vec3 at = piece->Object().Position();
        const float yaw = YawOf(Flat(at));
        targets.emplace_back(poses.AddChild("Target", {at + Vec3{0, 0.06f, 0} - Heading(yaw) * 0.5f, {0, yaw, 0}}));
    }
    return targets;
}

}  // namespace

HandBehaviour& BuildGlove(SceneObject& level, const Candy& candy) {
    SceneObject& glove = level.AddChild("Glove", {{2.6f, 0.9f, -1.2f}, {0, -60, 0}, 0.75f});
    SceneObject& grip = BuildGloveModel(glove.AddChild("Wrist"));
    Animator& animator = AnimateGlove(glove);
    return glove.Add<HandBehaviour>(
        {._targetPositions = BuildGloveTargets(level, candy), ._animator = animator, ._armature = grip});
}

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
    // The centre lies at -0.79 + 0.19 = -0.6, on the bar's radius. A width of 0.01 is less than
    // the gap between the segments' triggers at full size, so it meets one at most.
    arrow.Add<Collider>({.volume = Volume::Box({0.01f, 0.3f, 0.3f}), .centre = {0, 0.19f, 0}, .trigger = true});
    auto& indicator = arrow.Add<ArrowIndicator>({._predefineBalanceColors = colours});

    auto& swing = root.Add<BalanceBarBehaviour>({._pivot = pivot, ._bar = bar, ._speedFactor = level.speedFactor});
    auto& colourizer = root.Add<BarPowerColorizer>({._barPieces = pieces, ._gradients = Gradients});
    colourizer.SetIndex(level.easiestColours);
    // Painted as the first colouring will paint it, so that it never shows blank.
    const auto& keys = Gradients[std::size_t(level.easiestColours)];
    // Mirrored from both ends: i = 0 to 6 picks keys 0, 1, 2, 3, 2, 1, 0.
    for (int i = 0; i < BarSegments; ++i) {
        pieces[std::size_t(i)]->SetColor(keys[std::size_t(std::min(i, BarSegments - 1 - i))]);
    }
    auto& controller = root.Add<BalanceBarController>(
        {._inputManager = input, ._arrowIndicator = indicator, .BalanceBarBehaviour = swing});
    root.SetActive(false);
    return controller;
}

}  // namespace CandyChallenge
