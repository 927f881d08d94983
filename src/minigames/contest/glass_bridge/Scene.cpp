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
constexpr float GroundDepth = 55;  ///< How far below the glass the fairground lies.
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

/// A striped tower top at either end, on a pillar that reaches down to the fairground.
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
    peg.OnTrigger("Cheer", Art::PegMoves::Cheer(), {.fade = 0.15f, .final = true});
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
            peg.OnTrigger("Eager", Art::PegMoves::Cheer());
            fan.SetTrigger("Eager");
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

/// Far hills and clouds, and clouds drifting below the glass that say how high the bridge is.
constexpr Art::Prop Skyline[] = {
    Art::MintHill({-110, -2, 330}, 160, 40), Art::GrassHill({120, -2, 300}, 140, 30), Art::CloudAt({-30, 42, 90}, 6),
    Art::CloudAt({34, 36, 120}, 6),          Art::CloudAt({8, 58, 190}, 6),           Art::CloudAt({-58, 50, 170}, 6),
    Art::CloudAt({-9, 38, 6}, 3.2f),         Art::CloudAt({7, 33, 22}, 3.2f),         Art::CloudAt({-4, 30, 44}, 3.2f),
    Art::CloudAt({12, 41, 60}, 3.2f),        Art::CloudAt({-14, 36, 80}, 3.2f),
};

/// The fairground far below: a ball pit right under the bridge, and tents, trees and a wheel around it.
void BuildGround(SceneObject& root) {
    SceneObject& ground = root.AddChild("Ground", {{0, -GroundDepth, 0}});
    Art::Add(ground, Sheet{{900, 900}}, Material{Grass, Pattern::Stripes(Darker(Grass, 0.06f), 14)}.Matte().NoShadow(),
             {{0, 0, 150}});
    // A splash pool right under the bridge, where whoever falls lands softly.
    Art::Add(ground, Cylinder{14, 1.4f, 0.5f}, {Cream, Pattern::Stripes(Coral, 1.4f, Axis::Up)}, {{0, 0.7f, 40}});
    Art::Add(ground, Cylinder{13.2f, 0.2f, 0.1f},
             Material{Palette::Sky, Pattern::Swirl(Lighter(Palette::Sky, 0.45f), 2.2f)}.Gloss(1).NoShadow(),
             {{0, 1.25f, 40}, {}, {1, 1, 3.2f}});
    for (int i = 0; i < 7; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        const float z = 10.0f + 22.0f * float(i);
        Art::AddTent(ground, Festive[i % 4], {{side * (26 + 5.0f * float(i % 3)), 0, z}, {0, side * 25, 0}, 3.4f});
        Art::AddTree(ground, i % 3 ? Grass : Mint, {{-side * 21, 0, z + 11}, {}, 3.6f});
    }
    Art::AddBigWheel(ground, {{-46, 0, 150}, {0, 20, 0}, 5});
    Art::AddProps(ground, Skyline);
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
    auto& input = touchSheet.Add<Input>({._hint = tapToStart});
    BuildSideSigns(canvas, input);
    BuildGround(root);

    const LevelSetup scene{._inputManager = input, ._countDown = countDown, ._cameraFollower = follower};
    const auto buildLevel = [scene](SceneObject & game, const Bridge& bridge) -> auto& {
        return BuildLevel(game, bridge, scene);
    };
    return root.Add<GlassBridgeMinigameManager>(
        {._levels = LevelsFor(Bridges, buildLevel)},
        {.camera = camera,
         .canvas = canvas,
         .render = OpenAirLight(root, {.skyHeight = 0.3f, .shadowReach = 40, .fogFrom = 50, .fogTo = 360}),
         .hasFailScreen = true});
}

}  // namespace
}  // namespace GlassBridge

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::GlassBridge>() {
    using namespace GlassBridge;
    return {MiniGameTypes::GlassBridge, std::size(Bridges), BuildGame};
}
