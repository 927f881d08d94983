#include "art/Peg.h"
#include "minigames/common/CameraFollower.h"
#include "minigames/common/Touch.h"
#include "minigames/set1/candy_match/Candies.h"
#include "minigames/set1/candy_match/Levels.h"
#include "minigames/set1/candy_match/Pairs.h"

namespace CandyMatch {
namespace {

using namespace Palette;

constexpr float SpotAcross = 1.55f;  ///< Between the middles of two cases side by side.
constexpr float SpotDeep = 2.0f;     ///< Between the middles of two rows of cases.
constexpr float SlotAcross = 1.12f;
constexpr float SlotDeep = 1.0f;
constexpr float LidDegrees = 96;
constexpr float CandyRise = 0.5f;    ///< Of the candy over its cushion while its case is open.
constexpr float CandyGrowth = 1.3f;  ///< Of the candy while its case is open.
/// The counter's top is at height 0; it runs from the front edge, by the player, to the back, by the shopkeeper.
constexpr float CounterFront = -4.0f;
constexpr float CounterBack = 7.2f;
constexpr float CounterWidth = 14;
const Vec3 BoxPlace{1.8f, 0, 6.0f};
const Vec3 BoxMouth = BoxPlace + Vec3{0, 1.1f, -0.2f};
const Vec3 TrayPlace{0, 0, -1.9f};
const Vec3 CameraPlace{0, 10.6f, -7.2f};
const Vec3 CameraAim{0, 0, 1.8f};

Material Cloth() { return Material{Cream, Pattern::Gingham(Lighter(Coral, 0.25f), 0.45f)}.Matte().NoShadow(); }

/// A row of glass jars of sweets along a shelf.
void BuildJars(SceneObject& shop, float height, float depth, int count, int colours) {
    for (int i = 0; i < count; ++i) {
        const float x = (float(i) - float(count - 1) / 2) * 1.9f;
        const Color sweets = Festive[std::size_t(i + colours) % std::size(Festive)];
        SceneObject& jar = shop.AddChild("Jar", {{x, height, depth}});
        Art::Add(jar, Art::Cylinder{0.5f, 1.3f, 0.14f}, Material{Lighter(Palette::Sky, 0.7f).WithAlpha(0.55f)}.Gloss(1),
                 {{0, 0.65f, 0}});
        Art::Add(jar, Art::Cylinder{0.44f, 0.8f, 0.2f}, Material{sweets, Pattern::Dots(Cream, 0.22f, 0.07f)},
                 {{0, 0.42f, 0}});
        Art::Add(jar, Art::Cylinder{0.46f, 0.18f, 0.05f}, i % 2 ? Coral : Mint, {{0, 1.36f, 0}});
    }
}

/// The counter, with a striped front and a checked runner under the cases.
void BuildCounter(SceneObject& shop) {
    const float depth = CounterBack - CounterFront, middle = (CounterBack + CounterFront) / 2;
    Art::Add(shop, Art::Box{{CounterWidth, 0.5f, depth}, 0.2f}, Art::Timber(Wood, 0.3f, 1.4f), {{0, -0.25f, middle}});
    Art::Add(shop, Art::Box{{CounterWidth - 0.4f, 4, depth - 0.6f}, 0.1f},
             Material{Coral, Pattern::Stripes(Cream, 0.8f)}.Gloss(0.3f), {{0, -2.5f, middle}});
    Art::Add(shop, Art::Box{{CounterWidth + 0.3f, 0.3f, 0.5f}, 0.12f}, Brass, {{0, -0.35f, CounterFront}});
    Art::Add(shop, Art::Sheet{{7.4f, 5.6f}}, Cloth(), {{0, 0.01f, 1.7f}});
}

/// Behind the shopkeeper, a striped wall with two shelves of jars under a scalloped awning.
void BuildShelves(SceneObject& shop) {
    const float wall = CounterBack + 2.6f;
    Art::Add(shop, Art::Box{{30, 20, 0.6f}, 0},
             Material{Cream, Pattern::Stripes(Lighter(Palette::Sky, 0.35f), 0.6f)}.Matte(), {{0, 5, wall + 0.3f}});
    for (const float height : {1.0f, 3.6f}) {
        Art::Add(shop, Art::Box{{16, 0.25f, 1.3f}, 0.06f}, Art::Timber(Darker(Wood, 0.1f)), {{0, height, wall - 0.7f}});
        BuildJars(shop, height + 0.13f, wall - 0.8f, 8, int(height));
    }
    SceneObject& awning = shop.AddChild("Awning", {{0, 6.4f, wall - 0.4f}});
    Art::Add(awning, Art::Box{{17, 1.4f, 0.5f}, 0.1f}, Material{Coral, Pattern::Stripes(Cream, 0.7f)}.Gloss(0.3f));
    Art::AddScallops(awning, {-8.2f, -0.7f, -0.1f}, 1.36f, 13, 0.68f, {1, 0.6f, 0.4f}, Coral, Cream);
}

/// The sweet shop: the counter in front, the shelves behind, and two lollipops by the counter.
void BuildShop(SceneObject& level) {
    SceneObject& shop = level.AddChild("Shop");
    BuildCounter(shop);
    BuildShelves(shop);
    Art::AddLollipop(shop, Coral, {{-5.4f, 0, 5.4f}, {0, 0, 10}, 0.9f});
    Art::AddLollipop(shop, Mint, {{-4.8f, 0, 6.2f}, {0, 0, -6}, 1.0f});
}

/// The lid swings back and the candy rises out of the tin, larger, so that the camera sees it over the cases in
/// front; it sinks back before the lid shuts on it.
Animator& AddCaseAnimator(SceneObject& object) {
    auto& animator = object.Add<Animator>();
    const float swing = AnimSeconds;
    animator.StartIn(CaseKey::Closed, Clip{})
        .OnTrigger(CaseKey::Open,
                   Clip{}
                       .On("Lid")
                       .Pitch({{0, 0}, {swing * 0.7f, LidDegrees + 12}, {swing, LidDegrees}})
                       .On("Base")
                       .ScaleY({{0, 1}, {swing * 0.4f, 0.86f}, {swing, 1}})
                       .On("Seat")
                       .Y({{0, 0}, {swing * 0.4f, 0}, {swing * 0.8f, CandyRise * 1.15f}, {swing, CandyRise}})
                       .Scale({{0, 1}, {swing * 0.4f, 1}, {swing, CandyGrowth}}),
                   {.fade = 0})
        .OnTrigger(CaseKey::Close,
                   Clip{}
                       .On("Lid")
                       .Pitch({{0, LidDegrees}, {swing, 0}})
                       .On("Base")
                       .ScaleY({{0, 1}, {swing * 0.8f, 1}, {swing, 0.88f}, {swing * 1.6f, 1}})
                       .On("Seat")
                       .Y({{0, CandyRise}, {swing * 0.5f, 0}})
                       .Scale({{0, CandyGrowth}, {swing * 0.5f, 1}}),
                   {.fade = 0});
    return animator;
}

/// A round tin on a hinge, with a candy sitting on its cushion.
CandyMatchCandy& BuildCase(SceneObject& parent, Shape shape, SceneObject& hint) {
    SceneObject& object = parent.AddChild("Case", {BoxMouth});
    SceneObject& shell = object.AddChild("Shell");
    const Color tin = Lighter(Plum, 0.15f);
    Art::Add(shell, "Base", Art::Lathe{{{0, 0}, {0.5f, 0}, {0.6f, 0.1f}, {0.62f, 0.3f}, {0, 0.3f}}},
             Material{tin, Pattern::Band(Brass, 0.2f, 0.26f)});
    Art::Add(shell, Art::Cylinder{0.54f, 0.04f, 0.02f}, Material{Cream}.Matte(), {{0, 0.3f, 0}});
    SceneObject& lid = shell.AddChild("Lid", {{0, 0.3f, 0.6f}});
    // The dome stands well clear of the tallest candy, so that no candy shows through a shut lid.
    Art::Add(lid, Art::Dome{0.62f}, Material{tin, Pattern::Dots(Cream, 0.3f, 0.07f)},
             {{0, 0, -0.6f}, {}, {1, 1.05f, 1}});
    Art::Add(lid, Art::Ball{0.11f}, Brass, {{0, 0.66f, -0.6f}});
    Art::Add(lid, Art::Cylinder{0.06f, 0.4f}, Brass, {{0, 0, 0.02f}, {0, 0, 90}});

    SceneObject& seat = shell.AddChild("Seat", {{0, 0.32f, 0}});
    SceneObject& inner = seat.AddChild("Candy");
    AddCandy(inner, shape, {{0, 0.18f, 0}, {38, 0, 0}});

    auto& collider = object.Add<Collider>({.volume = Volume::Sphere(0.68f), .centre = {0, 0.35f, 0}});
    auto& touch = object.Add<Touch>({._hint = hint});
    object.SetActive(false);
    return object.Add<CandyMatchCandy>({._shape = shape,
                                        ._animator = AddCaseAnimator(object),
                                        ._collider = collider,
                                        ._touch = touch,
                                        ._innerCandy = inner});
}

/// The candies that show over the box's rim while a stage is played.
SceneObject& BuildCandiesInBox(SceneObject& box, const std::vector<Shape>& shapes) {
    SceneObject& group = box.AddChild("InBox", {{0, 1.05f, 0}});
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const float x = (float(i) - float(shapes.size() - 1) / 2) * 0.52f;
        AddCandy(group, shapes[i], {{x, 0.1f * float(i % 2), 0}, {20, 0, float(i % 3) * 12 - 12}, 0.8f});
    }
    group.SetActive(false);
    return group;
}

CandyMatchBox& BuildBox(SceneObject& level) {
    SceneObject& box = level.AddChild("Box", {BoxPlace});
    const Material paint = Material{Coral, Pattern::Stripes(Cream, 0.35f)}.Gloss(0.5f);
    Art::Add(box, Art::Box{{3.6f, 1.2f, 1.8f}, 0.14f}, paint, {{0, 0.6f, 0}});
    Art::Add(box, Art::Box{{3.2f, 0.1f, 1.4f}, 0.04f}, Darker(Coral, 0.4f), {{0, 1.16f, 0}});
    // The lid is hinged along the back, turned so that its forward axis runs along the hinge: it opens like a
    // chest's, away from the player, and keeps clear of the screen's top.
    SceneObject& cap = box.AddChild("Cap", {{0, 1.2f, 0.9f}, {0, -90, 0}});
    Art::Add(cap, Art::Box{{1.9f, 0.24f, 3.7f}, 0.1f}, Material{Palette::Sun, Pattern::Stripes(Cream, 0.35f)},
             {{-0.95f, 0.12f, 0}});
    Art::Add(cap, Art::Ring{0.3f, 0.08f}, Coral, {{-0.95f, 0.28f, 0}});
    SceneObject& away = level.AddChild("BoxAway", {BoxPlace + Vec3{11, 0, 0}});
    return box.Add<CandyMatchBox>({._boxCap = cap, ._outTransform = away});
}

/// A box of six sockets in two rows, each with the print of its candy, and the candy that lands there when matched.
std::vector<CandySlots> BuildTray(SceneObject& level) {
    SceneObject& tray = level.AddChild("Tray", {TrayPlace});
    Art::Add(tray, Art::Box{{3 * SlotAcross + 0.4f, 0.3f, 2 * SlotDeep + 0.35f}, 0.14f},
             Art::Timber(Lighter(Wood, 0.1f)), {{0, 0.15f, 0}});
    std::vector<CandySlots> slots;
    for (std::size_t i = 0; i < std::size(Shapes); ++i) {
        const Shape shape = Shapes[i];
        const float across = SlotAcross * (float(i % 3) - 1), deep = SlotDeep * (float(i / 3) - 0.5f);
        SceneObject& socket = tray.AddChild("Socket", {{across, 0.3f, deep}});
        Art::Add(socket, Art::Cylinder{0.47f, 0.1f, 0.04f}, Darker(Wood, 0.25f));
        AddCandyPrint(socket, shape, {{0, 0.06f, 0}, {}, 0.85f});
        SceneObject& slot = socket.AddChild("Slot", {{0, 0.12f, 0}});
        AddCandy(slot, shape, {{0, 0.26f, 0}, {38, 0, 0}}).SetActive(false);
        SceneObject& high = socket.AddChild("HighSpot", {{0, 2.4f, 0.4f}});
        slots.push_back({shape, slot, high});
    }
    return slots;
}

/// A candy that lands fills its socket, with a bounce and a sparkle.
void ShowLanding(SceneObject& slot) {
    slot.Child(0).SetActive(true);
    Art::Squash(*slot.Parent(), 0.3f);
    Art::PlayEffect(slot, Art::Effect::Sparks, slot.ToWorld({0, 0.4f, 0}), 0.5f);
}

std::vector<Ref<SceneObject>> BuildSpots(SceneObject& level, int rows) {
    constexpr float Columns[] = {-0.5f, 0.5f, -1.5f, 1.5f};  // The middle fills first.
    const float back = rows < 3 ? 0.3f : 0;  // Two rows lie a little further in, in the middle of the cloth.
    std::vector<Ref<SceneObject>> spots;
    for (int row = 0; row < rows; ++row) {
        for (const float column : Columns) {
            spots.emplace_back(level.AddChild("Spot", {{column * SpotAcross, 0, SpotDeep * (float(row) + back)}}));
        }
    }
    return spots;
}

/// A hop and a wave of the hand, once, when a candy reaches its socket.
Art::PegMove Pleased() {
    Clip clip;
    clip.On("Body").Y({{0, 0}, {0.15f, 0.22f}, {0.3f, 0}, {0.45f, 0.12f}, {0.6f, 0}});
    clip.On("ArmR").Roll({{0, 0}, {0.15f, 125}, {0.3f, 105}, {0.45f, 125}, {0.6f, 0}});
    return {clip};
}

Art::Peg& BuildKeeper(SceneObject& level) {
    auto& peg = Art::AddPeg(level, "Shopkeeper", {Mint, Art::Hat::Boater, Palette::Sun},
                            {{-3.0f, -1.1f, CounterBack + 0.9f}, {0, 195, 0}, 1.45f})
                    .OnTrigger(KeeperKey::Pleased, Pleased(), {.next = NameOf(Art::PegKey::Idle), .fade = 0.1f});
    return peg;
}

/// It comes down to the table, and then the box opens.
Camera& BuildCamera(SceneObject& level) {
    Camera& camera = AddGameCamera(level, CameraPlace, CameraAim, 55);
    AddIntroGlide(
        camera, {.from = {0, 3.5f, -3}, .pitch = -8, .seconds = CameraSeconds, .cue = NameOf(CameraCue::AfterCamera)});
    return camera;
}

CandyMatchLevelManager& BuildLevel(SceneObject& root, const Table& table) {
    SceneObject& level = root.AddChild("Level");
    BuildShop(level);
    Art::Peg& keeper = BuildKeeper(level);
    CandyMatchBox& box = BuildBox(level);

    Canvas& canvas = AddGameCanvas(level);
    const Place timerPlace{Anchor::Top, {0, -(Art::HudHeight + 70)}, {330, 112}};
    CandyMatchTimer& timer = AddDialTimeLimit(canvas, timerPlace);
    SceneObject& hint = AddHint(canvas, "Open two cases with the same candy");

    std::vector<CandyMatchStage> stages;
    SceneObject& cases = level.AddChild("Cases");
    for (const int pairs : table.pairs) {
        if (pairs == 0) continue;
        std::vector<Shape> shapes{std::begin(Shapes), std::end(Shapes)};
        Chance().Shuffle(shapes);
        shapes.resize(std::size_t(pairs));
        CandyMatchStage stage{.candiesInBox = BuildCandiesInBox(box.Object(), shapes)};
        for (const Shape shape : shapes) {
            for (int twice = 0; twice < 2; ++twice) stage.candies.emplace_back(BuildCase(cases, shape, hint));
        }
        stages.push_back(std::move(stage));
    }

    Camera& camera = BuildCamera(level);
    Animator& glide = camera.Object().Get<Animator>();
    auto& built = level.Add<CandyMatchLevelManager>(
        {._timer = timer,
         ._matchBox = box,
         ._timerValue = table.seconds,
         ._showShapesTime = table.showSeconds,
         ._stages = std::move(stages),
         ._candySlots = BuildTray(level),
         ._candyPositions = BuildSpots(level, table.rows),
         ._caseOutPos = level.AddChild("CaseOut", {{9, 1, 1}}),
         ._cameraAnimator = glide},
        LevelRulesSetup{._camera = camera, ._canvas = canvas, ._winSeconds = WinSeconds, ._lossSeconds = PopupSeconds});
    glide.Cued.Add(&built, &CandyMatchLevelManager::OnAfterCamera);
    built.OnCandySlotted.Add(&built, ShowLanding);
    built.OnCandySlotted.Add(&keeper, [&keeper](SceneObject&) { keeper.GetAnimator().SetTrigger(KeeperKey::Pleased); });
    // A win throws confetti; a loss opens every case left, to show where the pairs were.
    built.OnFinished.Add(&keeper, [&keeper, &level, &cases](bool won) {
        keeper.GetAnimator().SetTrigger(won ? Art::PegKey::Victory : Art::PegKey::Sulk);
        if (won) {
            Art::PlayEffect(level, Art::Effect::Confetti, level.ToWorld({0, 0, 2}), 1.6f);
            return;
        }
        for (const auto& left : cases.FindAllInChildren<CandyMatchCandy>()) {
            left->Object().Get<Animator>().SetTrigger(CaseKey::Open);
        }
    });
    return built;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("CandyMatch");
    return root.Add<CandyMatchMinigameManager>(
        {._levels = LevelsFor(Tables, BuildLevel)},
        {.render = OpenAirLight(root, {.shadowReach = 30}), .hideRestartButton = true});
}

}  // namespace
}  // namespace CandyMatch

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::CandyMatch>() {
    using namespace CandyMatch;
    return {.LevelCount = std::size(Tables), .Build = BuildGame};
}
