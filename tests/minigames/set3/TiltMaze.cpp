#include <gtest/gtest.h>

#include <queue>

#include "minigames/set3/tilt_maze/Mazes.h"
#include "minigames/set3/tilt_maze/Rules.h"
#include "minigames/set3/tilt_maze/Tuning.h"
#include "playtest/Decision.h"
#include "playtest/Playtest.h"

namespace {

using namespace TiltMaze;

constexpr auto Game = MiniGameTypes::TiltMaze;
const Vec2 Thumb{540, 420};  // Low, where the hand leaves the board in view.
constexpr int Columns = 11;
constexpr int Rows = 15;
constexpr float Cell = Tuning::Cell;
/// The pull of a tilt of the stick's full reach on a rolling marble, in metres a second squared.
const float FullPull = 5.0f / 7 * 9.81f * std::sin(Radians(Tuning::MaxAngleX));

struct Square {
    int row, column;
};

/// The square of a point on the board, in the board's own space.
Square SquareOf(Vec3 local) {
    return {int(std::floor((Rows * Cell / 2 - local.z) / Cell)),
            int(std::floor((local.x + Columns * Cell / 2) / Cell))};
}

Vec3 MiddleOf(Square square) {
    return {(float(square.column) + 0.5f) * Cell - Columns * Cell / 2, 0,
            Rows * Cell / 2 - (float(square.row) + 0.5f) * Cell};
}

/// How far each square is from the goal, counting a square beside a hole or a wall as longer, so that the way
/// keeps to the middle of the lanes and clear of the holes.
std::array<std::array<float, Columns>, Rows> WayToGoal(const Plan& plan) {
    const auto at = [&](int row, int column) {
        return row < 0 || row >= Rows || column < 0 || column >= Columns ? '#'
                                                                         : plan[std::size_t(row)][std::size_t(column)];
    };
    std::array<std::array<float, Columns>, Rows> far{};
    for (auto& row : far) row.fill(1e9f);
    using Item = std::pair<float, std::pair<int, int>>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            if (at(r, c) == 'G') open.push({far[r][c] = 0, {r, c}});
        }
    }
    while (!open.empty()) {
        const auto [cost, square] = open.top();
        open.pop();
        const auto [r, c] = square;
        if (cost > far[r][c]) continue;
        for (const auto [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nr = r + dr, nc = c + dc;
            if (at(nr, nc) == '#' || at(nr, nc) == 'o') continue;
            float step = 1;
            for (int ar = -1; ar <= 1; ++ar) {
                for (int ac = -1; ac <= 1; ++ac) {
                    if (at(nr + ar, nc + ac) == 'o') step += 6;
                    if (at(nr + ar, nc + ac) == '#') step += 0.6f;
                }
            }
            if (cost + step < far[nr][nc]) open.push({far[nr][nc] = cost + step, {nr, nc}});
        }
    }
    return far;
}

/// Whether a marble can roll straight from one point to another without meeting a wall or a hole.
bool InSight(const Plan& plan, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const Vec3 side =
        glm::length(along) > 0 ? Normalized(Vec3{-along.z, 0, along.x}) * (0.6f * Tuning::BallRadius) : Vec3{};
    for (int i = 0; i <= 20; ++i) {
        for (const float s : {-1.0f, 0.0f, 1.0f}) {
            const Square square = SquareOf(from + along * (float(i) / 20) + side * s);
            if (square.row < 0 || square.row >= Rows || square.column < 0 || square.column >= Columns) return false;
            const char at = plan[std::size_t(square.row)][std::size_t(square.column)];
            if (at == '#' || at == 'o') return false;
        }
    }
    return true;
}

/// The maze on the board, as a person sees which one it is.
const Plan* SeenMaze(const Player& player) {
    for (int i = 0; i < int(std::size(Mazes)); ++i) {
        if (player.See("Maze" + std::to_string(i + 1))) return &Mazes[i];
    }
    return nullptr;
}

/// Holds the stick down and steers the marble along the shortest safe way to the goal, aiming a square or two ahead
/// and braking as it goes, from where it saw the marble a reaction time ago.
Routine Win(Player& player) {
    co_await player.Tap(Thumb);
    const Plan* plan = SeenMaze(player);
    if (!plan) co_return;
    const auto far = WayToGoal(*plan);
    Delayed<Vec3> seen;
    Vec3 last = seen(player.Find("Board").ToLocal(player.Find("Ball").Position()));
    Vec3 velocity{};
    double lastAt = Time::Now();
    Vec2 ratio{};
    co_await player.Press(Thumb);
    while (player.Playing()) {
        co_await NextFrame();
        const SceneObject* ball = player.See("Ball");
        const SceneObject* board = player.See("Board");
        if (!ball || !board) continue;
        const Vec3 was = seen(board->ToLocal(ball->Position()));
        const double at = Time::Now();
        if (at > lastAt) velocity = glm::mix(velocity, (was - last) / float(at - lastAt), 0.5f);
        last = was;
        lastAt = at;
        const Vec3 now = was + velocity * Player::ReactionSeconds;  // Where it has rolled on to since.
        Square square = SquareOf(now);
        square.row = std::clamp(square.row, 0, Rows - 1);
        square.column = std::clamp(square.column, 0, Columns - 1);
        // The furthest square down the way, a few steps on, that the marble can roll to straight.
        Square aim = square;
        Square step = square;
        for (int i = 0; i < 4; ++i) {
            Square best = step;
            for (const auto [dr, dc] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int r = step.row + dr, c = step.column + dc;
                if (r < 0 || r >= Rows || c < 0 || c >= Columns) continue;
                if (far[r][c] < far[best.row][best.column]) best = {r, c};
            }
            step = best;
            if (i == 0 || InSight(*plan, now, MiddleOf(step))) aim = step;
        }
        // Slowly where a hole is near, and pushed away from one that comes too near.
        float nearest = 10;
        Vec3 away{};
        for (int r = 0; r < Rows; ++r) {
            for (int c = 0; c < Columns; ++c) {
                if ((*plan)[std::size_t(r)][std::size_t(c)] != 'o') continue;
                Vec3 off = Vec3{now.x, 0, now.z} - MiddleOf({r, c});
                const float d = glm::length(off);
                nearest = std::min(nearest, d);
                if (d < 0.75f && d > 0.01f) away += off / d * (0.75f - d) * 2.0f;
            }
        }
        const float top = std::clamp(0.35f + 0.9f * (nearest - 0.5f), 0.35f, 1.1f);
        const Vec3 toward = MiddleOf(aim) - Vec3{now.x, 0, now.z};
        const float length = glm::length(toward);
        const Vec3 wanted = length > 0.01f ? toward / length * std::min(top, 2.5f * length) : Vec3{};
        const Vec3 pull = (wanted - Vec3{velocity.x, 0, velocity.z}) * 2.0f + away;
        ratio = glm::mix(ratio, Vec2{pull.x / FullPull, pull.z / FullPull}, 0.5f);  // A thumb moves smoothly.
        if (Length(ratio) > 1) ratio = Normalized(ratio);
        const float reach = Screen::Width * Tuning::StickRadiusShare;
        co_await player.Steer(Thumb + ratio * reach);
    }
    player.LiftAll();
}

/// Touches once to start the clock, lets go and waits for it to run out.
Routine Lose(Player& player) {
    co_await player.Tap(Thumb);
    while (player.Playing()) co_await NextFrame();
}

const Listed<Bots> bots{{Game, Win, Lose}};

TiltMaze_Gameplay& Rules(Playtest& game) { return game.Get<TiltMaze_Gameplay>(); }
TimeLimit& Clock(Playtest& game) { return game.Get<TimeLimit>(); }
SceneObject& BallOf(Playtest& game) { return Rules(game).CurrentLevel().Object().GetChild("Ball"); }

TEST(TiltMaze, TheClockWaitsForTheFirstTouchAndThenRunsOut) {
    Playtest game{Game};
    Decision end{Rules(game)};
    EXPECT_EQ(game.RunFor(70), Outcome::Open);
    EXPECT_EQ(Clock(game).SecondsLeft(), Tuning::InitialTimeInSeconds);
    game.Tap(Thumb);
    game.RunFor(1);
    EXPECT_LT(Clock(game).SecondsLeft(), Tuning::InitialTimeInSeconds - 0.5f);
    game.RunFor(Tuning::InitialTimeInSeconds);
    EXPECT_EQ(end.won, false);
}

TEST(TiltMaze, AMarbleInTheGoalAsTheClockRunsOutWins) {
    Playtest game{Game};
    Decision end{Rules(game)};
    game.Tap(Thumb);
    Clock(game).Run(0.1f);
    SceneObject& goal = Rules(game).CurrentLevel().Object().GetChild("Board/Goal");
    BallOf(game).SetPosition(goal.ToWorld({0, 1 + Tuning::BallRadius, 0}));
    game.RunFor(1);
    EXPECT_EQ(end.won, true);
    EXPECT_FALSE(Clock(game).HasRunOut());
}

TEST(TiltMaze, AMarbleInAHoleLosesAndTheClockStops) {
    Playtest game{Game};
    Decision end{Rules(game)};
    game.Tap(Thumb);
    SceneObject& hole = Rules(game).CurrentLevel().Object().GetChild("Board/Hole");
    BallOf(game).SetPosition(hole.ToWorld({0, 1 + Tuning::BallRadius, 0}));
    game.RunFor(0.2f);
    EXPECT_FALSE(end.won.has_value());  // Still falling in.
    game.RunFor(0.5f);
    EXPECT_EQ(end.won, false);
    const float left = Clock(game).SecondsLeft();
    game.RunFor(0.3f);
    EXPECT_EQ(Clock(game).SecondsLeft(), left);
}

TEST(TiltMaze, TheStickCentresWhereTheFingerLandsAndTrailsAFingerThatGoesTooFar) {
    Playtest game{Game};
    Player& player = game.GetPlayer();
    auto& stick = game.Get<TiltMaze_InputManager>();
    auto& board = Rules(game).CurrentLevel().Object().GetChild("Board").Get<TiltController>();
    const float reach = stick.Reach();
    EXPECT_FLOAT_EQ(reach, Screen::Width / 6.5f);

    game.Do(player.Press(Thumb));
    game.RunFor(0.1f);
    EXPECT_EQ(stick.Centre(), Thumb);
    game.Do(player.DragTo(Thumb + Vec2{reach / 2, 0}));
    game.RunFor(0.1f);
    EXPECT_NEAR(stick.Ratio().x, 0.5f, 0.02f);
    EXPECT_NEAR(board.Wanted().z, 360 - Tuning::MaxAngleX / 2, 0.3f);

    game.Do(player.DragTo(Thumb + Vec2{2 * reach, 0}));
    game.RunFor(0.1f);
    EXPECT_NEAR(stick.Ratio().x, 1, 1e-3);
    EXPECT_NEAR(stick.Centre().x, Thumb.x + reach, 1);

    game.Do([](Player& hand) -> Routine { co_await hand.Release(); }(player));
    game.RunFor(0.6f);
    EXPECT_EQ(stick.Ratio(), Vec2{});
    EXPECT_NEAR(glm::length(board.Wanted() - board.Rest()), 0, 1e-3);
    // Let go, it levels out again.
    EXPECT_NEAR(glm::dot(board.Object().LocalRotation(), FromEuler(board.Rest())), 1, 1e-3);
}

}  // namespace
