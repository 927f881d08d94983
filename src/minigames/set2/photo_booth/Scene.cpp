#include "minigames/common/Stage.h"
#include "minigames/set2/photo_booth/Gameplay.h"
#include "minigames/set2/photo_booth/Tuning.h"

namespace PhotoBooth {
namespace {

using namespace Palette;
using namespace Engine::Shapes;
using namespace Tuning;

/// The layer of what the booth's camera leaves out of the photo: the halos, the places and the stickers.
constexpr Layer Overlay = Layer::FirstFree;
const Vec3 Face{FaceX, FaceY, FaceZ};
const Color Skin = Color::Hex(0xFFD9B8);

/// One part of the face as the level lays it out: where it belongs, where it starts, how big its halo is.
struct PartPlace {
    const char* name;
    Vec2 target;  ///< From the middle of the face.
    Vec2 start;   ///< From the middle of the face.
    float halo;   ///< Across.
};

constexpr PartPlace Parts[] = {
    {"Eyes", {0, 0.5f}, {-2.4f, -3.3f}, 2.2f},
    {"Brows", {0, 1.45f}, {2.4f, -4.4f}, 2.1f},
    {"Nose", {0, -0.35f}, {2.5f, -2.6f}, 1.1f},
    {"Mouth", {0, -1.3f}, {-0.2f, -4.6f}, 2.1f},
};

/// The box the parts may be dragged in, in front of the face, with the sitter's place in its middle: every place
/// lies inside it.
const PositionLimiter Limits{
    .LimitX = true, .LimitY = true, .x = {FaceX + 3.4f, FaceX - 3.4f}, .y = {FaceY + 3.8f, FaceY - 5.2f}};

TexturePtr HaloPicture() {
    return Sketch::Shared("PhotoBoothHalo", 128, [](Sketch& sketch) {
        sketch.Fill(Figure::Circle({}, 0.95f), White.Faded(0.35f), 0.2f)
            .Fill(Figure::Circle({}, 0.95f).Outline(0.06f), White);
    });
}

/// The dashed outline of a part's place, in the part's own shape, so that each part's place is plain to see.
TexturePtr PlacePicture(std::string_view part) {
    return Sketch::Shared("PhotoBoothPlace" + std::string{part}, 128, [part](Sketch& sketch) {
        const auto dashedOval = [&](Vec2 centre, Vec2 radii) {
            for (int i = 0; i < 10; ++i) {
                const float from = Radians(float(i) * 36), to = Radians(float(i) * 36 + 22);
                std::vector<Vec2> dash;
                for (int k = 0; k <= 4; ++k) {
                    const float angle = from + (to - from) * float(k) / 4;
                    dash.push_back(centre + radii * Vec2{std::cos(angle), std::sin(angle)});
                }
                sketch.Fill(Figure::Stroke(dash, 0.07f), White);
            }
        };
        if (part == "Eyes") {
            for (const float x : {-0.5f, 0.5f}) dashedOval({x, 0}, {0.26f, 0.34f});
        } else if (part == "Brows") {
            for (const float x : {-1.0f, 1.0f}) {
                sketch.Fill(Figure::Stroke({{x * 0.25f, -0.05f}, {x * 0.48f, 0.06f}}, 0.07f), White);
                sketch.Fill(Figure::Stroke({{x * 0.6f, 0.1f}, {x * 0.82f, 0.14f}}, 0.07f), White);
            }
        } else if (part == "Nose") {
            dashedOval({}, {0.45f, 0.4f});
        } else {
            for (int i = 0; i < 6; ++i) {
                std::vector<Vec2> dash;
                for (int k = 0; k <= 3; ++k) {
                    const float angle = Radians(200 + 140 * (float(i) + float(k) * 0.2f) / 6);
                    dash.push_back({std::cos(angle) * 0.75f, 0.35f + std::sin(angle) * 0.55f});
                }
                sketch.Fill(Figure::Stroke(dash, 0.07f), White);
            }
        }
    });
}

/// Builds the part's pieces, lying in the plane of the parts, facing the camera.
void BuildPieces(SceneObject& part, std::string_view name) {
    const Material ink = Material{Ink}.Gloss(0.5f);
    if (name == "Eyes") {
        for (const float side : {-1.0f, 1.0f}) {
            SceneObject& eye = part.AddChild(side < 0 ? "EyeL" : "EyeR", {{side * 0.75f, 0, 0}});
            Art::Add(eye, Ball{0.42f}, Material{White}.Gloss(0.9f), {{}, {}, {1, 1.25f, 0.5f}});
            Art::Add(eye, Ball{0.22f}, ink, {{0, -0.05f, -0.18f}, {}, {1, 1.2f, 0.5f}});
            Art::Add(eye, Ball{0.07f}, Material{White}.Glow(0.6f), {{0.07f, 0.06f, -0.3f}});
        }
    } else if (name == "Brows") {
        for (const float side : {-1.0f, 1.0f}) {
            Art::Add(part, Capsule{0.11f, 0.9f}, Material{Darker(Wood, 0.4f)},
                     {{side * 0.8f, 0, 0}, {0, 0, side * 75}});
        }
    } else if (name == "Nose") {
        Art::Add(part, Ball{0.38f}, Material{Lighter(Coral, 0.2f)}.Gloss(0.8f), {{}, {}, {1, 0.85f, 0.8f}});
    } else {
        std::vector<Vec3> smile;
        for (int i = 0; i <= 12; ++i) {
            const float angle = Radians(200 + 140 * float(i) / 12);
            smile.push_back({std::cos(angle) * 1.0f, 0.45f + std::sin(angle) * 0.7f, 0});
        }
        Art::Add(part, Tube{smile, 0.13f}, Material{Darker(Coral, 0.3f)}.Gloss(0.7f));
    }
}

FaceGroupController& BuildPart(SceneObject& booth, const PartPlace& place) {
    SceneObject& target =
        booth.AddChild(std::string{place.name} + "Place", {{FaceX + place.target.x, FaceY + place.target.y, PartsZ}});
    SceneObject& mark =
        Art::AddSprite(target, "Place", PlacePicture(place.name), Vec2{place.halo}, {{0, 0, 0.05f}}).Object();
    mark.Get<Image>().color = Darker(Skin, 0.25f);
    mark.SetLayer(Overlay);

    SceneObject& part = booth.AddChild(place.name, {{FaceX + place.start.x, FaceY + place.start.y, PartsZ}});
    SceneObject& pieces = booth.AddChild(std::string{place.name} + "Pieces", {part.Position()});
    BuildPieces(pieces, place.name);
    Image& halo = Art::AddSprite(part, "Halo", HaloPicture(), Vec2{place.halo}, {{0, 0, 0.4f}});
    halo.Object().SetLayer(Overlay);
    part.Add<Collider>({.volume = Volume::Box({place.halo, place.halo * 0.6f, 0.8f})});
    part.Add<FingerSelectable>();
    part.Add<DragTranslate>();
    return part.Add<FaceGroupController>({._group = part,
                                          ._rigs = {pieces},
                                          ._targetPoint = target,
                                          ._positionLimiter = Limits,
                                          .ErrorRate = SnapDistance,
                                          ._spriteRenderer = halo,
                                          ._placeMark = mark,
                                          ._pickedScale = PickedScale,
                                          ._pickSeconds = PickSeconds,
                                          ._lockSeconds = LockSeconds});
}

/// The sitter: a big toy with a face of nothing but skin and cheeks, waiting for its parts.
void BuildSitter(SceneObject& booth) {
    SceneObject& sitter = booth.AddChild("Sitter", {Face});
    Art::Add(sitter, "Head", Ball{HeadRadius}, Material{Skin}.Gloss(0.35f));
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(sitter, Ball{0.5f}, Material{Lighter(Coral, 0.35f)}.Matte(),
                 {{side * 1.55f, -0.9f, -2.0f}, {}, {1, 0.6f, 0.3f}});
        Art::Add(sitter, Ball{0.55f}, Material{Skin}, {{side * HeadRadius, 0, 0.3f}, {}, {0.5f, 1, 0.8f}});
    }
    // A blue cap, and the yellow coat's shoulders below.
    Art::Add(sitter, Dome{HeadRadius * 1.02f}, Material{Blue}.Gloss(0.6f),
             {{0, 1.1f, 0.4f}, {-12, 0, 0}, {1, 0.7f, 1}});
    Art::Add(sitter, Cylinder{1.5f, 0.25f}, Material{Blue}, {{0, 2.2f, -1.5f}, {-80, 0, 0}, {1, 1, 0.55f}});
    // Far enough back that the parts laid out over it stay in front.
    Art::Add(sitter, Lathe{{{0, -9}, {3.6f, -9}, {3.3f, -4.5f}, {2.4f, -2.8f}, {0, -2.3f}}},
             Material{Palette::Sun}.Gloss(0.5f), {{0, 0, 1.4f}});
    Art::Add(sitter, Ring{1.5f, 0.3f}, Material{Cream}, {{0, -2.5f, 0.6f}});
}

/// The booth round the sitter: a striped curtain behind, curtains drawn back either side, the lamp frame and its sign.
void BuildBooth(SceneObject& booth) {
    const Material curtain = Material{Plum, Pattern::Stripes(Lighter(Plum, 0.2f), 0.5f)}.Gloss(0.2f);
    Art::Add(
        booth, Box{{22, 30, 0.4f}, 0.1f},
        Material{Lighter(Palette::Sky, 0.1f), Pattern::Stripes(Lighter(Palette::Sky, 0.35f), 0.8f)}.Matte().NoShadow(),
        {{FaceX, FaceY, FaceZ + 4}});
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& drape = booth.AddChild("Curtain", {{FaceX + side * 5.6f, FaceY + 1, FaceZ - 3}});
        for (int fold = 0; fold < 4; ++fold) {
            Art::Add(drape, Cylinder{0.55f, 22, 0.2f}, curtain,
                     {{side * 0.9f * float(fold), 0, 0.3f * float(fold % 2)}});
        }
        Art::Add(drape, Ring{1.3f, 0.18f}, Brass, {{side * 1.2f, -3, -0.6f}, {90, 0, 0}});
    }
    // The frame of bulbs over the sitter, and the sign on it.
    Art::AddBulbs(booth, {FaceX - 5.4f, FaceY + 4.75f, FaceZ - 3.7f}, {FaceX + 5.4f, FaceY + 4.75f, FaceZ - 3.7f}, 14,
                  0.1f);
    // Low enough to stay clear of the heads-up line once the camera has come in.
    Art::Add(booth, Box{{11.5f, 1.0f, 0.5f}, 0.2f}, Material{Coral, Pattern::Stripes(Cream, 0.6f)},
             {{FaceX, FaceY + 4.0f, FaceZ - 3.4f}});
    WorldCanvas& sign = AddWorldCanvas(booth, "Sign", {{FaceX, FaceY + 4.0f, FaceZ - 3.7f}}, {700, 110});
    sign.Object().SetLocalScale(0.008f);
    Art::AddTitle(sign.Object(), "Text", "PHOTO", 96);
    // The booth's front below the ledge, down to the floor, and its roof over the sign.
    Art::Add(booth, Box{{17, 14, 0.6f}, 0.15f}, Material{Coral, Pattern::Stripes(Cream, 1.1f)}.NoShadow(),
             {{FaceX, PrintY - 9, PrintZ - 5}});
    Art::Add(booth, Box{{17, 8, 0.6f}, 0.15f}, Material{Plum, Pattern::Stripes(Lighter(Plum, 0.15f), 1.1f)}.NoShadow(),
             {{FaceX, FaceY + 10.1f, FaceZ - 4.5f}});
    // The ledge in front of the sitter, where the print comes to lie.
    Art::Add(booth, Box{{16, 1, 12}, 0.15f}, Art::Timber(Lighter(Wood, 0.05f), 0.25f, 1.1f),
             {{FaceX, PrintY - 1.6f, PrintZ + 1}});
}

/// A print of the photo, hidden in the slot until it is taken; its picture is the photo.
Image& BuildPrint(SceneObject& booth) {
    Image& picture =
        Art::AddSprite(booth, "Photo", nullptr, Vec2{2.4f}, {{PrintX, PrintY + 0.3f, PrintZ + 3.4f}, {50, 0, 0}});
    picture.Object().SetActive(false);
    return picture;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("PhotoBooth");
    SceneObject& booth = root.AddChild("Booth");
    Camera& camera = AddGameCamera(root, {FaceX, FaceY - 1, StartZ}, {FaceX, FaceY - 1.5f, FaceZ}, 50);
    Canvas& canvas = AddGameCanvas(root);

    BuildSitter(booth);
    BuildBooth(booth);
    std::vector<Ref<FaceGroupController>> groups;
    for (const PartPlace& place : Parts) groups.emplace_back(BuildPart(booth, place));

    SceneObject& lens = booth.AddChild("CaptureCamera", {{FaceX, FaceY, FaceZ - 14}});
    Camera& capture = lens.Add<Camera>({.fieldOfView = 28, .target = Texture::Target({384, 384})});
    lens.LookAt(Face);
    Image& print = BuildPrint(booth);
    auto& captureBehaviour =
        lens.Add<CaptureCameraBehaviour>({._photo = print,
                                          ._captureCamera = capture,
                                          ._renderCullingMask = LayerMask::All().Without(Layer::UI).Without(Overlay)});

    // Stickers that float about while the face is put together, and hearts that come out with the photo.
    SceneObject& floating = booth.AddChild("Stickers");
    for (const auto& [at, picture] : {std::pair{Vec3{-4.6f, FaceY + 3.6f, PartsZ}, Art::Icons::Star()},
                                      std::pair{Vec3{4.6f, FaceY + 3.2f, PartsZ}, Art::Icons::Heart()}}) {
        SceneObject& sticker = Art::AddSprite(floating, "Sticker", picture, Vec2{1.1f}, {at}).Object();
        sticker.SetLayer(Overlay);
        Art::Animate(sticker, Clip{}.Y(Curve::Swing(at.y - 0.2f, at.y + 0.2f, 1.8f)).Roll(Curve::Swing(-8, 8, 2.4f)));
    }
    std::vector<Ref<Image>> hearts;
    for (int i = 0; i < 6; ++i) {
        const float angle = Radians(30 + 24 * float(i));
        Image& heart = Art::AddSprite(booth, "Heart", Art::Icons::Heart(), Vec2{0.9f},
                                      {{FaceX + std::cos(angle) * 4.3f * (i % 2 == 0 ? 1.0f : -1.0f),
                                        FaceY + std::sin(angle) * 4.3f, PartsZ - 0.5f}});
        heart.color.a = 0;
        heart.Object().SetLayer(Overlay);
        hearts.emplace_back(heart);
    }
    Image& flash = Art::AddImage(canvas.Object(), "Flash", nullptr, Place::Fill(), White.Faded(0));
    SceneObject& hint = AddHint(canvas, "Drag the eyes, brows, nose and mouth onto the face");
    SceneObject& selector = root.AddChild("Fingers");

    auto& rules = root.Add<PhotoBoothGameplayManager>({._captureCameraBehaviour = captureBehaviour,
                                                       ._selectByFinger = selector.Add<FingerSelector>(),
                                                       ._faceGroupControllers = std::move(groups),
                                                       ._emojiParent = floating,
                                                       ._emojis = std::move(hearts),
                                                       ._photo = print,
                                                       ._flash = flash},
                                                      {._camera = camera, ._canvas = canvas});
    Ref<SceneObject> shownHint{hint};
    rules.Decided.Add(&root, [shownHint](bool) { shownHint->SetActive(false); });
    RenderSettings light = OpenAirLight(root, {.shadowReach = 60});
    return root.Add<PhotoBoothMinigameManager>(
        {._rules = rules}, {.camera = camera, .canvas = canvas, .render = light, .hasFailScreen = true});
}

}  // namespace
}  // namespace PhotoBooth

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::PhotoBooth>() {
    return {.LevelCount = 1, .Build = PhotoBooth::BuildGame};
}
