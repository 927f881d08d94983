#include "art/Ragdoll.h"
#include "minigames/common/Stage.h"
#include "minigames/contest/glass_bridge/Level.h"
#include "minigames/contest/glass_bridge/Levels.h"

namespace GlassBridge {
namespace {

using namespace Palette;
using namespace Engine::Shapes;

constexpr float PaneSize = 1.8f;
constexpr float PaneX = 1.1f;      ///< Of each pane's middle, either side of the centre beam.
constexpr float RowPitch = 2.3f;   ///< From one row's middle to the next.
constexpr float FirstRowZ = 1.6f;  ///< The start platform ends at 0.
constexpr float RailX = 2.25f;     ///< Of the side beams' middles.
constexpr float GroundDepth = 55;  ///< How far the towers reach down, into the clouds.
constexpr float PlatformSize = 7;
constexpr float ShatterSeconds = 1.3f;
const Vec3 CameraOffset{0, 6.8f, -7.6f};
const Vec3 CameraAim{0, 0.4f, 5};

float RowZ(int row) { return FirstRowZ + RowPitch * float(row); }
float FinishZ(int rows) { return RowZ(rows - 1) + RowPitch / 2 + PlatformSize / 2 - 0.4f; }

/// Three outlines of broken glass, shared by every pane so that they are drawn together.
Shape ShardShape(int kind) {
    static const std::vector<Vec2> outlines[] = {
        {{-0.45f, -0.3f}, {0.5f, -0.35f}, {0.05f, 0.5f}},
        {{-0.3f, -0.4f}, {0.35f, -0.2f}, {0.25f, 0.4f}, {-0.35f, 0.3f}},
        {{-0.2f, -0.5f}, {0.3f, 0.1f}, {-0.25f, 0.45f}},
    };
    return Slab{outlines[kind % 3], 0.08f, 0.02f};
}

Clip ShatterClip() {
    Clip clip;
    clip.On("Glass").Active(0).On("Shards").Active({{0, 1}, {ShatterSeconds - 0.01f, 1}, {ShatterSeconds, 0}});
    for (int i = 0; i < 6; ++i) {
        const float angle = 60.0f * float(i) + 20;
        const Vec2 out = OnCircle(angle);
        const float spin = i % 2 ? 1.0f : -1.0f;
        clip.On("Shards/Shard" + std::to_string(i))
            .X({{0, 0}, {ShatterSeconds, out.x * 1.8f}})
            .Z({{0, 0}, {ShatterSeconds, out.y * 1.8f}})
            .Y({{0, 0}, {0.18f, 0.35f}, {ShatterSeconds * 0.5f, -1.8f}, {ShatterSeconds, -7.5f}})
            .Pitch({{0, 0}, {ShatterSeconds, spin * 420}})
            .Roll({{0, 0}, {ShatterSeconds, -spin * 260}})
            .Opacity({{0, 1}, {ShatterSeconds * 0.7f, 1}, {ShatterSeconds, 0}});
    }
    return clip;
}

Glass& BuildPane(SceneObject& row, std::string name, float x, bool safe, bool checkpoint) {
    SceneObject& pane = row.AddChild(std::move(name), {{x, 0, 0}});
    if (checkpoint) {
        Model& plank = Art::Add(pane, "Checkpoint", Box{{PaneSize, 0.26f, PaneSize}, 0.08f},
                                Art::Timber(Lighter(Mint, 0.1f), 0.2f, 0.45f), {{0, -0.13f, 0}});
        plank.Object().Add<Collider>({.volume = Volume::Box({PaneSize, 0.26f, PaneSize})});
        // A star says "rest here" on every checkpoint.
        Art::AddSprite(pane, "Star", Art::Icons::Star(), Vec2{0.9f}, {{0, 0.01f, 0}, {90, 0, 0}});
        return pane.Add<Glass>({.IsCheckpoint = true, ._animator = pane.Add<Animator>(), ._meshRenderer = plank});
    }

    const Material glass = Material{Lighter(Palette::Sky, 0.35f).WithAlpha(0.5f)}.Gloss(1).NoShadow();
    Model& sheet = Art::Add(pane, "Glass", Box{{PaneSize, 0.1f, PaneSize}, 0.04f}, glass, {{0, -0.05f, 0}});
    sheet.Object().Add<Collider>({.volume = Volume::Box({PaneSize, 0.1f, PaneSize})});
    // A glint across the pane says glass even where the sky behind it is plain.
    Art::Add(sheet.Object(), Box{{0.12f, 0.02f, 1.2f}, 0.01f}, Material{White.WithAlpha(0.7f)}.Glow(0.5f).NoShadow(),
             {{-0.35f, 0.06f, 0.1f}, {0, 35, 0}});

    SceneObject& shards = pane.AddChild("Shards");
    for (int i = 0; i < 6; ++i) {
        const Vec2 at = OnCircle(60.0f * float(i) + 20) * 0.45f;
        Art::Add(shards, "Shard" + std::to_string(i), ShardShape(i), glass, {{at.x, -0.05f, at.y}, {90, 0, 0}});
    }
    shards.SetActive(false);

    SceneObject& mark = Art::AddSprite(pane, safe ? "Tick" : "Cross", safe ? Art::Icons::Tick() : Art::Icons::Cross(),
                                       Vec2{1.05f}, {{0, 0.03f, 0}, {90, 0, 0}})
                            .Object();
    mark.Get<Image>().color = White;
    mark.SetActive(false);

    auto& animator = pane.Add<Animator>();
    animator.StartIn(GlassKey::Whole, {})
        .OnTrigger(GlassKey::Broken, ShatterClip().At(0, "Shatter"), {.fade = 0, .final = true});
    animator.Cued.Add(&pane, [&pane] {
        Art::PlayEffect(pane, Art::Effect::Sparks, pane.Position(), 1.2f);
        Art::PlayEffect(pane, Art::Effect::Puff, pane.Position(), 1.6f);
    });
    return pane.Add<Glass>({.IsSafe = safe, ._animator = animator, ._meshRenderer = sheet, ._mark = mark});
}

/// Beams along both sides and down the middle, a cross beam between each two rows, and posts with a rope.
void BuildFrame(SceneObject& level, int rows) {
    const float start = -0.2f;
    const float end = RowZ(rows - 1) + RowPitch / 2;
    const float length = end - start;
    const float middle = (start + end) / 2;
    SceneObject& frame = level.AddChild("Frame");
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(frame, Box{{0.42f, 0.5f, length}, 0.12f}, {Coral, Pattern::Stripes(Cream, 0.9f, Axis::Forward)},
                 {{side * RailX, -0.2f, middle}});
        for (int i = 0; i <= rows; i += 2) {
            const float z = i == rows ? end : RowZ(i) - RowPitch / 2;
            Art::AddPole(frame, 1.5f, Blue, {{side * RailX, 0, z}});
        }
        Art::Add(frame, Tube{{{side * RailX, 1.35f, start}, {side * RailX, 1.35f, end}}, 0.06f}, Cream);
    }
    Art::Add(frame, Box{{0.34f, 0.3f, length}, 0.1f}, Darker(Plum, 0.05f), {{0, -0.16f, middle}});
    for (int i = 0; i <= rows; ++i) {
        Art::Add(frame, Box{{2 * RailX, 0.22f, 0.32f}, 0.08f}, Art::Timber(Wood),
                 {{0, -0.13f, RowZ(i) - RowPitch / 2}});
    }
}

/// A striped tower top at either end, on a pillar that reaches down into the clouds.
SceneObject& BuildPlatform(SceneObject& level, std::string name, float z, Color color) {
    SceneObject& platform = level.AddChild(std::move(name), {{0, 0, z}});
    const Material top = Material{Cream, Pattern::Checks(Lighter(color, 0.45f), 1.2f)}.Matte();
    Art::Add(platform, Box{{PlatformSize, 0.6f, PlatformSize}, 0.2f}, top, {{0, -0.3f, 0}})
        .Object()
        .Add<Collider>({.volume = Volume::Box({PlatformSize, 0.6f, PlatformSize})});
    Art::Add(platform, Box{{PlatformSize + 0.3f, 0.5f, PlatformSize + 0.3f}, 0.2f},
             {color, Pattern::Stripes(Cream, 0.6f, Axis::Right)}, {{0, -0.75f, 0}});
    Art::Add(platform, Cylinder{2.2f, GroundDepth, 0.2f}, {Lighter(color, 0.2f), Pattern::Helix(Cream, 5)},
             {{0, -GroundDepth / 2 - 1, 0}});
    for (const float x : {-1.0f, 1.0f}) {
        for (const float side : {-1.0f, 1.0f})
            Art::AddPole(platform, 2.2f, color, {{x * (PlatformSize / 2 - 0.3f), 0, side * (PlatformSize / 2 - 0.3f)}});
    }
    return platform;
}

Player& BuildPlayer(SceneObject& level) {
    SceneObject& character = level.AddChild("Player", {{0, 0, -1.4f}});
    Art::Peg& peg = Art::AddPeg(character, "Peg", Art::PegLook::Player());
    for (const auto& [trigger, side] : {std::pair{PlayerKey::LeftStep, 1.0f}, std::pair{PlayerKey::RightStep, -1.0f}}) {
        Clip hop;
        hop.On("Body")
            .Y({{0, 0}, {0.07f, -0.05f}, {0.25f, 0.85f}, {0.44f, 0}, {0.5f, 0}})
            .ScaleY({{0, 1}, {0.07f, 0.86f}, {0.2f, 1.08f}, {0.44f, 1}, {0.47f, 0.88f}, {0.5f, 1}})
            .Roll({{0, 0}, {0.2f, side * 9}, {0.5f, 0}});
        hop.On("ArmL").Roll({{0, -30}, {0.22f, -140}, {0.5f, -30}});
        hop.On("ArmR").Roll({{0, 30}, {0.22f, 140}, {0.5f, 30}});
        hop.On("LegL").Pitch({{0, 0}, {0.22f, -35}, {0.45f, 0}});
        hop.On("LegR").Pitch({{0, 0}, {0.22f, 25}, {0.45f, 0}});
        peg.OnTrigger(NameOf(trigger), {hop}, {.next = NameOf(PlayerKey::Idle), .fade = 0.05f});
    }
    peg.OnTrigger(PlayerKey::Cheer, Art::PegMoves::Cheer(), {.fade = 0.15f, .final = true});
    SceneObject& mark = Art::MarkAsPlayer(peg);
    Art::AddRagdoll(peg);
    return character.Add<Player>({.Animator = peg.GetAnimator(), ._playerMark = mark});
}

/// Friends who wait at the far end, wave the player on, and cheer or sulk at how the crossing ends.
void BuildFans(SceneObject& finish, Level& level) {
    for (int i = 0; i < 3; ++i) {
        const float x = (float(i) - 1) * 1.9f;
        Art::Peg& peg =
            Art::AddPeg(finish, "Fan", Art::PegLook::Rival(i + 2), {{x, 0, 1.6f + 0.5f * float(i % 2)}, {0, 180, 0}});
        Animator& fan = peg.GetAnimator();
        if (i == 1) {
            // Jumping for joy before the end, so not in the final cheer: a fall still turns it to a sulk.
            fan.SetTrigger(Art::PegKey::Cheer);
        } else {
            fan.SetTrigger(Art::PegKey::Wave);
        }
        level.OnComplete.Add(&fan.Object(),
                             [&fan](bool won) { fan.SetTrigger(won ? Art::PegKey::Victory : Art::PegKey::Sulk); });
    }
    Art::AddBalloons(finish, {Coral, Palette::Sun, Blue}, {{-2.9f, 0, 2.6f}});
    Art::AddBalloons(finish, {Mint, Plum, Coral}, {{2.9f, 0, 2.6f}});
}

Level& BuildLevel(SceneObject& root, const Bridge& bridge, LevelSetup setup) {
    SceneObject& level = root.AddChild("Level");
    const int rows = int(bridge.rows.size());
    std::vector<Ref<Glass>> left;
    std::vector<Ref<Glass>> right;
    for (int i = 0; i < rows; ++i) {
        SceneObject& row = level.AddChild("Row" + std::to_string(i), {{0, 0, RowZ(i)}});
        const char kind = bridge.rows[std::size_t(i)];
        left.emplace_back(BuildPane(row, "Left", -PaneX, kind == 'L', kind == 'C'));
        right.emplace_back(BuildPane(row, "Right", PaneX, kind == 'R', kind == 'C'));
    }
    BuildFrame(level, rows);
    BuildPlatform(level, "Start", -PlatformSize / 2 - 0.2f, Blue);
    SceneObject& finish = BuildPlatform(level, "Finish", FinishZ(rows), Coral);
    Art::AddBunting(level, {-RailX - 0.5f, 4.6f, FinishZ(rows) - PlatformSize / 2},
                    {RailX + 0.5f, 4.6f, FinishZ(rows) - PlatformSize / 2}, 0.8f, 0.5f);
    for (const float side : {-1.0f, 1.0f})
        Art::AddPole(level, 4.6f, Palette::Sun, {{side * (RailX + 0.5f), 0, FinishZ(rows) - PlatformSize / 2}});

    setup._leftGlassListInOrder = std::move(left);
    setup._rightGlassListInOrder = std::move(right);
    setup.PlayerController = BuildPlayer(level);
    setup.TimeLimit = bridge.timeLimit;
    auto& bridgeLevel = level.Add<Level>(std::move(setup));
    BuildFans(finish, bridgeLevel);
    for (const float side : {-1.0f, 1.0f}) {
        auto& confetti =
            Art::AddEffect(finish, Art::Effect::Confetti, {{side * 2.6f, 0, -1.5f}, {0, 0, side * 16}, 1.4f});
        bridgeLevel.OnComplete.Add(&confetti, [&confetti](bool won) {
            if (won) confetti.Play();
        });
    }
    return bridgeLevel;
}

using enum Art::Prop::Kind;

/// Clouds that drift a little below the glass and say how high the bridge is, and banks of them on the horizon.
constexpr Art::Prop Clouds[] = {
    Art::CloudAt({-30, 30, 120}, 9),   Art::CloudAt({40, 26, 160}, 10),  Art::CloudAt({-70, 20, 230}, 12),
    Art::CloudAt({80, 16, 260}, 12),   Art::CloudAt({5, 22, 300}, 14),   Art::CloudAt({-9, 38, 6}, 3.2f),
    Art::CloudAt({7, 33, 22}, 3.2f),   Art::CloudAt({-4, 30, 44}, 3.2f), Art::CloudAt({12, 41, 60}, 3.2f),
    Art::CloudAt({-14, 36, 80}, 3.2f),
};

/// The tops of the other towers of the castle, standing out of the sea of clouds about the bridge.
const Art::Prop Towers[] = {
    {Turret, Plum, {{-13, -9, 16}, {0, 30, 0}, 2.6f}},  {Turret, Coral, {{14, -7, 36}, {0, -20, 0}, 2.8f}},
    {Turret, Blue, {{-15, -6, 62}, {0, 10, 0}, 3}},     {Turret, Palette::Sun, {{19, -5, 90}, {}, 3.2f}},
    {Turret, Mint, {{-28, -4, 125}, {0, 40, 0}, 3.6f}}, {Turret, Coral, {{32, -4, 155}, {0, -30, 0}, 3.8f}},
    {Turret, Palette::Sun, {{-6, -2, 210}, {}, 4.5f}},  {Turret, Plum, {{-48, -2, 215}, {}, 4.2f}},
};

/// Under the clouds' tops the sea of them is one soft sheet, so that no edge of the world shows below the bridge.
constexpr float CloudSeaDepth = 24;

/// The cloud sea's billows: big puffs in rows across the view, a little apart in height.
void BuildCloudSea(SceneObject& sea) {
    Art::Add(sea, Sheet{{1200, 1200}},
             Material{Lighter(Palette::Sky, 0.72f), Pattern::Dots(White, 14, 0.42f)}.Matte().Glow(0.35f).NoShadow(),
             {{0, -1.5f, 300}});
    for (int row = 0; row < 4; ++row) {
        const float z = 10 + 45.0f * float(row);
        const float size = 7 + 2.0f * float(row);
        for (int i = -1; i <= 1; ++i) {
            const float x = (float(i) + (row % 2 ? 0.5f : 0)) * (22 + 6.0f * float(row));
            Art::AddCloud(sea, {{x, float((i + row) % 3) * 0.6f, z}, {}, size});
        }
    }
}

/// A hot-air balloon, its envelope painted in wedges over a wicker basket, bobbing slowly.
void BuildAirBalloon(SceneObject& parent, Color color, const Pose& pose) {
    SceneObject& balloon = parent.AddChild("AirBalloon", pose);
    const Material envelope = Material{color, Pattern::Wedges(Cream, 8)}.Gloss(0.4f).NoShadow();
    Art::Add(balloon, Lathe{{{0, 0}, {0.5f, 0.1f}, {1.6f, 1.6f}, {2, 3}, {1.6f, 4.3f}, {0, 4.8f}}, true}, envelope,
             {{0, 1.6f, 0}});
    Art::Add(balloon, Cylinder{0.5f, 0.6f, 0.1f},
             Material{Wood, Pattern::Checks(Darker(Wood, 0.15f), 0.15f)}.NoShadow(), {{0, 0.3f, 0}});
    for (const float side : {-1.0f, 1.0f})
        Art::AddRod(balloon, {side * 0.4f, 0.6f, 0}, {side * 0.55f, 1.7f, 0}, 0.03f, Material{Cream}.NoShadow());
    Art::Animate(balloon, Clip{}.Y(Curve::Swing(-0.6f, 0.6f, 6)), glm::fract(pose.position.x * 0.13f));
}

/// High over a sea of clouds at sunset: the bridge runs between two towers of a toy castle whose other towers stand
/// out of the clouds round it, and balloons float by.
void BuildGround(SceneObject& root) {
    SceneObject& sea = root.AddChild("CloudSea", {{0, -CloudSeaDepth, 0}});
    BuildCloudSea(sea);
    Art::AddProps(sea, Towers);
    SceneObject& sky = root.AddChild("Sky");
    Art::AddProps(sky, Clouds);
    BuildAirBalloon(sky, Coral, {{-9, -7, 34}, {}, 1.3f});
    BuildAirBalloon(sky, Mint, {{15, -8, 64}, {}, 1.8f});
    BuildAirBalloon(sky, Palette::Sun, {{-20, 10, 110}, {}, 2.4f});
}

/// A sky at sunset, warm at the horizon and plum-blue above, that the fog takes far things toward.
RenderSettings SunsetLight(SceneObject& root) {
    RenderSettings light = OpenAirLight(root, {.skyHeight = 0.4f, .shadowReach = 40, .fogFrom = 50, .fogTo = 360});
    light.sky->zenith = Mix(Blue, Plum, 0.35f);
    light.sky->horizon = Lighter(Mix(Palette::Sun, Coral, 0.45f), 0.5f);
    light.fog.color = light.sky->horizon;
    return light;
}

/// A round arrow at each bottom corner that shows which half of the screen hops which way, and jumps when used.
void BuildSideSigns(Canvas& canvas, Input& input) {
    for (const float side : {-1.0f, 1.0f}) {
        const Place place{
            side < 0 ? Anchor::BottomLeft : Anchor::BottomRight, {-side * 150, Art::BannerHeight + 150}, Vec2{170}};
        SceneObject& sign =
            Art::AddPlate(canvas.Object(), side < 0 ? "LeftSign" : "RightSign", Palette::Sun, place).Object();
        SceneObject& arrow =
            Art::AddImage(sign, "Arrow", Art::Icons::Play(), {.position = {side * 6, 4}, .size = Vec2{92}}, White)
                .Object();
        if (side < 0) arrow.SetLocalEuler({0, 0, 180});
        input.Pressed.Add(&sign, [&sign, side](const PointerEvent& event) {
            if ((event.position.x >= Screen::Width / 2) == (side > 0)) Art::Squash(sign, 0.25f);
        });
    }
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("GlassBridge");
    Camera& camera = AddGameCamera(root, CameraOffset + Vec3{0, 0, -1.4f}, CameraAim, 54);
    camera.nearClip = 0.5f;
    auto& follower = camera.Object().Add<Follower>({}, {.FollowOffset = CameraOffset,
                                                        .FollowSpeed = Tuning::FollowSpeed,
                                                        .FollowMethod = FollowType::Lerp,
                                                        ._axes = FollowAxes::NotSideways(),
                                                        ._followAtOnce = false});
    Canvas& canvas = AddGameCanvas(root);
    SceneObject& touchSheet = AddTouchSurface(canvas);
    auto& countDown =
        AddDialTimeLimit<GlassBridgeCountDown>(canvas, {Anchor::Top, {0, -Art::HudHeight - 50}, {300, 110}});
    SceneObject& tapToStart = AddHint(canvas, "Tap to start, then hop on the green", "TapToStart");
    // Over the bridge just above the player's head, clear of the arrows at the bottom corners and of the player.
    tapToStart.SetLocalPosition({0, Art::BannerHeight + 800, 0});
    auto& input = touchSheet.Add<Input>({._hint = tapToStart});
    BuildSideSigns(canvas, input);
    BuildGround(root);

    const LevelSetup scene{._inputManager = input, ._countDown = countDown, ._cameraFollower = follower};
    const auto buildLevel = [scene](SceneObject & game, const Bridge& bridge) -> auto& {
        return BuildLevel(game, bridge, scene);
    };
    return root.Add<GlassBridgeMinigameManager>({._levels = LevelsFor(Bridges, buildLevel)},
                                                {.camera = camera, .canvas = canvas, .render = SunsetLight(root)});
}

}  // namespace
}  // namespace GlassBridge

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::GlassBridge>() {
    using namespace GlassBridge;
    return {.LevelCount = std::size(Bridges), .Build = BuildGame};
}
