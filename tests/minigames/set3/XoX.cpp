#include <gtest/gtest.h>

#include <set>

#include "minigames/set3/xox/Rules.h"
#include "playtest/Playtest.h"

namespace XoX {
namespace {

constexpr auto Game = MiniGameTypes::XoX;
const Color XPaint = Palette::Coral;

/// What a player reads off the board: the mark painted in each cell, row by row, or '_'.
using Marks = std::array<char, 9>;

constexpr int Lines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

Marks Read(Player& player) {
    Marks marks;
    marks.fill('_');
    const auto cells = player.FindAll("Cell");
    for (const auto& stroke : player.Look<Line>()) {
        if (stroke->Object().Name() != "Stroke" || stroke->points.empty()) continue;
        Vec3 middle{};
        for (const Vec3 point : stroke->points) middle += point / float(stroke->points.size());
        const Vec2 seen = player.ScreenOf(middle);
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            if (Distance(player.ScreenOf(*cells[i]), seen) < Distance(player.ScreenOf(*cells[nearest]), seen))
                nearest = i;
        }
        marks[nearest] = stroke->material.color == XPaint ? 'x' : 'o';
    }
    return marks;
}

/// The empty cell that makes a line of `mark`, or -1.
int Completing(const Marks& marks, char mark) {
    for (const auto& line : Lines) {
        int own = 0, empty = -1;
        for (const int cell : line) {
            if (marks[std::size_t(cell)] == mark) ++own;
            if (marks[std::size_t(cell)] == '_') empty = cell;
        }
        if (own == 2 && empty >= 0) return empty;
    }
    return -1;
}

int GoodMove(const Marks& marks, char mine, char theirs) {
    for (const int cell : {Completing(marks, mine), Completing(marks, theirs)}) {
        if (cell >= 0) return cell;
    }
    for (const int cell : {4, 0, 2, 6, 8, 1, 3, 5, 7}) {
        if (marks[std::size_t(cell)] == '_') return cell;
    }
    return -1;
}

/// Lines that `mark` could still finish next move, were `cell` taken by it.
int Threats(Marks marks, int cell, char mark) {
    marks[std::size_t(cell)] = mark;
    int threats = 0;
    for (const auto& line : Lines) {
        int own = 0, empty = 0;
        for (const int at : line) {
            own += marks[std::size_t(at)] == mark;
            empty += marks[std::size_t(at)] == '_';
        }
        threats += own == 2 && empty == 1;
    }
    return threats;
}

/// Keeps its own marks apart and leaves the opponent's lines open.
int BadMove(const Marks& marks, char mine, char theirs, Dice& luck) {
    std::vector<int> worst;
    int lowest = 1 << 20;
    for (int cell = 0; cell < 9; ++cell) {
        if (marks[std::size_t(cell)] != '_') continue;
        const int cost = 100 * (cell == Completing(marks, mine)) + 20 * (cell == Completing(marks, theirs)) +
                         10 * Threats(marks, cell, mine);
        if (cost < lowest) worst.clear();
        if (cost <= lowest) worst.push_back(cell);
        lowest = std::min(lowest, cost);
    }
    return worst.empty() ? -1 : luck.Pick(worst);
}

Routine Play(Player& player, bool well) {
    // The buttons may already be gone when someone else has begun the game.
    for (float waited = 0; waited < 1 && player.Playing() && !player.See("SymbolButtons/X"); waited += Time::Step)
        co_await NextFrame();
    // What was seen before the reaction may be gone after it, so each touch goes by what is on the screen then.
    if (player.See("SymbolButtons/X")) {
        co_await player.React();
        if (const SceneObject* x = player.See("SymbolButtons/X")) co_await player.Tap(*x);
    }
    while (player.Playing()) {
        if (!player.See("YourTurn")) {
            co_await NextFrame();
            continue;
        }
        co_await player.React();
        const SceneObject* bristles = player.See("PlayerHand/Bristles");
        if (!player.See("YourTurn") || !bristles) continue;
        // The brush in the player's glove carries the paint of the player's mark.
        const bool onX = bristles->Get<Model>().material.color == XPaint;
        const char mine = onX ? 'x' : 'o', theirs = onX ? 'o' : 'x';
        const Marks marks = Read(player);
        const int cell = well ? GoodMove(marks, mine, theirs) : BadMove(marks, mine, theirs, player.Luck());
        if (cell < 0) co_return;
        co_await player.Tap(*player.FindAll("Cell")[std::size_t(cell)]);
        for (float waited = 0; waited < 1.5f && player.Playing() && player.See("YourTurn"); waited += Time::Step)
            co_await NextFrame();
    }
}

Routine Win(Player& player) { return Play(player, true); }
Routine Lose(Player& player) { return Play(player, false); }

const Listed<Bots> bots{{Game, Win, Lose, true}};

/// Picks X and waits for the first turn.
void ChooseX(Playtest& game) {
    game.RunUntil([&] { return game.Shows("SymbolButtons/X"); });
    game.RunFor(0.6f);
    game.Tap("SymbolButtons/X");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("YourTurn"); }));
}

/// Marks the board as rows of 'x', 'o' and '_', with the player on x.
void Lay(XoXBoard& board, std::string_view rows) {
    for (int cell = 0; cell < 9; ++cell) {
        const Move move{cell / 3, cell % 3};
        if (rows[std::size_t(cell)] == 'x') board.MakePlayerMove(move);
        if (rows[std::size_t(cell)] == 'o') board.MakeAIMove(move);
    }
}

std::set<int> Choices(XoXBoard& board, bool isPlayer) {
    std::set<int> cells;
    for (int i = 0; i < 300; ++i) {
        const Move move = board.FindBestMove(isPlayer);
        cells.insert(move.Row * 3 + move.Col);
    }
    return cells;
}

TEST(XoX, TheBotGoesByWhatIsOnTheScreenWhenItActs) {
    // Someone else picked the symbol, and the buttons go while the bot is still reacting to them.
    for (const float delay : {0.1f, 0.15f, 0.2f, 0.25f, 0.3f}) {
        Playtest game{Game};
        game.RunUntil([&] { return game.Shows("SymbolButtons/X"); });
        game.RunFor(0.6f);
        game.Tap("SymbolButtons/X");
        game.RunFor(delay);
        game.SetBot(Bot::win);
        EXPECT_NE(game.RunFor(120), Outcome::Open) << delay;
    }
}

TEST(XoX, TheOpponentFinishesItsOwnLinesOnlyAndTheHintPrefersTheBestCell) {
    struct Case {
        std::string_view board;
        bool isPlayer;
        std::set<int> cells;
    };
    const Case cases[] = {
        {"oo_xx____", false, {2}},                      // its own line, never the block
        {"oo_o_x__x", false, {2, 6}},                   // either of two lines
        {"x__xo____", false, {1, 2, 5, 6, 7, 8}},       // no line of its own: any cell, the player's threat too
        {"xx_oo____", true, {2}},                       // the player's line
        {"x___o____", true, {1, 3}},                    // a pair of the player's beside a line's middle
        {"____o____", true, {0, 1, 2, 3, 5, 6, 7, 8}},  // no pair can be made: any cell
    };
    for (const Case& test : cases) {
        Playtest game{Game};
        ChooseX(game);
        auto& board = game.Get<XoXBoard>();
        Lay(board, test.board);
        EXPECT_EQ(Choices(board, test.isPlayer), test.cells) << test.board;
    }
}

TEST(XoX, OnlyATapOnAnEmptyCellInThePlayersTurnMakesAMark) {
    Playtest game{Game};
    game.RunUntil([&] { return game.Shows("SymbolButtons/X"); });
    game.RunFor(0.6f);
    game.Tap("SymbolButtons/X");
    Player& player = game.GetPlayer();
    const auto cells = player.FindAll("Cell");
    game.Tap(player.ScreenOf(*cells[4]));  // the camera is still moving
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("YourTurn"); }));
    auto& board = game.Get<XoXBoard>();
    EXPECT_EQ(board.At(1, 1), Empty);

    game.Tap(player.ScreenOf(*cells[0]));
    game.Tap(player.ScreenOf(*cells[8]));  // while the hand paints
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("YourTurn"); }));
    int marks = 0;
    for (int cell = 0; cell < 9; ++cell) marks += board.At(cell / 3, cell % 3) != Empty;
    EXPECT_EQ(marks, 2);
    EXPECT_EQ(board.At(0, 0), 'x');

    for (int cell = 0; cell < 9; ++cell) {
        if (board.At(cell / 3, cell % 3) == 'o') game.Tap(player.ScreenOf(*cells[std::size_t(cell)]));
    }
    game.RunFor(0.5f);
    EXPECT_TRUE(game.Shows("YourTurn"));
}

/// The cell whose hint shows, or -1. The hint is looked for under each cell: the line at the foot of the screen is
/// called a hint too.
int HintedCell(Playtest& game) {
    const auto cells = game.GetPlayer().FindAll("Cell");
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        if (cells[cell]->GetChild("Hint").IsActiveInScene()) return int(cell);
    }
    return -1;
}

TEST(XoX, TheHintShowsThreeSecondsAfterTheOpponentsMarkAndATapHidesIt) {
    Playtest game{Game};
    ChooseX(game);
    Player& player = game.GetPlayer();
    game.Tap(player.ScreenOf(*player.FindAll("Cell")[0]));
    game.RunUntil([&] { return !game.Shows("YourTurn"); });
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("YourTurn"); }));
    game.RunFor(2.9f);
    EXPECT_EQ(HintedCell(game), -1);
    game.RunFor(0.2f);
    const int hinted = HintedCell(game);
    ASSERT_GE(hinted, 0);
    auto& board = game.Get<XoXBoard>();
    EXPECT_EQ(board.At(hinted / 3, hinted % 3), Empty);
    game.RunFor(1);
    EXPECT_EQ(HintedCell(game), -1);
    game.RunFor(1);
    ASSERT_EQ(HintedCell(game), hinted);

    const auto cells = player.FindAll("Cell");
    for (std::size_t cell = 0; cell < 9; ++cell) {
        if (board.At(int(cell) / 3, int(cell) % 3) != Empty) continue;
        game.Tap(player.ScreenOf(*cells[cell]));
        break;
    }
    EXPECT_EQ(HintedCell(game), -1);
}

TEST(XoX, AFullBoardIsALossWithoutASecondChanceUnlessItsLastMarkMakesALine) {
    const std::pair<std::string_view, Outcome> cases[] = {{"xoxxooox_", Outcome::Lost}, {"xoxoxoox_", Outcome::Won}};
    for (const auto& [rows, outcome] : cases) {
        Playtest game{Game};
        ChooseX(game);
        Lay(game.Get<XoXBoard>(), rows);
        game.Tap(game.GetPlayer().ScreenOf(*game.GetPlayer().FindAll("Cell")[8]));
        EXPECT_EQ(game.RunFor(12), outcome) << rows;
        EXPECT_FALSE(game.Shows("SecondChanceRetryPopup"));
    }
}

TEST(XoX, TheOpponentsLineOffersTheSecondChance) {
    Playtest game{Game};
    ChooseX(game);
    Lay(game.Get<XoXBoard>(), "xx_oo_x__");
    game.Tap(game.GetPlayer().ScreenOf(*game.GetPlayer().FindAll("Cell")[7]));
    game.RunUntil([&] { return game.Shows("SecondChanceRetryPopup"); }, 8);
    EXPECT_TRUE(game.Shows("SecondChanceRetryPopup"));
    EXPECT_EQ(game.Get<XoXBoard>().At(1, 2), 'o');
}

}  // namespace
}  // namespace XoX
