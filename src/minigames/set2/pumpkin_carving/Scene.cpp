/*
 * Builds the whole game in code: the porch, the pumpkin with its paintable layers, the pen, the
 * knife, the bar, and the two stages wired to them. The outlines in Face are the common source,
 * from which the guides, masks, pen clips, carving limits and paint targets are worked out. Points
 * given in the pumpkin's space are converted to the picture cast on its front for painting, and to
 * the knife's frame for carving. BuildGame calls the builders in the order their results are
 * needed, and the stages take over from there.
 */
#include "minigames/common/Stage.h"
#include "minigames/set2/pumpkin_carving/Gameplay.h"
#include "minigames/set2/pumpkin_carving/Levels.h"
#include "minigames/set2/pumpkin_carving/Tuning.h"

namespace PumpkinCarving {
namespace {

using namespace Palette;
using namespace Tuning;

// A layer for the pumpkin's body, so that the aiming ray of CarverBehaviour, which is masked to
// it, can tell the pumpkin from the porch behind.
inline constexpr Layer PumpkinLayer = Layer(int(Layer::FirstFree));

const Color Skin = Mix(Palette::Sun, Coral, 0.55f);
const Color Rib = Darker(Skin, 0.18f);
// Shared by the carving brush, some of the chips and the bar's filling, so that what is carved and
// what is counted look alike.
const Color Carved = Lighter(Palette::Sun, 0.15f);
const Color Marker = Ink;
const Color Stray = Coral;
constexpr float CameraPitch = 16.5f;

/// The pumpkin's outline, from its foot to its stalk: radius and height, in metres.
const std::vector<Vec2> Profile{{0, -0.36f},   {0.2f, -0.37f}, {0.38f, -0.3f}, {0.45f, -0.12f}, {0.45f, 0.06f},
                                {0.4f, 0.22f}, {0.25f, 0.33f}, {0.09f, 0.36f}, {0, 0.33f}};

/// The pumpkin's radius at a height, as the profile gives it.
float RadiusAt(float y) {
    // Finds the stretch of the profile that spans the height and interpolates along it. At 0.14,
    // between (0.45, 0.06) and (0.4, 0.22), the radius is 0.45 - 0.05 * 0.08 / 0.16 = 0.425.
    for (std::size_t i = 1; i < Profile.size(); ++i) {
        const Vec2 a = Profile[i - 1], b = Profile[i];
        // The product is zero or negative just when y lies between the two heights, and level
        // stretches are passed over because they would divide by zero. The first match wins, which
        // near the top picks the outer wall and not the dip to the stalk: 0.17 at height 0.345,
        // where the dip would give 0.045.
        if ((y - a.y) * (y - b.y) <= 0 && a.y != b.y) return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
    }
    // Heights above or below the profile have no radius.
    return 0;
}

/// Where the face's surface lies, seen from the camera, at a point of the pumpkin's own space.
Vec3 OnFace(Vec2 at) {
    // Solves x² + z² = r² for the root on the camera's side, which is negative z. The left eye's
    // centre, (-0.15, 0.072), has a radius of about 0.446 and so lies at z = -0.42. A point wider
    // than the pumpkin gets depth 0, since the max keeps the square root from a negative number.
    const float r = RadiusAt(at.y);
    return {at.x, at.y, -std::sqrt(std::max(r * r - at.x * at.x, 0.0f))};
}

/// From the pumpkin's space to the picture cast on its face, whose edges are at -1 and 1.
Vec2 InPicture(Vec2 at) { return at / (PictureSize / 2); }

Figure Guide(const Feature& feature) {
    std::vector<Vec2> corners;
    for (const Vec2 p : feature.outline) corners.push_back(InPicture(p));
    return Figure::Polygon(std::move(corners));
}

// Gives each feature's picture a name of its own: "Guide" and 0 make PumpkinGuide0.
std::string Named(const char* what, std::size_t i) { return fmt::format("Pumpkin{}{}", what, i); }

TexturePtr GuidePicture(std::size_t i) {
    return Sketch::Shared(Named("Guide", i), PictureTexels, [i](Sketch& sketch) {
        sketch.Fill(Guide(Face[i]), {1, 1, 1, 1});
    });
}

// A disc over the face with the guide, grown by the margin, cut out of it. Paint in the band
// between the guide's edge and the grown edge therefore shows as stray but does not count against
// the player.
TexturePtr OutsideMask(std::size_t i) {
    return Sketch::Shared(Named("Outside", i), PictureTexels, [i](Sketch& sketch) {
        // InPicture only scales, so it converts lengths as well as points: a length goes in as x
        // and comes out in picture units.
        sketch.Fill(
            Figure::Circle({}, InPicture({FaceRadius, 0}).x) - Guide(Face[i]).Grown(InPicture({OutsideMargin, 0}).x),
            {1, 1, 1, 1});
    });
}

TexturePtr OutsidePaint(std::size_t i) {
    return Sketch::Shared(Named("Stray", i), PictureTexels, [i](Sketch& sketch) {
        // The box reaches past the picture's edges at -1 and 1, so that no border is left bare.
        sketch.Fill(Figure::Box({}, {2.2f, 2.2f}) - Guide(Face[i]), {1, 1, 1, 1});
    });
}

TexturePtr CarvedMask() {
    return Sketch::Shared("PumpkinFeatures", PictureTexels, [](Sketch& sketch) {
        // All the features go into one mask, so the carved count runs over the whole face and
        // never starts afresh for a region. The targets made in Regions add up for that reason.
        for (const Feature& feature : Face) sketch.Fill(Guide(feature), {1, 1, 1, 1});
    });
}

/// The skin of the face: orange with the ribs curving down it as seen from the front.
TexturePtr SkinPicture() {
    return Sketch::Shared("PumpkinSkin", PictureTexels, [](Sketch& sketch) {
        sketch.Fill(Figure::Box({}, {2.2f, 2.2f}), Skin);
        // Six ribs, at a quarter, a half and three quarters of the radius on either side, with
        // none down the middle. Since x follows the radius, they draw together towards the top and
        // the foot: the first stands at 0.1125 where the radius is 0.45.
        for (int k = -3; k <= 3; ++k) {
            if (k == 0) continue;
            std::vector<Vec2> rib;
            for (float y = -0.34f; y <= 0.32f; y += 0.04f) {
                const float r = RadiusAt(y);
                rib.push_back(InPicture({float(k) / 4.0f * r, y}));
            }
            sketch.Fill(Figure::Stroke(rib, 0.025f), Rib, 0.03f);
        }
    });
}

// Counts the texels at least half opaque, which leaves out the fainter part of a soft edge. Both
// the tracing's pass mark and the carving's targets are shares of this count, so they follow the
// picture's resolution.
int OpaqueTexels(const TexturePtr& picture) {
    return int(std::ranges::count_if(picture->Texels(), [](const Texel& t) { return t.a >= 128; }));
}

struct Pumpkin {
    Ref<Model> body;
    Ref<PaintableTexture> carved;
    Ref<ChangeCounter> carvedCount;
    Ref<SceneObject> drawSection;
    Ref<PaintableTexture> inside;
    Ref<PaintableTexture> outside;
};

/// A shell over the face, a hair larger than the pumpkin, that shows one painted picture.
void AddShell(SceneObject& parent, std::string name, const Shape& shape, const TexturePtr& picture, float grow) {
    // The material itself is transparent, so only the painted picture is seen. Each shell needs
    // its own growth, or two surfaces would lie at the same depth and flicker: at a radius of 0.45
    // m, 0.006 lifts the stray paint by 2.7 mm and 0.012 lifts the guide by 5.4 mm, above it.
    Art::Add(parent, std::move(name), shape,
             Material{Color{1, 1, 1, 0}, Pattern::Picture(picture, Vec2{PictureSize}, Pattern::Side::Back)}
                 .Gloss(0.4f)
                 .NoShadow(),
             {{}, {}, Factors{1 + grow}});
}

Pumpkin BuildPumpkin(SceneObject& root) {
    Pumpkin pumpkin;
    SceneObject& holder = root.AddChild("Pumpkin", {PumpkinAt});
    const Shape shape = Art::Lathe{Profile, true};
    SceneObject& body = holder.AddChild("Body");
    auto& carved =
        body.Add<PaintableTexture>({.size = Texture::Size{PictureTexels}, .base = SkinPicture(), .curved = true});
    pumpkin.body = body.Add<Model>(
        shape,
        Material{Skin, Pattern::Picture(carved.GetTexture(), Vec2{PictureSize}, Pattern::Side::Back)}.Gloss(0.7f));
    body.SetLayer(PumpkinLayer);
    // Made from the same shape as the model, this is what the aiming ray hits.
    body.Add<Collider>({.volume = Volume::Hull(shape)});
    pumpkin.carved = carved;
    auto& count = body.Add<ChangeCounter>({.paintable = carved, .mask = CarvedMask(), .threshold = 0.12f});
    // Off during the tracing, while the pen inks this very texture. CarvingStage::Initialize
    // switches it on after taking the inked face as its reference.
    count.SetEnabled(false);
    pumpkin.carvedCount = count;

    SceneObject& stalk = holder.AddChild("Stalk", {{0.01f, 0.33f, 0.02f}, {0, 0, -8}});
    Art::Add(stalk, Art::Cylinder{0.045f, 0.16f, 0.02f}, Material{Darker(Grass, 0.35f)}.Matte(), {{0, 0.07f, 0}});
    Art::Add(stalk, Art::Ball{0.05f}, Material{Darker(Grass, 0.4f)}.Matte(), {{0, 0.15f, 0}});
    Art::Add(holder, Art::Ball{0.12f}, Material{Grass}.Matte(),
             {{-0.13f, 0.33f, 0.06f}, {0, 30, 20}, {1.2f, 0.15f, 0.7f}});

    SceneObject& section = holder.AddChild("DrawSection");
    pumpkin.drawSection = section;
    // Each layer has its own texture but takes the body as its model, so that strokes land by the
    // pumpkin's surface while the shells below show the result.
    const auto paint = [&](std::string name, TexturePtr base) -> PaintableTexture& {
        return section.AddChild(std::move(name))
            .Add<PaintableTexture>(
                {.size = Texture::Size{PictureTexels}, .base = std::move(base), .model = pumpkin.body, .curved = true});
    };
    // The stray layer starts without a picture; the inside one starts as the first guide, and
    // ChangeTexture swaps in the later ones.
    PaintableTexture& outside = paint("OutsidePaint", {});
    PaintableTexture& inside = paint("InsidePaint", GuidePicture(0));
    AddShell(section, "StrayShell", shape, outside.GetTexture(), 0.006f);
    AddShell(section, "GuideShell", shape, inside.GetTexture(), 0.012f);
    pumpkin.inside = inside;
    pumpkin.outside = outside;
    return pumpkin;
}

/// The pen: a cap, a barrel and a felt nib, built small so that it pops up to its full size.
SceneObject& BuildPen(SceneObject& rig) {
    SceneObject& pen = rig.AddChild("Marker");
    SceneObject& body = pen.AddChild("Body", {{}, {-35, 0, 15}});
    // Undoes the scale the pen pops up to: the barrel is built 0.18 / PenScale long, and at
    // PenScale it measures 0.18.
    const float s = 1 / PenScale;
    Art::Add(body, Art::Cone{0.012f * s, 0.03f * s}, Material{Marker}.Gloss(0.6f),
             {{0, 0, 0}, {180, 0, 0}, {1, -1, 1}});
    Art::Add(body, Art::Cylinder{0.02f * s, 0.18f * s, 0.006f * s}, Material{Cream}.Gloss(0.8f), {{0, 0.12f * s, 0}});
    Art::Add(body, Art::Cylinder{0.022f * s, 0.06f * s, 0.008f * s}, Material{Marker}.Gloss(0.8f), {{0, 0.23f * s, 0}});
    SceneObject& nib = pen.AddChild("Nib");
    // The nib carries the painter, so the pen leaves no ink until a drawing's clip switches the
    // nib on.
    nib.SetActive(false);
    return pen;
}

/// The clip that runs the pen's nib round a feature from its first corner, inking it, and then says it is done.
Clip DrawingOf(const Feature& feature, float seconds) {
    std::vector<Vec2> points(feature.outline.begin(), feature.outline.end());
    // The first corner is repeated to close the outline. An eye's three corners become four keys,
    // at 0, 1/3, 2/3 and all of the time, so each side takes equally long whatever its length.
    points.push_back(points.front());
    const float centreDepth = OnFace(feature.centre).z;
    std::vector<Curve::Key> xs, ys, zs;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float t = seconds * float(i) / float(points.size() - 1);
        // The curves hold offsets from the feature's centre, because the rig is placed there and
        // the pen moves within it. The left eye's first corner, (-0.245, 0.025), becomes (-0.095,
        // -0.047) and lies about 0.043 m deeper than the centre.
        const Vec2 p = points[i] - feature.centre;
        xs.push_back({t, p.x});
        ys.push_back({t, p.y});
        zs.push_back({t, OnFace(points[i]).z - centreDepth});
    }
    // The paths must match the names of the objects made in BuildPen. The nib stays on until the
    // outline is closed and goes off 0.01 s later; the cue follows after half of PenPopSeconds,
    // and on it MarkerBehaviour reports the end and puts the pen away.
    return Clip{}
        .On("Marker")
        .X(Curve::Linear(xs))
        .Y(Curve::Linear(ys))
        .Z(Curve::Linear(zs))
        .On("Marker/Nib")
        .Active(Curve::Linear({{0, 1}, {seconds, 1}, {seconds + 0.01f, 0}}))
        .At(seconds + PenPopSeconds * 0.5f);
}

MarkerBehaviour& BuildMarker(SceneObject& stage, PaintableTexture& carved) {
    SceneObject& rig = stage.AddChild("MarkerRig");
    SceneObject& pen = BuildPen(rig);
    // The nib inks the skin's own texture and not the guide layer, so the lines stay on the face
    // when the tracing's pictures are hidden.
    pen.GetChild("Nib").Add<ProximityPainter>(
        {.paintables = {carved}, .brush = {.radius = PenInk, .color = Marker}, .reach = PenReach});
    auto& animator = rig.Add<Animator>();
    // One clip serves both eyes: measured from their centres, their outlines have the same corners
    // in x and y, and the rig moves between them.
    animator.StartIn(MarkerKey::Idle, Clip{})
        .OnTrigger(MarkerKey::Eye, DrawingOf(Face[0], EyeSeconds), {.fade = 0})
        .OnTrigger(MarkerKey::Mouth, DrawingOf(Face[2], MouthSeconds), {.fade = 0});
    std::vector<Vec3> targets;
    // In the order of Face, since the pen steps through the list once for each shape. Each place
    // is 4 mm nearer to the camera than the surface.
    for (const Feature& feature : Face) targets.push_back(PumpkinAt + OnFace(feature.centre) + Vec3{0, 0, -0.004f});
    return rig.Add<MarkerBehaviour>({.Animator = animator, ._marker = pen, ._targetPositions = std::move(targets)});
}

MarkerStage& BuildTracing(SceneObject& root, const Pumpkin& pumpkin, Camera& camera) {
    SceneObject& stage = root.AddChild("Tracing");
    std::deque<PooledPaintableConstraints> guides;
    for (std::size_t i = 0; i < Face.size(); ++i) {
        const TexturePtr guide = GuidePicture(i);
        // The pass mark is a share of the guide's own area, so a large mouth asks for more paint
        // than an eye: at a share of 0.8, 10,000 opaque texels would ask for 8,000.
        guides.push_back({.Texture = guide,
                          .PaintValue = GuidePassShare * float(OpaqueTexels(guide)),
                          .OutsideMask = OutsideMask(i),
                          .OutsidePaint = OutsidePaint(i)});
    }
    SceneObject& inside = stage.AddChild("InsideWatch");
    // The reference is the picture the layer starts with, so the bare guide counts as unchanged
    // and only the finger's paint adds to the count.
    auto& insideCount = inside.Add<ChangeCounter>(
        {.paintable = pumpkin.inside, .reference = guides[0].Texture, .mask = guides[0].Texture, .threshold = 0.12f});
    auto& insideWatch =
        inside.Add<ChangeCounterBehaviour>({.Counter = insideCount, .PaintValue = guides[0].PaintValue});
    SceneObject& outside = stage.AddChild("OutsideWatch");
    auto& outsideCount =
        outside.Add<ChangeCounter>({.paintable = pumpkin.outside, .mask = guides[0].OutsideMask, .threshold = 0.12f});
    auto& outsideWatch = outside.Add<ChangeCounterBehaviour>({.Counter = outsideCount, .PaintValue = OutsideTexels});

    auto& hit = stage.AddChild("Finger").Add<ScreenPainter>(
        {.camera = camera, .paintables = {pumpkin.inside}, .brush = {.radius = FingerBrush, .color = Marker}});
    // Follows the same finger with the same radius as the painter above, but on the other layer
    // and in the stray colour; each layer's mask decides which part of the stroke it takes.
    auto& stray =
        stage.AddChild("StrayFinger")
            .Add<ScreenPainter>(
                {.camera = camera, .paintables = {pumpkin.outside}, .brush = {.radius = FingerBrush, .color = Stray}});
    // DrawSection hangs under the pumpkin and not under this stage, which is why
    // MarkerStage::Dispose has to hide both.
    return stage.Add<MarkerStage>({.Stage = stage,
                                   .DrawSection = pumpkin.drawSection,
                                   ._markerBehaviour = BuildMarker(stage, *pumpkin.carved),
                                   ._insideCounter = insideWatch,
                                   ._outsideCounter = outsideWatch,
                                   ._hitScreen = hit,
                                   ._strayScreen = stray,
                                   ._insidePaintableTexture = pumpkin.inside,
                                   ._outsidePaintableTexture = pumpkin.outside,
                                   ._paintableConstraints = std::move(guides)});
}

TexturePtr RingPicture() {
    return Sketch::Shared("PumpkinAim", 96, [](Sketch& sketch) {
        // Drawn in white, because the ring's colour comes from the image, which CarverBehaviour
        // mixes towards green or red.
        sketch.Fill(Figure::Circle({}, 0.85f).Outline(0.2f), White, 0.04f);
        sketch.Fill(Figure::Circle({}, 0.18f), White, 0.05f);
    });
}

/// The tool's frame before the face, for a region: the last one turns and comes nearer.
Pose FramePose(bool last) {
    Pose pose{PumpkinAt + Vec3{0, 0, FrameZ}, {}, Factors{FrameScale}};
    // CarvingStage::Iterate turns and pushes the real frame by the same two values before the last
    // region. If one side changes alone, the last region's limits no longer fit the mouth.
    if (last) pose.rotation.x += LastRegionPitch, pose.position.z += LastRegionPush;
    return pose;
}

struct Tool {
    // The outer holder, which the stage switches on and off; the inner object named Pivot is the
    // one that tilts.
    Ref<SceneObject> pivot;
    Ref<CarverController> controller;
};

/// The carving knife in its frame: a wooden handle and a blade whose tip carves, over an aiming ring.
Tool BuildTool(SceneObject& root, CandyChallengeInputManager& input, const Pumpkin& pumpkin) {
    SceneObject& holder = root.AddChild("CarverPivot");
    SceneObject& frame = holder.AddChild("Carver", FramePose(false));
    // Target and tool are both children of the frame, so their local positions can be compared
    // directly, and the limits hold for either.
    SceneObject& target = frame.AddChild("Target");
    SceneObject& tool = frame.AddChild("Tool", {{0, 0, ToolRestZ}});
    // The knife tilts about its tip, so that it carves where the aiming ring is, however it leans.
    SceneObject& pivot = tool.AddChild("Pivot", {{0, 0, BladeLength}});
    // The tip is the pivot's origin, and the rest of the knife lies behind it on negative z: first
    // the blade, from 0 back to -BladeLength, then the ring and the handle.
    const float handle = -BladeLength - 0.04f;
    Art::Add(pivot, Art::Capsule{0.07f, 0.44f}, Art::Timber(Wood, 0.1f), {{0, 0, handle - 0.18f}, {90, 0, 0}});
    Art::Add(pivot, Art::Ring{0.076f, 0.024f}, Material{Brass}.Gloss(1), {{0, 0, handle + 0.04f}, {90, 0, 0}});
    Art::Add(pivot, "Blade", Art::Box{{0.1f, 0.024f, BladeLength}, 0.01f}, Material{Cream}.Gloss(1),
             {{0, 0, -BladeLength / 2}});
    SceneObject& tip = pivot.AddChild("Tip");
    auto& carver = tip.Add<ProximityPainter>({.paintables = {pumpkin.carved},
                                              .brush = {.radius = CarveBrush, .color = Carved, .softness = 0.2f},
                                              .reach = CarveReach});
    // Carving waits for a press: CarverController::OnObjectSelected switches this on.
    carver.SetEnabled(false);
    Emitter& chips = tip.AddChild("Chips").Add<Emitter>(ParticleRules{.burst = int(ChipParticles),
                                                                      .spread = 70,
                                                                      .life = {0.3f, 0.6f},
                                                                      .speed = {0.4f, 0.9f},
                                                                      .size = {0.015f, 0.03f},
                                                                      .gravity = {0, -4, 0},
                                                                      .colors = {Skin, Carved, Lighter(Skin, 0.3f)}},
                                                        Art::Box{{1, 1, 1}, 0.2f}, 0.2f);
    // The size is divided by the frame's scale, so the ring measures 0.09 m in the world whatever
    // FrameScale is.
    Image& ring = Art::AddSprite(frame, "Aim", RingPicture(), Vec2{0.09f / FrameScale}, {{0, 0, AimSpriteZ}});
    ring.color = Color{1, 0, 0, 1};
    // Placed on the tilting pivot, so that the ray runs along the knife as it leans and the colour
    // tells where the blade really points.
    pivot.Add<CarverBehaviour>({._layerMask = PumpkinLayer, ._targetSprite = ring});
    auto& controller = frame.Add<CarverController>({._inputManager = input,
                                                    ._carvedParticle = chips,
                                                    ._changeCounter = pumpkin.carvedCount,
                                                    ._hitNearby = carver,
                                                    ._targetSprite = ring.Object(),
                                                    ._tool = tool,
                                                    ._pivot = pivot,
                                                    ._targetWithoutLerp = target,
                                                    .ControlLerpSensitivity = ControlLerpSensitivity,
                                                    ._stepSize = ToolStep});
    holder.SetActive(false);
    return {holder, controller};
}

/// The regions, one a feature: the camera looks at it from close by, and the tool starts at its middle and may
/// roam over it; each bar fills at a share of every feature carved so far.
std::deque<CarvingConstraints> Regions() {
    std::deque<CarvingConstraints> regions;
    // A running total over the features, to match a count that is not reset between regions. With
    // shares of 500, 500 and 1,500 texels the targets are 500, 1,000 and 2,500; without the sum,
    // the second bar would start full.
    int carved = 0;
    for (std::size_t i = 0; i < Face.size(); ++i) {
        const Feature& feature = Face[i];
        const bool last = i + 1 == Face.size();
        const Vec3 world = PumpkinAt + OnFace(feature.centre);
        const Pose pose = FramePose(last);
        // The frame's transform, put together by hand because the regions are worked out before
        // the frame is moved for the last one. Its inverse takes points of the world into the
        // frame, where the tool's limits are kept.
        const Mat4 frame = glm::translate(Mat4{1}, pose.position) * glm::mat4_cast(FromEuler(pose.rotation)) *
                           glm::scale(Mat4{1}, Vec3{pose.scale});
        // Where the blade's tip, stabbed in, would meet a point of the face, in the frame.
        const Vec3 reach{0, 0, ToolPressedZ + BladeLength};
        // Taking off the reach turns the point the tip should touch into the position the tool
        // itself must have, which is what the limits clamp.
        const auto local = [&](Vec2 at) { return Vec3{glm::inverse(frame) * Vec4{PumpkinAt + OnFace(at), 1}} - reach; };
        // Starts beyond any real corner, so that the first one replaces both ends.
        Vec2 low{1e9f}, high{-1e9f};
        for (const Vec2 p : feature.outline) low = glm::min(low, Vec2{local(p)}), high = glm::max(high, Vec2{local(p)});
        const Vec3 middle = local(feature.centre);
        // A brush's width beyond the outline, so that its edges and corners can be carved right out.
        const float edge = CarveBrush / FrameScale;
        carved += int(CarveShare * float(OpaqueTexels(GuidePicture(i))));
        // The mouth is 0.54 m wide against an eye's 0.19 m, so the camera stands farther off for
        // it.
        const float distance = last ? 1.05f : 0.85f;
        const Vec2 offset{0, 0.04f};
        // The camera looks towards positive z, so the distance is taken off. The same offset goes
        // to the follower, which then takes over without a sideways jump.
        regions.push_back({.CameraPosition = {world.x + offset.x, world.y + offset.y, world.z - distance},
                           .CameraRotation = {6, 0, 0},
                           .TargetPosition = {middle.x, middle.y, ToolRestZ},
                           .CarverClampValues = {.xMax = high.x + edge,
                                                 .xMin = low.x - edge,
                                                 .yMax = high.y + edge,
                                                 .yMin = low.y - edge},
                           .TargetCount = carved,
                           .CameraOffset = offset});
    }
    return regions;
}

UIBarManager& BuildBar(Canvas& canvas) {
    SceneObject& ui = AddRect(canvas.Object(), "CarvingUi", Place::Fill());
    const Place barPlace{Anchor::Top, {0, -Art::HudHeight - 60}, {640, 70}};
    Art::AddPlate(ui, "Bar", Lighter(Ink, 0.7f), barPlace);
    // Lies centred on the plate and is slightly smaller, which leaves a rim of 10 at the sides and
    // 9 above and below. It starts empty and fills from the left.
    auto& filler = AddRect(ui, "Fill", {Anchor::Top, {0, -Art::HudHeight - 60}, {620, 52}})
                       .Add<Panel>({.color = Carved, .radius = 30, .fill = {0, Fill::Way::FromLeft}});
    Art::AddText(ui, "Label", "Carve it out", 46, {Anchor::Top, {0, -Art::HudHeight - 130}, {600, 60}});
    // The size is divided by ButtonScale, so that at that scale the button measures 380 by 150.
    Button& next =
        Art::AddButton(ui, "Next", {.text = "Next", .color = Mint},
                       {Anchor::Bottom, {0, Art::BannerHeight + 170}, {380 / ButtonScale, 150 / ButtonScale}});
    next.Object().SetLocalScale(0);
    next.Object().SetActive(false);
    // Disabled as well as inactive, since UIBarManager::Interactable asks for both to be on.
    next.SetEnabled(false);
    ui.SetActive(false);
    return ui.Add<UIBarManager>({.NextButton = next, ._filler = filler});
}

/// A porch at night: planks, a crate under the pumpkin, the house wall with a lit window, and lanterns.
void BuildPorch(SceneObject& root) {
    SceneObject& porch = root.AddChild("Porch");
    // The pumpkin's foot is 0.36 below its centre and the crate is 0.3 high, so the floor lies
    // under both and the crate's top, at floor + 0.3, meets the foot.
    const float floor = PumpkinAt.y - 0.36f - 0.3f;
    Art::Add(porch, Art::Box{{8, 0.1f, 6}, 0}, Art::Timber(Darker(Wood, 0.15f), 0.3f, 0.5f).NoShadow(),
             {{0, floor - 0.05f, 2}});
    Art::Add(porch, Art::Box{{0.9f, 0.3f, 0.8f}, 0.03f}, Art::Timber(Wood, 0.08f, 0.15f), {{0, floor + 0.15f, 0.05f}});
    Art::Add(porch, Art::Box{{8, 4, 0.2f}, 0},
             Material{Darker(Plum, 0.25f), Pattern::Stripes(Darker(Plum, 0.35f), 0.3f)}.Matte().NoShadow(),
             {{0, floor + 2, 2.2f}});
    Art::Add(porch, Art::Box{{1.1f, 0.9f, 0.05f}, 0.03f}, Material{Lighter(Palette::Sun, 0.3f)}.Glow(0.8f).NoShadow(),
             {{-1.2f, floor + 1.4f, 2.08f}});
    Art::Add(porch, Art::Box{{0.06f, 0.9f, 0.06f}, 0}, Material{Darker(Wood, 0.3f)}.NoShadow(),
             {{-1.2f, floor + 1.4f, 2.05f}});
    Art::Add(porch, Art::Box{{1.1f, 0.06f, 0.06f}, 0}, Material{Darker(Wood, 0.3f)}.NoShadow(),
             {{-1.2f, floor + 1.4f, 2.05f}});
    // Each triple is the place across, the depth and the size of one small pumpkin.
    for (const auto& [x, z, size] :
         {std::array{-0.9f, 0.7f, 0.6f}, std::array{1.0f, 0.9f, 0.75f}, std::array{0.75f, -0.1f, 0.4f}}) {
        SceneObject& small = porch.AddChild("SmallPumpkin", {{x, floor + 0.17f * size, z}, {}, Factors{size * 0.5f}});
        Art::Add(small, Art::Lathe{Profile, true}, Material{Skin, Pattern::Wedges(Rib, 8)}.Gloss(0.7f),
                 {{0, 0.36f, 0}});
        Art::Add(small, Art::Cylinder{0.045f, 0.16f, 0.02f}, Material{Darker(Grass, 0.35f)}.Matte(), {{0, 0.75f, 0}});
    }
    Art::AddBulbs(porch, {-2.5f, floor + 2.1f, 1.9f}, {2.5f, floor + 2.1f, 1.9f}, 11, 0.05f);
    for (const float x : {-1.4f, 1.4f}) {
        SceneObject& lantern = porch.AddChild("Lantern", {{x, floor + 0.12f, 1.2f}});
        Art::Add(lantern, Art::Box{{0.18f, 0.24f, 0.18f}, 0.03f}, Material{Lighter(Palette::Sun, 0.35f)}.Glow(0.9f));
        Art::Add(lantern, Art::Cone{0.14f, 0.1f}, Material{Ink}.Gloss(0.6f), {{0, 0.12f, 0}});
        Art::Animate(lantern, Clip{}.Scale(Curve::Swing(1, 1.06f, 1.3f)), x > 0 ? 0.4f : 0);
    }
}

TexturePtr GlowPicture() {
    return Sketch::Shared("PumpkinGlow", 128, [](Sketch& sketch) {
        // Six soft discs with radii from 0.95 down to 0.2 lie over one another, so the glow is
        // strongest in the middle and thins towards the rim.
        for (int i = 0; i < 6; ++i) {
            sketch.Fill(Figure::Circle({}, 0.95f - 0.15f * float(i)), Color{1, 1, 1, 0.18f}, 0.2f);
        }
    });
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("PumpkinCarving");
    // A point one unit ahead of the camera, which turns the finishing angles into a point to look
    // at. The game thus opens with the view it closes with, and CarvingStage records this place as
    // the one to draw back to between regions.
    const Vec3 look = FinishCameraAt + FromEuler(FinishCameraEuler) * Axis::Forward;
    Camera& camera = AddGameCamera(root, FinishCameraAt, look, 50);
    Canvas& canvas = AddGameCanvas(root);
    SceneObject& hint = AddHint(canvas, "Paint over the white shape, inside its edge");
    auto& input = AddTouchSurface(canvas).Add<CandyChallengeInputManager>({._multiTouch = true, ._hint = hint});

    BuildPorch(root);
    const Pumpkin pumpkin = BuildPumpkin(root);
    // Behind the pumpkin as the camera sees it. Its alpha stays 0 until LightUp raises it.
    Image& light = Art::AddSprite(root, "Light", GlowPicture(), Vec2{2.6f}, {PumpkinAt + Vec3{0, 0.02f, 0.4f}});
    light.color = Lighter(Palette::Sun, 0.2f).WithAlpha(0);
    MarkerStage& tracing = BuildTracing(root, pumpkin, camera);

    const Tool tool = BuildTool(root, input, pumpkin);
    // Follows the gliding tool and not its target, so the camera inherits the smoothing. Depth is
    // left out of the axes, or the stabbing would shake the view; and since it does not follow at
    // once, CarvingStage can fly the camera first.
    auto& follower =
        camera.Object().Add<PumpkinCarvingCameraFollower>({.TargetToFollow = tool.controller->Object().GetChild("Tool"),
                                                           .FollowOffset = {0, 0, 0},
                                                           .FollowSpeed = FollowSpeed,
                                                           .FollowMethod = FollowType::Lerp,
                                                           ._axes = {true, true, false},
                                                           ._followAtOnce = false});
    UIBarManager& bar = BuildBar(canvas);
    auto& carving = root.AddChild("Carving").Add<CarvingStage>({._cameraFollower = follower,
                                                                ._uiBarManager = bar,
                                                                ._canvas = bar.Object(),
                                                                ._carverPivot = tool.pivot,
                                                                ._carverController = tool.controller,
                                                                ._camera = camera.Object(),
                                                                ._carvingConstraints = Regions(),
                                                                ._changeCounter = pumpkin.carvedCount,
                                                                ._carved = pumpkin.carved});
    // The rules tie the stages together; nothing runs until Begin initialises the tracing.
    auto& rules = root.Add<PumpkinCarvingGameplayManager>(
        {._markerStage = tracing,
         ._carvingStage = carving,
         ._light = light,
         ._pumpkin = pumpkin.body,
         ._strayed = Art::AddDropInRibbon(canvas.Object(), "Strayed", "Stay inside the line!", Coral,
                                          {Anchor::Top, {0, -Art::HudHeight - 160}, {820, 150}})});

    RenderSettings render = OpenAirLight(root, {.skyHeight = 0.45f, .shadowReach = 8});
    render.sky = Engine::Sky{.zenith = Darker(Plum, 0.35f),
                             .horizon = Darker(Plum, 0.05f),
                             .height = 0.45f,
                             .ambientAbove = {0.62f, 0.55f, 0.78f},
                             .ambientBelow = {0.7f, 0.52f, 0.5f}};
    render.sun->color = {0.36f, 0.28f, 0.2f};
    return root.Add<PumpkinCarvingMinigameManager>(
        {._rules = rules}, {.camera = camera, .canvas = canvas, .render = render, .hideRestartButton = true});
}

}  // namespace
}  // namespace PumpkinCarving

// Stands outside the namespace because a specialisation must be declared in a scope that encloses
// its template.
template <>
MiniGamePrefab PrefabOf<MiniGameTypes::PumpkinCarving>() {
    return {.LevelCount = 1, .Build = PumpkinCarving::BuildGame};
}
