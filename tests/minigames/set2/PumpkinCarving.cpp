#include <gtest/gtest.h>

#include "minigames/set2/pumpkin_carving/Gameplay.h"
#include "minigames/set2/pumpkin_carving/Levels.h"
#include "minigames/set2/pumpkin_carving/Tuning.h"
#include "playtest/Playtest.h"

namespace PumpkinCarving {
namespace {

using namespace Tuning;

constexpr auto Game = MiniGameTypes::PumpkinCarving;
/// How deep a player takes the face to lie, from the pumpkin's middle toward the camera.
constexpr float FaceDepth = PumpkinRadius * 0.93f;
/// Metres that the finger strays from where it means to go, either way.
constexpr float Wobble = 0.004f;
constexpr float TraceSpeed = 900;  ///< Pixels a second.
constexpr float CarveSpeed = 350;

Vec2 Centroid(std::span<const Vec2> outline) {
    Vec2 sum{0};
    for (const Vec2 p : outline) sum += p;
    return sum / float(outline.size());
}

/// Back and forth across a feature, shrunk toward its middle so that a brush on its line stays inside.
std::vector<Vec2> Zigzag(std::span<const Vec2> outline, float shrink, float spacing) {
    const Vec2 middle = Centroid(outline);
    std::vector<Vec2> inner;
    for (const Vec2 p : outline) inner.push_back(middle + (p - middle) * shrink);
    Vec2 low{1e9f}, high{-1e9f};
    for (const Vec2 p : inner) low = glm::min(low, p), high = glm::max(high, p);
    std::vector<Vec2> path;
    bool rightward = true;
    for (float y = low.y + spacing / 2; y < high.y; y += spacing, rightward = !rightward) {
        // Where this row crosses the outline.
        float from = 1e9f, to = -1e9f;
        for (std::size_t i = 0; i < inner.size(); ++i) {
            const Vec2 a = inner[i], b = inner[(i + 1) % inner.size()];
            if ((a.y - y) * (b.y - y) > 0 || a.y == b.y) continue;
            const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
            from = std::min(from, x), to = std::max(to, x);
        }
        if (from > to) continue;
        path.push_back({rightward ? from : to, y});
        path.push_back({rightward ? to : from, y});
    }
    return path;
}

Vec2 OnScreen(Player& player, Vec2 onFace) { return player.ScreenOf(PumpkinAt + Vec3{onFace, -FaceDepth}); }

bool PenShows(const Player& player) {
    const SceneObject* pen = player.See("Marker");
    return pen && pen->WorldScale().x > 0.2f;
}

/// Paints a feature with a finger that wobbles a little, back and forth, until the pen comes to ink it.
Routine Trace(Player& player, const Feature& feature) {
    const std::vector<Vec2> path = Zigzag(feature.outline, 0.72f, FingerBrush * 1.5f);
    const auto wobbly = [&](Vec2 p) {
        return OnScreen(player, p + Vec2{player.Luck().Range(-Wobble, Wobble), player.Luck().Range(-Wobble, Wobble)});
    };
    co_await player.Press(wobbly(path.front()));
    while (player.Playing() && !PenShows(player)) {
        if (!player.IsDown()) co_await player.Press(wobbly(path.front()));
        for (const Vec2 p : path) {
            co_await player.DragTo(wobbly(p), TraceSpeed);
            if (PenShows(player)) break;
        }
    }
    co_await player.Release();
}

/// Scribbles round the pumpkin's cheek, away from every guide.
Routine Stray(Player& player) {
    const Vec2 cheek{0.3f, -0.02f};
    co_await player.Press(OnScreen(player, cheek));
    for (int i = 0; player.Playing(); ++i) {
        const float a = float(i) * 0.9f;
        const Vec2 to = OnScreen(player, cheek + 0.06f * Vec2{std::cos(a), std::sin(a)});
        if (!player.IsDown()) co_await player.Press(to);
        co_await player.DragTo(to, TraceSpeed);
        co_await NextFrame();
    }
}

/// Waits for the pen to have inked the last shape and gone, and for what comes next to settle.
Routine AwaitPenGone(Player& player) {
    co_await Until([&] { return PenShows(player) || !player.Playing(); });
    co_await Until([&] { return !PenShows(player) || !player.Playing(); });
    co_await player.React();
}

bool NextShows(const Player& player) {
    const SceneObject* next = player.See("Next");
    return next && next->WorldScale().x > 0.5f;
}

/// Carves a region back and forth with the finger held down until the next button pops in, then presses it.
Routine Carve(Player& player, const Feature& feature) {
    co_await Until([&] { return player.See("CarverPivot/Carver/Tool") || !player.Playing(); });
    co_await RealSeconds(ToInitialSeconds + ToRegionSeconds);
    co_await player.React();
    const SceneObject& frame = player.Find("CarverPivot/Carver");
    const Mat4 toFrame = glm::inverse(frame.Matrix());
    const auto local = [&](Vec3 world) { return Vec2{toFrame * Vec4{world, 1}}; };
    // Where the blade's tip meets the face, in the frame, for each point of the path.
    std::vector<Vec2> path;
    for (const Vec2 p : Zigzag(feature.outline, 1.0f, CarveBrush * 1.2f)) {
        path.push_back(local(PumpkinAt + Vec3{p, -FaceDepth}));
    }
    Vec2 at = Vec2{player.Find("CarverPivot/Carver/Tool").LocalPosition()};
    const Vec2 thumb{540, 1000};
    co_await player.Press(thumb);
    while (player.Playing() && !NextShows(player)) {
        if (!player.IsDown()) co_await player.Press(thumb);
        for (const Vec2 p : path) {
            const Vec2 travel = (p - at) / ToolStep;
            co_await player.DragTo(player.FingerAt() + travel, CarveSpeed);
            // The tool glides after its target: let it get there, as a carver watches the blade.
            const double until = Time::RealNow() + 0.4;
            co_await Until([&] {
                const Vec2 tool{player.Find("CarverPivot/Carver/Tool").LocalPosition()};
                return glm::length(tool - p) < 0.02f || Time::RealNow() > until;
            });
            at = p;
            if (NextShows(player)) break;
        }
    }
    co_await player.Release();
    co_await player.React();
    if (const SceneObject* next = player.See("Next")) co_await player.Tap(*next);
}

Routine Win(Player& player) {
    for (std::size_t i = 0; i < Face.size() && player.Playing(); ++i) {
        co_await Trace(player, Face[i]);
        co_await AwaitPenGone(player);
    }
    for (std::size_t i = 0; i < Face.size() && player.Playing(); ++i) co_await Carve(player, Face[i]);
    while (player.Playing()) co_await NextFrame();
}

Routine Lose(Player& player) { return Stray(player); }

const Listed<Bots> bots{{Game, Win, Lose}};

/// The pumpkin at the start of play, with a finger to paint the face with.
struct Face {
    Face() { game.RunFor(0.3f); }

    Playtest game{Game};
    Player& player = game.GetPlayer();
    PumpkinCarvingGameplayManager& rules = game.Get<PumpkinCarvingGameplayManager>();
    MarkerStage& tracing = game.Get<MarkerStage>();
    ScreenPainter& finger = *player.Find("Finger").Find<ScreenPainter>();
    ChangeCounterBehaviour& inside = *player.Find("InsideWatch").Find<ChangeCounterBehaviour>();
    ChangeCounterBehaviour& outside = *player.Find("OutsideWatch").Find<ChangeCounterBehaviour>();

    /// Paints a feature as a careful player would, up to the pen.
    void Trace(const Feature& feature) { game.Do(PumpkinCarving::Trace(player, feature)); }
    void Scribble(Vec2 at, float seconds) { game.Do(Circles(player, at, int(seconds * 10))); }

    static Routine Circles(Player& player, Vec2 at, int turns) {
        co_await player.Press(OnScreen(player, at));
        for (int i = 0; i < turns && player.Playing(); ++i) {
            const float a = float(i) * 0.9f;
            co_await player.DragTo(OnScreen(player, at + 0.05f * Vec2{std::cos(a), std::sin(a)}), TraceSpeed);
        }
        co_await player.Release();
    }
};

TEST(PumpkinCarving, AStrokeInsideTheGuidePassesItAndTheFingerPaintsNothingUntilThePenHasInkedIt) {
    Face face;
    face.Trace(PumpkinCarving::Face[0]);
    EXPECT_TRUE(PenShows(face.player));
    EXPECT_FALSE(face.tracing.IsPainting());
    const int before = face.inside.Counter->Count();
    face.Scribble(PumpkinCarving::Face[1].centre, 0.5f);  // Over the next guide, while the pen draws.
    EXPECT_EQ(face.inside.Counter->Count(), before);
    EXPECT_TRUE(face.game.RunUntil([&] { return face.tracing.IsPainting(); }, EyeSeconds + 2));
    EXPECT_EQ(face.inside.Counter->Count(), 0);
    EXPECT_FALSE(face.rules.HasOutcome());
}

TEST(PumpkinCarving, PaintThatStraysFailsAndNothingPaintsOrWatchesBehindTheSecondChance) {
    Face face;
    face.Scribble({0.3f, -0.02f}, 3);
    ASSERT_TRUE(face.rules.HasOutcome());
    EXPECT_FALSE(face.finger.IsEnabled());
    EXPECT_FALSE(face.player.Find("StrayFinger").Find<ScreenPainter>()->IsEnabled());
    EXPECT_FALSE(face.inside.IsEnabled());
    EXPECT_FALSE(face.outside.IsEnabled());
    EXPECT_TRUE(face.player.See("Strayed"));
}

TEST(PumpkinCarving, EachRegionsTargetCountsFromTheStartSoTheNextBarIsNotFullAtOnce) {
    Face face;
    for (const Feature& feature : PumpkinCarving::Face) {
        face.Trace(feature);
        face.game.Do(AwaitPenGone(face.player));
    }
    ASSERT_TRUE(face.game.RunUntil([&] { return face.player.See("CarverPivot/Carver/Tool") != nullptr; }, 5));
    face.game.Do(Carve(face.player, PumpkinCarving::Face[0]));
    face.game.RunFor(ButtonPopSeconds * 2);
    const Panel& bar = *face.player.Find("CarvingUi/Fill").Find<Panel>();
    EXPECT_LT(bar.fill.amount, 0.9f);
    EXPECT_GT(bar.fill.amount, 0.2f);
    EXPECT_FALSE(NextShows(face.player));
}

TEST(PumpkinCarving, TheGameCancelsOnlyItsOwnTweensWhenItGoes) {
    Face face;
    SceneObject& outside = World::Current().Root().AddChild("Elsewhere");
    Tween::MoveX(outside, 10, 20);
    face.game.SetBot(Bot::lose);
    EXPECT_EQ(face.game.RunFor(30), Outcome::Lost);
    EXPECT_TRUE(Tween::AnyOn(outside));
}

}  // namespace
}  // namespace PumpkinCarving
