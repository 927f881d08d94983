#include "minigames/set1/candy_challenge/Rigs.h"

namespace CandyChallenge {
namespace {

using namespace Palette;

constexpr float MarkerHeight = 7.7f;  // Of the needle rig, whose origin lies this far under the candy's top.
constexpr float TipClearance = 0.03f;
constexpr float LiftScale = 1.0f / 60;  // The rig lifts the needle 30 of its units: half a unit.
constexpr float RestHeight = 0.2f;      // Of the needle's pivot, which bobs up to 0.25 as it scratches.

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

struct TrailSetup {
    Ref<SceneObject> _leader;
    float _length = 0.1f;
};

/// Follows its leader on a short string, so that what it paints lies in the wake of the leader's own brush.
class Trail final : public ComponentWith<TrailSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnFrame() override {
        const Vec3 leader = _leader->Position(), here = Object().Position();
        const float gap = Distance(leader, here);
        if (gap > _length) Object().SetPosition(leader + (here - leader) * (_length / gap));
    }
};

/// A long pin with a round head, standing on its tip.
void BuildNeedleLook(SceneObject& needle) {
    const Material steel = Material{Lighter(Palette::Sky, 0.6f)}.Gloss(1);
    Art::Add(needle, Art::Cone{0.022f, 0.09f}, steel, {{0, 0.09f, 0}, {180, 0, 0}});
    Art::Add(needle, Art::Cylinder{0.022f, 1.1f, 0.01f}, steel, {{0, 0.64f, 0}});
    Art::Add(needle, Art::Ring{0.03f, 0.012f}, Material{Brass}, {{0, 1.16f, 0}});
    Art::Add(needle, Art::Ball{0.1f}, Material{Coral, Pattern::Swirl(Lighter(Coral, 0.4f), 0.05f, 2)}.Gloss(0.9f),
             {{0, 1.27f, 0}});
}

}  // namespace

PinController& BuildNeedle(SceneObject& level, Candy& candy, CandyChallengeInputManager& input, Image& warning,
                           const Camera& camera, const CandyLevel& row) {
    // The rig turns half round, so that its -x is the screen's right and its -z the screen's top.
    SceneObject& rig = level.AddChild("Pin", {{0, CandyTop - MarkerHeight, 0}, {0, 180, 0}});
    const Vec2 start = candy.outline.front();
    const Vec3 startLocal{-start.x, RestHeight, -start.y};

    SceneObject& body = rig.AddChild("Needle", {startLocal});
    SceneObject& lift = body.AddChild("Lift", {{0, MarkerHeight - RestHeight + TipClearance, 0}, {}, LiftScale});
    SceneObject& pinParent = lift.AddChild("Holder", {{0, 30, 0}});
    SceneObject& needle = pinParent.AddChild("Pin", {.scale = 1 / LiftScale});
    BuildNeedleLook(needle);
    Art::Animate(needle, Clip{}.Y(Curve::Swing(0, 2.5f, 1.8f)).Roll(Curve::Swing(-2, 2, 2.6f)).Loop());
    SceneObject& target = rig.AddChild("Target", {startLocal});

    Image& marker = Art::AddSprite(rig, "Marker", RingPicture(), Vec2{0.2f},
                                   {{startLocal.x, MarkerHeight + 0.004f, startLocal.z}, {90, 0, 0}});
    marker.color = {1, 1, 1, 0.59f};
    Art::Animate(marker.Object(), Clip{}.Scale(Curve::Swing(0.9f, 1.12f, 1.1f)).Loop());

    SceneObject& tip = needle.AddChild("Tip");
    Painters painters{
        ._hitNearbyDash = {},
        ._hitNearbyBlack =
            AddBrush(tip, "Scratch", candy, {.radius = 0.06f, .color = CandyPaint::Scratch, .softness = 0.3f}),
        ._hitNearbyNormal = AddBrush(tip, "Scuff", candy,
                                     {.radius = 0.03f, .color = CandyPaint::Scuff, .opacity = 0.55f, .softness = 0.7f}),
    };
    // The dashes come a little behind the tip, where the dark scratch is already laid, and stitch its middle.
    SceneObject& wake = rig.AddChild("Wake", {{startLocal.x, MarkerHeight + TipClearance, startLocal.z}});
    wake.Add<Trail>({._leader = tip, ._length = 0.085f});
    painters._hitNearbyDash =
        AddBrush(wake, "Dashes", candy,
                 {.radius = 0.014f, .color = CandyPaint::Dash, .opacity = 0.9f, .dash = 0.03f, .gap = 0.028f});
    auto& pin = tip.Add<PinBehaviour>({._painters = painters,
                                       ._layerMask = OutlineLayer,
                                       ._outLayerMask = CandyLayer,
                                       ._targetSprite = marker,
                                       ._warningImage = warning,
                                       ._fullPiece = candy.fullCandy,
                                       ._thresholdChange = Tuning::MovingThreshold});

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
                                   .ControlLerpSensitivity = row.follow,
                                   ._stepSize = 1 / pixels,
                                   .threshold = Tuning::CrumbEvery,
                                   ._markerHeight = MarkerHeight + 0.004f});
}

}  // namespace CandyChallenge
