#include <gtest/gtest.h>

#include "minigames/set3/xox/Manager.h"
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

int GoodMove(const Marks& marks) {
    for (const int cell : {Completing(marks, 'x'), Completing(marks, 'o')}) {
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
int BadMove(const Marks& marks, Dice& luck) {
    std::vector<int> worst;
    int lowest = 1 << 20;
    for (int cell = 0; cell < 9; ++cell) {
        if (marks[std::size_t(cell)] != '_') continue;
        const int cost = 100 * (cell == Completing(marks, 'x')) + 20 * (cell == Completing(marks, 'o')) +
                         10 * Threats(marks, cell, 'x');
        if (cost < lowest) worst.clear();
        if (cost <= lowest) worst.push_back(cell);
        lowest = std::min(lowest, cost);
    }
    return worst.empty() ? -1 : luck.Pick(worst);
}

Routine Play(Player& player, bool well) {
    while (player.Playing() && !player.See("SymbolButtons/X")) co_await NextFrame();
    co_await player.React();
    co_await player.Tap(player.Find("SymbolButtons/X"));
    while (player.Playing()) {
        if (!player.See("YourTurn")) {
            co_await NextFrame();
            continue;
        }
        co_await player.React();
        const Marks marks = Read(player);
        const int cell = well ? GoodMove(marks) : BadMove(marks, player.Luck());
        if (cell < 0) co_return;
        co_await player.Tap(*player.FindAll("Cell")[std::size_t(cell)]);
        for (float waited = 0; waited < 1.5f && player.Playing() && player.See("YourTurn"); waited += Time::Step)
            co_await NextFrame();
    }
}

Routine Win(Player& player) { return Play(player, true); }
Routine Lose(Player& player) { return Play(player, false); }

const Listed<Bots> bots{{Game, Win, Lose, true}};

}  // namespace
}  // namespace XoX
