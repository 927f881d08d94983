#include <gtest/gtest.h>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "minigames/contest/simon_says/Controller.h"
#include "playtest/Joystick.h"
#include "playtest/Playtest.h"

namespace SimonSays {
namespace {

constexpr auto Game = MiniGameTypes::SimonSays;
using Joystick::Thumb;
constexpr float CellSide = 3;

/// Where the arrows point: the safe cells of the row that is up, or the finish.
std::optional<Vec3> Beacon(const ::Player& player) {
    if (const SceneObject* finish = player.See("FinishArrow")) return Flat(finish->Position());
    for (const SceneObject* arrow : player.FindAll("Arrow")) {
        if (arrow->IsActiveInScene()) return Flat(arrow->Position());
    }
    return {};
}

/// Onto the next row straight ahead first, then across it: a slant over this row could cross an open trapdoor.
Vec3 Waypoint(Vec3 at, Vec3 goal) {
    if (std::abs(goal.z - at.z) > CellSide * 0.35f) return {at.x, 0, goal.z};
    return goal;
}

Routine Walk(::Player& player, Vec3 at, Vec3 goal) { return Joystick::Walk(player, at, Waypoint(at, goal), 0.25f); }

/// Goes where the arrows point, which are over the cells of the board's colour, and on to the finish.
Routine Win(::Player& player) {
    Delayed<std::optional<Vec3>> seesArrow;
    co_await player.Press(Thumb);
    std::optional<Vec3> goal;
    while (player.Playing()) {
        const SceneObject* me = player.See("Level/Player");
        if (const auto arrow = seesArrow(Beacon(player))) goal = arrow;
        if (!me || !goal) {
            co_await NextFrame();
            continue;
        }
        co_await Walk(player, Flat(me->Position()), *goal);
    }
}

/// Stands on the first row's first cell that has no arrow over it.
Routine Lose(::Player& player) {
    co_await player.Press(Thumb);
    while (player.Playing()) {
        const SceneObject* me = player.See("Level/Player");
        const SceneObject* cell = nullptr;
        for (const SceneObject* candidate : player.FindAll("Cell")) {
            if (!candidate->FindChild("Arrow", Search::Active) && candidate->Position().y > -0.2f) {
                cell = candidate;
                break;
            }
        }
        if (!me || !cell) {
            co_await NextFrame();
            continue;
        }
        co_await Walk(player, Flat(me->Position()), Flat(cell->Position()));
    }
}

const Listed<Bots> bots{{Game, Win, Lose}};

Controller& ControllerOf(Playtest& game) { return game.Get<Controller>(); }

TEST(SimonSays, TheFirstRowRisesAfterTheFirstTouchAndOnlyItsWrongCellsOpen) {
    Playtest game{Game};
    GroundController& ground = ControllerOf(game).CurrentLevel().GroundController();
    game.RunFor(1);
    EXPECT_EQ(ground.CurrentGroundOrder(), -1);
    EXPECT_TRUE(game.Shows("Hint"));
    game.Tap(Thumb);
    game.Tap(Thumb);  // A second touch starts nothing more.
    game.RunFor(0.5f);
    EXPECT_FALSE(game.Shows("Hint"));
    EXPECT_EQ(ground.CurrentGroundOrder(), 0);
    const GroundOrderSet& row = ground.Rows()[0];
    EXPECT_EQ(ControllerOf(game).DollController().CurrentSecond(), int(row.duration));
    game.RunFor(Tuning::SettleSeconds + row.duration + 0.2f);
    for (const auto& cell : row.groundOrder->Cells()) {
        const bool open = !cell->Object().GetChild("Solid").IsActive();
        EXPECT_EQ(open, cell->Color() != row.groundOrder->TrueColor());
        EXPECT_NEAR(cell->Object().LocalPosition().y, Tuning::RisenY, 1e-3f);
    }
}

TEST(SimonSays, TheBoardCountsDownFromTheWholeSecondsOfTheRow) {
    Playtest game{Game};
    DollController& board = ControllerOf(game).DollController();
    board.Indicator_Set(CellColor::Blue, 2);
    EXPECT_EQ(board.CurrentSecond(), 2);
    game.RunFor(1.95f);
    EXPECT_EQ(board.CurrentSecond(), 2);
    game.RunFor(0.1f);
    EXPECT_EQ(board.CurrentSecond(), 1);
    game.RunFor(1);
    EXPECT_EQ(board.CurrentSecond(), 0);
    game.RunFor(2);
    EXPECT_EQ(board.CurrentSecond(), 0);  // It stops at 0.

    board.Indicator_Set(CellColor::Red, 0);  // A count with nothing to count ends on its first tick.
    game.RunFor(2.05f);
    EXPECT_EQ(board.CurrentSecond(), 0);
    game.RunFor(2);
    EXPECT_EQ(board.CurrentSecond(), 0);
}

TEST(SimonSays, APlayerBelowTheCourseLosesOnceAndTheFirstRunnerHeadsForTheSafeCell) {
    Playtest game{Game};
    game.SetBot(Bot::win);
    Ai::AiController& roster = ControllerOf(game).CurrentLevel().AIController();
    GroundController& ground = ControllerOf(game).CurrentLevel().GroundController();
    ASSERT_TRUE(game.RunUntil([&] { return ground.CurrentGroundOrder() == 0; }, 3));
    game.RunFor(Tuning::SettleSeconds + 0.1f);
    const NavAgent& leader = roster.RemainAiPlayers().front()->Agent();
    const auto& cells = ground.Rows()[0].groundOrder->Cells();
    const auto safe = std::ranges::find_if(
        cells, [&](const auto& c) { return c->Color() == ground.Rows()[0].groundOrder->TrueColor(); });
    EXPECT_NEAR(leader.Destination().x, (*safe)->Object().Position().x, 0.3f);

    game.SetBot(Bot::none);
    ControllerOf(game).CurrentLevel().Player().Object().SetPosition({0, -6, 0});
    game.RunFor(0.1f);
    EXPECT_TRUE(ControllerOf(game).GameFinished());
    EXPECT_EQ(game.RunFor(3), Outcome::Open);  // The second chance, not a win.
    EXPECT_TRUE(game.Shows("SecondChanceRetryPopup"));
}

// Whoever stays behind drops with what goes down: the start section, like every open trapdoor, ends in a fall.
TEST(SimonSays, APlayerWhoStaysOnTheStartFallsWhenItGoesDown) {
    Playtest game{Game};
    GroundController& ground = ControllerOf(game).CurrentLevel().GroundController();
    game.Tap(Thumb);
    ASSERT_TRUE(game.RunUntil([&] { return ControllerOf(game).GameFinished(); }, 60));
    // The start goes down as the second row opens, and the fall comes before the third row does.
    EXPECT_LE(ground.CurrentGroundOrder(), 2);
    EXPECT_EQ(game.RunFor(3), Outcome::Open);
}

TEST(SimonSays, ARunnerWhoseGroundGoesStopsAndSaysSoOnce) {
    std::vector<std::string> lines;
    const Log::Watcher outer = Log::Watch([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Info) lines.emplace_back(line);
    });
    {
        Playtest game{Game};
        game.RunFor(0.5f);
        for (const auto& surface : ControllerOf(game).Object().FindAllInChildren<NavSurface>())
            surface->Object().SetActive(false);
        Navigation::Rebuild();
        game.RunFor(0.5f);
        const auto& runners = ControllerOf(game).CurrentLevel().AIController().AiPlayers();
        for (const auto& runner : runners) EXPECT_FALSE(runner->Agent().IsEnabled());
        EXPECT_EQ(std::ranges::count(lines, "Agent InActive"), std::ssize(runners));
    }
    Log::Watch(outer);
}

}  // namespace
}  // namespace SimonSays
