/*
 * Plays the glass bridge minigame by taps alone, through two bots and a set of tests that watch
 * the scene. Both bots learn the safe side of a row from its tick while it is lit and store it in
 * `Memory`, since the ticks go dark before most hops are made. The winning bot then loops through
 * landing, finding the next row and tapping its side, while the losing bot needs just row 0. Most
 * tests start from `Bridge`, which has already spent the tap that starts the count, so their next
 * tap is a hop.
 */
#include <gtest/gtest.h>

#include "minigames/common/TimeLimit.h"
#include "minigames/contest/glass_bridge/Level.h"
#include "playtest/Playtest.h"

namespace {

using GlassBridge::Level;

constexpr auto Game = MiniGameTypes::GlassBridge;
const Vec2 LeftThumb{260, 760};
const Vec2 RightThumb{820, 760};

// Gives "Row3/Right" for (3, true) and "Row3/Right/Tick" when the part is "Tick".
std::string RowPath(int row, bool right, std::string_view part = {}) {
    std::string path = "Row" + std::to_string(row) + (right ? "/Right" : "/Left");
    return part.empty() ? path : path + "/" + std::string(part);
}

/// The row the contestant stands on as a player sees it, or -1 on the start platform.
int RowUnder(const Player& player) {
    const float z = player.Find("Player").Position().z;
    int row = -1;
    // The left pane is enough, as only z is compared. In mid-hop z matches no row and the result
    // is -1 too, so callers that need the true row must let the hop land first.
    for (int i = 0; const SceneObject* pane = player.See(RowPath(i, false)); ++i) {
        if (std::abs(pane->Position().z - z) < 0.05f) row = i;
    }
    return row;
}

/// Waits until the contestant has stood still for a frame.
Routine Landing(Player& player) {
    Vec3 last = player.Find("Player").Position();
    // Waits at least one frame even if the contestant is already still, and gives up when play
    // ends.
    do {
        co_await NextFrame();
        const Vec3 now = player.Find("Player").Position();
        if (now == last) break;
        last = now;
    } while (player.Playing());
}

/// Watches the glass flash and keeps in mind which side was safe in each row.
struct Memory {
    // A row whose tick has not been seen has no entry, which is different from false, the left
    // side.
    std::map<int, bool> safeRight;

    void Look(const Player& player) {
        for (int i = 0; player.See(RowPath(i, false)); ++i) {
            if (player.See(RowPath(i, false, "Tick"))) safeRight[i] = false;
            if (player.See(RowPath(i, true, "Tick"))) safeRight[i] = true;
        }
    }
};

Routine Win(Player& player) {
    Memory memory;
    while (player.Playing()) {
        if (player.See("TapToStart")) {
            co_await player.Tap(LeftThumb);
            co_await player.React();
            continue;
        }
        // Looks before waiting for the landing, because a flash may end during that wait.
        memory.Look(player);
        co_await Landing(player);
        const int next = RowUnder(player) + 1;
        // Beyond the last row there is no pane to hop to, so the bot idles until play ends.
        if (!player.See(RowPath(next, false))) {
            co_await NextFrame();
            continue;
        }
        // Taps are not taken while resting, and the glass ahead flashes only after the rest, so
        // the bot waits and then looks again. `next > 0` keeps the start platform from asking for
        // row -1.
        if (next > 0 && player.See(RowPath(next - 1, false, "Checkpoint"))) {
            co_await Seconds(GlassBridge::Tuning::HopSeconds);  // The rest on a checkpoint.
            co_await player.React();
            memory.Look(player);
        }
        const bool checkpoint = player.See(RowPath(next, false, "Checkpoint")) != nullptr;
        // An unknown row is never guessed: the bot comes back each frame until its tick has been
        // seen.
        if (!checkpoint && !memory.safeRight.contains(next)) {
            co_await NextFrame();
            continue;
        }
        // On a checkpoint either side holds, so left will do. The short circuit also keeps
        // `operator[]` from adding a false entry for a row without a tick.
        co_await player.Tap(!checkpoint && memory.safeRight[next] ? RightThumb : LeftThumb);
        co_await Seconds(GlassBridge::Tuning::HopSeconds);
    }
}

/// Sees which glass is safe, and jumps onto the other.
Routine Lose(Player& player) {
    Memory memory;
    while (player.Playing()) {
        if (player.See("TapToStart")) co_await player.Tap(LeftThumb);
        memory.Look(player);
        if (memory.safeRight.contains(0) && RowUnder(player) < 0) {
            co_await player.React();
            co_await player.Tap(memory.safeRight[0] ? LeftThumb : RightThumb);
            // In mid-hop `RowUnder` is -1 again, so without this wait the bot would go on tapping.
            co_await Seconds(3);
        }
        co_await NextFrame();
    }
}

const Listed<Bots> bots{{Game, Win, Lose}};

struct Bridge {
    Playtest game;

    explicit Bridge(int level = 0) : game(Game, level) {
        game.Tap(LeftThumb);
        game.RunFor(0.3f);
    }
    const SceneObject& Character() { return game.GetPlayer().Find("Player"); }
    int Row() { return RowUnder(game.GetPlayer()); }
    /// Taps, and gives the hop time to land.
    void Hop(Vec2 thumb, float seconds = GlassBridge::Tuning::HopSeconds + 0.05f) {
        game.Tap(thumb);
        game.RunFor(seconds);
    }
};

TEST(GlassBridge, TheFirstTapOnlyStartsTheCountAndFlashesEverySafePaneOnce) {
    Playtest game{Game};
    auto& countDown = game.Get<GlassBridgeCountDown>();
    game.RunFor(1);
    // The clock stands still for the whole second before the first tap.
    EXPECT_EQ(countDown.RemainingTime(), 30);
    game.Tap(RightThumb);
    EXPECT_EQ(RowUnder(game.GetPlayer()), -1);
    EXPECT_TRUE(game.Shows(RowPath(0, false, "Tick")) && game.Shows(RowPath(7, false, "Checkpoint")));
    EXPECT_TRUE(game.Shows(RowPath(6, false, "Tick")));  // Far rows flash too.
    EXPECT_FALSE(game.Shows(RowPath(0, true, "Tick")) || game.Shows(RowPath(0, true, "Cross")));
    game.RunFor(1.7f);
    EXPECT_FALSE(game.Shows(RowPath(0, false, "Tick")));
    EXPECT_LT(countDown.RemainingTime(), 29);
}

TEST(GlassBridge, TheMiddleOfTheScreenHopsRightAndTapsDuringAHopAreIgnored) {
    Bridge bridge;
    bridge.game.Tap(Vec2{Screen::Width / 2, 700});
    bridge.game.Tap(LeftThumb);
    bridge.game.RunFor(0.5f);
    // Row 0 on the right shows that only the first tap counted; a second hop would have led on to
    // row 1.
    EXPECT_EQ(bridge.Row(), 0);
    EXPECT_GT(bridge.Character().Position().x, 0.5f);
}

TEST(GlassBridge, BreakingGlassFlashesItsCrossBreaksAndThenOffersASecondChance) {
    Bridge bridge;
    // Stops just after landing, while the glass is still whole under its cross.
    bridge.Hop(RightThumb, GlassBridge::Tuning::HopSeconds + 0.02f);
    EXPECT_TRUE(bridge.game.Shows(RowPath(0, true, "Cross")));
    EXPECT_TRUE(bridge.game.Shows(RowPath(0, true, "Glass")));
    bridge.game.RunFor(0.45f);
    EXPECT_FALSE(bridge.game.Shows(RowPath(0, true, "Glass")));
    EXPECT_TRUE(bridge.game.Shows(RowPath(0, false, "Glass")));
    EXPECT_FALSE(bridge.game.Shows("SecondChanceRetryPopup"));

    const float head = bridge.game.GetPlayer().Find("Player/Peg/Body/Torso/Head").Position().y;
    bridge.game.RunFor(0.6f);
    EXPECT_TRUE(bridge.game.Shows("SecondChanceRetryPopup"));
    EXPECT_LT(bridge.game.GetPlayer().Find("Player/Peg/Body/Torso/Head").Position().y, head - 1);
}

TEST(GlassBridge, ACheckpointRestsASecondAndFlashesTheSafeGlassAhead) {
    Bridge bridge;
    // The safe way to the first checkpoint of this level: left, right, right for rows 0 to 2, then
    // row 3.
    for (const Vec2 thumb : {LeftThumb, RightThumb, RightThumb}) bridge.Hop(thumb);
    bridge.game.RunFor(1.7f);  // Past the first flash.
    ASSERT_EQ(bridge.Row(), 2);

    // 0.9 seconds ends within the rest, so row 4 is still dark; the 0.2 after the next tap brings
    // the flash.
    bridge.Hop(LeftThumb, 0.9f);
    EXPECT_EQ(bridge.Row(), 3);
    EXPECT_TRUE(bridge.game.Shows(RowPath(3, false, "Checkpoint")));
    EXPECT_FALSE(bridge.game.Shows(RowPath(4, true, "Tick")));
    bridge.Hop(RightThumb, 0.2f);  // Still resting: not taken.
    EXPECT_TRUE(bridge.game.Shows(RowPath(4, true, "Tick")));
    EXPECT_FALSE(bridge.game.Shows(RowPath(0, false, "Tick")));
    bridge.Hop(RightThumb);
    EXPECT_EQ(bridge.Row(), 4);
    EXPECT_EQ(bridge.game.RunFor(1), Outcome::Open);
}

TEST(GlassBridge, WhenTimeRunsOutAllGlassBreaksButCheckpointsAndTheCountStopsAtZero) {
    Bridge bridge;
    auto& countDown = bridge.game.Get<GlassBridgeCountDown>();
    auto& warning = bridge.game.GetPlayer().Find("CountDown").Get<Animator>();
    // Stops just under 10.5 seconds; 0.6 later about 9.9 are left, so the warning must come on in
    // between.
    bridge.game.RunUntil([&] { return countDown.RemainingTime() < 10.5f; });
    EXPECT_FALSE(warning.IsEnabled());
    bridge.game.RunFor(0.6f);
    EXPECT_TRUE(warning.IsEnabled());

    // Nobody has hopped, so this pane can only have gone because time ran out.
    bridge.game.RunUntil([&] { return !bridge.game.Shows(RowPath(0, false, "Glass")); });
    EXPECT_EQ(bridge.game.GetPlayer().Find("CountDown/Seconds").Get<Label>().text, " 00.00");
    for (int row = 0; row < 8; ++row) {
        const bool checkpoint = row == 3 || row == 7;
        // One expected value serves both cases: a checkpoint must still show, and glass must not.
        EXPECT_EQ(bridge.game.Shows(RowPath(row, false, checkpoint ? "Checkpoint" : "Glass")), checkpoint);
        EXPECT_EQ(bridge.game.Shows(RowPath(row, true, checkpoint ? "Checkpoint" : "Glass")), checkpoint);
    }
    EXPECT_TRUE(warning.IsEnabled());
    EXPECT_EQ(bridge.game.RunFor(3), Outcome::Open);
    EXPECT_TRUE(bridge.game.Shows("SecondChanceRetryPopup"));
}

TEST(GlassBridge, AtTheFarEndTheCameraSwingsRoundToTheCheeringContestantAndStops) {
    Playtest game{Game};
    game.SetBot(Bot::win);
    const auto& peg = game.GetPlayer().Find("Player/Peg").Get<Animator>();
    ASSERT_TRUE(game.RunUntil([&] { return peg.IsIn("Cheer"); }));
    const SceneObject& camera = game.Get<GlassBridge::Follower>().Object();
    game.RunFor(GlassBridge::Tuning::FinishSeconds + GlassBridge::Tuning::SettleSeconds + 0.05f);
    EXPECT_NEAR(camera.Euler().x, 20, 0.5f);
    // The camera must be compared before the win is declared, which follows within the next
    // second.
    const Vec3 settled = camera.Position();
    EXPECT_EQ(game.RunFor(0.1f), Outcome::Open);
    EXPECT_EQ(camera.Position(), settled);
    EXPECT_EQ(game.RunFor(1), Outcome::Won);
}

TEST(GlassBridge, EveryLevelIsLongerThanTheLast) {
    std::size_t rows = 0;
    for (int level = 0; level < 3; ++level) {
        Playtest game{Game, level};
        // Counts up to the first missing name: with Row0 to Row7 it ends at 8, and Row7 must be a
        // checkpoint.
        std::size_t count = 0;
        while (game.Shows("Row" + std::to_string(count))) ++count;
        EXPECT_GT(count, rows);
        EXPECT_TRUE(game.Shows("Row" + std::to_string(count - 1) + "/Left/Checkpoint"));
        rows = count;
        EXPECT_EQ(game.Play(Bot::win), Outcome::Won);
    }
}

}  // namespace
