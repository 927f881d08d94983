#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "minigames/set3/unblock_me/Level.h"
#include "minigames/set3/unblock_me/Tuning.h"
#include "playtest/Playtest.h"

namespace {

using namespace UnblockMe;

constexpr auto Game = MiniGameTypes::UnblockMe;
constexpr int Size = Tuning::BoardSize;
constexpr float Half = Size * Tuning::Cell / 2;

/// A block as a player sees it on the board: the way it lies, its length and its first cell along that way.
struct Piece {
    Ref<const RescueBlockController> block;
    bool across;
    int length;
    int fixed;  ///< Its row when it lies across, its column otherwise, counted from the far left corner.
};

struct Layout {
    std::vector<Piece> pieces;
    std::vector<int> at;  ///< Each piece's first column or row.
    int toy = -1;
};

int Cells(float metres) { return int(std::lround(metres / Tuning::Cell)); }

Layout See(const Player& player) {
    Layout layout;
    for (const auto& block : player.Look<RescueBlockController>()) {
        const Vec3 middle = block->Object().Position();
        const bool across = block->Orientation() == BlockOrientation::Horizontal;
        const int length = Cells(block->Length());
        const float reach = length * Tuning::Cell / 2;
        // From the far left corner to the block's own far left corner, in cells.
        const int column = Cells(middle.x + Half - (across ? reach : Tuning::Cell / 2));
        const int row = Cells(Half - middle.z - (across ? Tuning::Cell / 2 : reach));
        if (block->IsPlayer()) layout.toy = int(layout.pieces.size());
        layout.pieces.push_back({block, across, length, across ? row : column});
        layout.at.push_back(across ? column : row);
    }
    return layout;
}

/// The cells each piece covers, as a grid of piece numbers (-1 free).
std::vector<int> Grid(const Layout& layout, const std::vector<int>& at) {
    std::vector<int> grid(Size * Size, -1);
    for (std::size_t i = 0; i < layout.pieces.size(); ++i) {
        const Piece& piece = layout.pieces[i];
        for (int k = 0; k < piece.length; ++k) {
            const int column = piece.across ? at[i] + k : piece.fixed, row = piece.across ? piece.fixed : at[i] + k;
            // A toy that has run out of the door is off the board.
            if (column >= 0 && column < Size && row >= 0 && row < Size) grid[std::size_t(row * Size + column)] = int(i);
        }
    }
    return grid;
}

/// Whether the toy's way to the door in the far wall is clear.
bool Free(const Layout& layout, const std::vector<int>& at) {
    const auto grid = Grid(layout, at);
    const Piece& toy = layout.pieces[std::size_t(layout.toy)];
    for (int row = at[std::size_t(layout.toy)] - 1; row >= 0; --row) {
        if (grid[std::size_t(row * Size + toy.fixed)] != -1) return false;
    }
    return true;
}

struct Move {
    int piece;
    int step;  ///< +1 toward the right or the near side, -1 the other way.
};

/// The fewest swipes that free the toy, each sliding a block as far as it goes.
std::vector<Move> Solve(const Layout& layout) {
    std::map<std::vector<int>, std::pair<std::vector<int>, Move>> from{{layout.at, {{}, {-1, 0}}}};
    std::deque<std::vector<int>> queue{layout.at};
    while (!queue.empty()) {
        const std::vector<int> at = queue.front();
        queue.pop_front();
        if (Free(layout, at)) {
            std::vector<Move> moves;
            for (std::vector<int> state = at; from.at(state).second.piece >= 0; state = from.at(state).first) {
                moves.insert(moves.begin(), from.at(state).second);
            }
            return moves;
        }
        const auto grid = Grid(layout, at);
        for (int i = 0; i < int(layout.pieces.size()); ++i) {
            const Piece& piece = layout.pieces[std::size_t(i)];
            if (i == layout.toy) continue;
            for (const int step : {-1, 1}) {
                int first = at[std::size_t(i)];
                const auto open = [&](int cell) {
                    if (cell < 0 || cell >= Size) return false;
                    const int index = piece.across ? piece.fixed * Size + cell : cell * Size + piece.fixed;
                    const int owner = grid[std::size_t(index)];
                    return owner == -1 || owner == i;
                };
                while (open(step > 0 ? first + piece.length : first - 1)) first += step;
                if (first == at[std::size_t(i)]) continue;
                std::vector<int> next = at;
                next[std::size_t(i)] = first;
                if (from.emplace(next, std::pair{at, Move{i, step}}).second) queue.push_back(next);
            }
        }
    }
    return {};
}

/// Until every block has stood on the same cells for longer than a slide takes: a block that only bobs stays on its
/// own.
Routine Settle(Player& player) {
    constexpr int StillFrames = 20;
    std::vector<int> last;
    for (int still = 0; player.Playing() && still < StillFrames; co_await NextFrame()) {
        std::vector<int> now = See(player).at;
        still = now == last ? still + 1 : 0;
        last = std::move(now);
    }
}

/// A quick swipe from the block's middle along its way: far rows are up the screen, and the right is right.
Routine Slide(Player& player, const Piece& piece, int step) {
    const Vec3 middle = piece.block->Object().Position();
    const Vec3 way = piece.across ? Vec3{float(step), 0, 0} : Vec3{0, 0, -float(step)};
    const Vec2 from = player.ScreenOf(middle);
    const Vec2 toward = glm::normalize(player.ScreenOf(middle + way) - from);
    co_await player.Swipe(from, from + toward * 240.0f, 3000);
}

Routine Win(Player& player) {
    while (player.Playing()) {
        co_await Settle(player);
        co_await player.React();
        const Layout layout = See(player);
        if (layout.toy < 0) continue;
        const std::vector<Move> moves = Solve(layout);
        if (moves.empty()) {
            // The way is clear, or the toy is already out: a tap starts the clock or hurries the run.
            co_await player.Tap(player.ScreenOf(layout.pieces[std::size_t(layout.toy)].block->Object().Position()));
            co_await Seconds(1);
            continue;
        }
        co_await Slide(player, layout.pieces[std::size_t(moves.front().piece)], moves.front().step);
    }
}

/// Touches a block once, so that the clock starts, and lets the time run out.
Routine Lose(Player& player) {
    co_await Settle(player);
    const Layout layout = See(player);
    if (!layout.pieces.empty()) co_await player.Tap(player.ScreenOf(layout.pieces.back().block->Object().Position()));
    while (player.Playing()) co_await NextFrame();
}

const Listed<Bots> bots{{Game, Win, Lose}};

/// A test's hands on the first board.
struct Board {
    explicit Board(Playtest& game) : game(game), level(game.Get<UnblockMeLevel>()) {
        level.OnFinished.Add(&level.Object(), [this](bool won) { ends.push_back(won); });
    }

    RescueBlockController& Block(char mark) const {
        return game.GetPlayer().Find(std::string{"Block "} + mark).Get<RescueBlockController>();
    }
    Vec3 At(char mark) const { return Block(mark).Object().Position(); }
    Vec2 Screen(char mark) const { return game.GetPlayer().ScreenOf(At(mark)); }
    /// A drag of one event along the screen, with the finger held down until `Lift`.
    void Drag(char mark, Vec2 by, int finger = 0) {
        const Vec2 from = Screen(mark);
        Input::Press(finger, from);
        game.Step();
        Input::Move(finger, from + by);
        game.Step();
        held[finger] = from + by;
    }
    void Lift(int finger = 0) {
        Input::Release(finger, held[finger]);
        game.Step();
    }
    void Swipe(char mark, Vec2 by) {
        Drag(mark, by);
        Lift();
        game.RunFor(Tuning::SlideSeconds + 0.1f);
    }
    const std::string& Clock() const { return game.GetPlayer().Find("Clock/Seconds").Get<Label>().text; }

    Playtest& game;
    UnblockMeLevel& level;
    std::vector<bool> ends;
    std::map<int, Vec2> held;
};

constexpr Vec2 Up{0, 60}, Left{-60, 0}, Right{60, 0};

TEST(UnblockMe, TheClockStartsAtTheFirstTouchAndShowsTheWholeSecondsLeft) {
    Playtest game{Game};
    Board board{game};
    game.RunFor(5);
    EXPECT_EQ(board.Clock(), "00:30");
    game.Tap(board.Screen('c'));
    game.RunFor(0.4f);
    EXPECT_EQ(board.Clock(), "00:29");
    game.RunFor(Tuning::LimitSeconds);
    EXPECT_EQ(board.Clock(), "00:00");
    EXPECT_EQ(board.ends, std::vector<bool>{false});
}

TEST(UnblockMe, ASlideStopsAtTheNextBlockOrWallAndASlowDragMovesNothingButStopsTheBob) {
    Playtest game{Game};
    Board board{game};
    game.RunFor(Tuning::HintDelaySeconds + 0.3f);
    board.Drag('b', {10, 0});  // Slower than a fiftieth of the screen in one event.
    board.Lift();
    game.RunFor(0.5f);
    EXPECT_NEAR(board.At('b').x, -1, 1e-4f);  // Back at rest, on its cells.
    board.Swipe('b', Left);
    EXPECT_NEAR(board.At('b').x, -Half + 1, 1e-4f);  // Against the left wall.
    board.Swipe('c', Up);
    EXPECT_NEAR(board.At('c').z, Half - 1, 1e-4f);
    board.Swipe('a', Right);
    EXPECT_NEAR(board.At('a').x, Half - 1.5f, 1e-4f);  // Over to the right wall, now that c is out of its way.
}

TEST(UnblockMe, OneBlockSlidesAtATimeAndAStoppedBobLeavesEveryBlockOnItsCells) {
    Playtest game{Game};
    Board board{game};
    game.RunFor(Tuning::HintDelaySeconds + 0.3f);
    board.Drag('b', Left, 0);
    board.Drag('c', Up, 1);  // While b slides.
    board.Lift(0);
    board.Lift(1);
    game.RunFor(0.5f);
    EXPECT_NEAR(board.At('b').x, -2, 1e-4f);
    // The first touch stopped every bob, each block back on its cells; c's swipe came while b slid.
    EXPECT_NEAR(board.At('c').z, 0, 1e-4f);
    EXPECT_NEAR(board.At('a').x, -1.5f, 1e-4f);
}

TEST(UnblockMe, NoSlideThatEndsAfterTheTimeRunsOutWins) {
    Playtest game{Game};
    Board board{game};
    board.Swipe('b', Left);
    board.Swipe('c', Up);
    auto& timer = game.Get<UnblockMeTimer>();
    ASSERT_TRUE(game.RunUntil([&] { return timer.SecondsLeft() < 0.12f; }, 40));
    const Vec3 toy = game.GetPlayer().Find("Toy").Position();
    board.Swipe('a', Right);  // It clears the way, but ends too late.
    game.RunFor(1);
    EXPECT_EQ(board.ends, std::vector<bool>{false});
    EXPECT_EQ(game.GetPlayer().Find("Toy").Position(), toy);
}

TEST(UnblockMe, TheLastSlideFreesTheToyAndAHurryShortensItsRunAndTheFinish) {
    // Seconds from 1.3 s into the toy's run to the end of the level, with a tap then or none.
    const auto finish = [](bool hurry) {
        Playtest game{Game};
        Board board{game};
        board.Swipe('b', Left);
        board.Swipe('c', Up);
        board.Swipe('a', Right);
        EXPECT_EQ(board.ends, std::vector<bool>{true});
        auto& timer = game.Get<UnblockMeTimer>();
        const float left = timer.SecondsLeft();
        game.RunFor(1.2f);
        EXPECT_EQ(timer.SecondsLeft(), left);  // The win stopped the clock.
        // The game's touches go off at the win, so only the rules can be asked to hurry.
        if (hurry) board.level.FinishEarly();
        const double from = Time::Now();
        EXPECT_EQ(game.RunFor(5), Outcome::Won);
        return Time::Now() - from;
    };
    // The hurried run has a little over half of its second left, where the unhurried one had 1.6 of its 3.
    EXPECT_NEAR(finish(false) - finish(true), 1.6 - 0.55, 0.1);
}

}  // namespace
