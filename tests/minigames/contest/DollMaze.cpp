#include <gtest/gtest.h>

#include <map>

#include "minigames/contest/doll_maze/Controller.h"
#include "playtest/Joystick.h"
#include "playtest/Playtest.h"

namespace DollMaze {
namespace {

constexpr auto Game = MiniGameTypes::DollMaze;
using Joystick::Thumb;
constexpr float TileSide = 3;
constexpr float ReachMargin = 0.6f;     // Units beyond the far end of a cone.
constexpr float ConeHalfAngle = 12.7f;  // Half the width of a cone, in degrees.
constexpr float Margin = 7;             // Degrees of room left on either side of a cone.
constexpr float Foresight = 0.5f;       // Seconds of walking that are judged before each step.
constexpr float WalkSpeed = 7;          // The runner's, in units a second.

struct Cone {
    const SceneObject* which;
    Vec3 origin;
    float yaw;
    float reach;  ///< How long it is seen to be.
};

bool OnScreen(const ::Player& player, Vec3 point) {
    const Vec2 at = player.ScreenOf(point);
    return at.x >= 0 && at.x <= Screen::Width && at.y >= 0 && at.y <= Screen::Height;
}

/// Where each cone that shows on the screen points now, as seen.
std::vector<Cone> Cones(const ::Player& player) {
    std::vector<Cone> cones;
    for (const SceneObject* cone : player.FindAll("Cone")) {
        if (!cone->IsActiveInScene()) continue;
        const Model* look = cone->FindInChildren<Model>();
        const float reach = look ? look->shape.GetBounds().max.y : 15;
        const Cone seen{cone, Flat(cone->Position()), YawOf(Flat(cone->Up())), reach};
        // A cone is seen where any of its length is: at its doll, along its middle or at its far end.
        const Vec3 ahead = Flat(cone->Up());
        bool shows = false;
        for (float along = 0; along <= 1.01f; along += 0.25f) {
            shows = shows || OnScreen(player, seen.origin + ahead * (reach * along));
        }
        if (shows) cones.push_back(seen);
    }
    return cones;
}

bool Seen(const Cone& cone, float yaw, Vec3 point) {
    const Vec3 to = point - cone.origin;
    if (Length(to) > cone.reach + ReachMargin) return false;
    return std::abs(TurnBetween(yaw, YawOf(to))) < ConeHalfAngle + Margin;
}

/// The way over the floor tiles to the finish, as the next tile centre to walk to.
std::optional<Vec3> NextStep(const ::Player& player, Vec3 at) {
    const SceneObject* finish = player.See("Level/Finish");
    if (!finish) return {};
    std::vector<Vec3> tiles;
    for (const SceneObject* tile : player.FindAll("Tile")) tiles.push_back(Flat(tile->Position()));
    const Vec3 goal = Flat(finish->Position());
    const auto nearest = [&](Vec3 p) {
        return std::size_t(std::ranges::min_element(tiles, {}, [&](Vec3 t) { return Distance(t, p); }) - tiles.begin());
    };
    if (tiles.empty()) return {};
    const std::size_t from = nearest(at), to = nearest(goal);
    std::vector<int> previous(tiles.size(), -1);
    std::vector<std::size_t> queue{to};
    previous[to] = int(to);
    for (std::size_t head = 0; head < queue.size(); ++head) {
        for (std::size_t next = 0; next < tiles.size(); ++next) {
            if (previous[next] < 0 && Distance(tiles[next], tiles[queue[head]]) < TileSide * 1.05f) {
                previous[next] = int(queue[head]);
                queue.push_back(next);
            }
        }
    }
    if (previous[from] < 0) return {};
    // Off the middle of its tile, the runner first lines up with it, so as not to cut a corner of the wall.
    const Vec3 step = from == to ? goal : tiles[std::size_t(previous[from])];
    const Vec3 here = tiles[from];
    const bool alongX = std::abs(step.x - here.x) > 0.1f;
    if (alongX && std::abs(at.z - here.z) > 0.4f) return Vec3{at.x, 0, here.z};
    if (!alongX && std::abs(at.x - here.x) > 0.4f) return Vec3{here.x, 0, at.z};
    return step;
}

/// Walks the way to the finish while no cone is on it or about to sweep onto it, and hides whenever one is.
Routine Win(::Player& player) {
    std::map<const SceneObject*, float> lastYaw;
    Delayed<std::vector<Cone>> eyes;
    while (player.Playing()) {
        const SceneObject* me = player.See("Level/Player");
        const std::vector<Cone> now = Cones(player);
        const std::vector<Cone> cones = eyes(now);
        if (!me) {
            co_await NextFrame();
            continue;
        }
        const Vec3 at = Flat(me->Position());
        const auto step = NextStep(player, at);
        // Where the runner will be and where each cone will point over the next moments, from what was seen a
        // reaction time ago: walking on is safe only if none of those meet.
        const Vec3 heading = step && Distance(*step, at) > 0.1f ? Normalized(*step - at) : Vec3{};
        bool danger = false;
        for (const Cone& cone : cones) {
            const auto last = lastYaw.find(cone.which);
            const float rate = last != lastYaw.end() ? TurnBetween(last->second, cone.yaw) / Time::Step : 0;
            for (float t = 0; t <= Foresight; t += 0.05f) {
                const Vec3 point = at + heading * (WalkSpeed * t);
                danger = danger || Seen(cone, cone.yaw + rate * (t + ::Player::ReactionSeconds), point);
            }
        }
        lastYaw.clear();
        for (const Cone& cone : cones) lastYaw[cone.which] = cone.yaw;
        if (danger || !step) {
            player.LiftAll();
            co_await NextFrame();
            continue;
        }
        co_await Joystick::Walk(player, at, *step, 0.2f);
    }
}

/// Walks for the finish with a finger always down, whatever the dolls do.
Routine Lose(::Player& player) {
    co_await player.Press(Thumb);
    while (player.Playing()) {
        const SceneObject* me = player.See("Level/Player");
        const Vec3 at = me ? Flat(me->Position()) : Vec3{};
        co_await Joystick::Walk(player, at, (me ? NextStep(player, at) : std::nullopt).value_or(at), 0.2f);
    }
}

const Listed<Bots> bots{{Game, Win, Lose}};

Controller& ControllerOf(Playtest& game) { return game.Get<Controller>(); }

TEST(DollMaze, LiftingTheFingerHidesTheRunnerInItsDisguiseAndPressingShowsItAgain) {
    Playtest game{Game};
    ::Player& player = game.GetPlayer();
    EXPECT_TRUE(game.Shows("Level/Player/Model"));
    game.Do(player.Press(Thumb));
    game.RunFor(0.1f);
    player.LiftAll();
    game.RunFor(0.1f);
    EXPECT_TRUE(game.Shows("Level/Player/Disguise"));
    EXPECT_FALSE(game.Shows("Level/Player/Model"));
    EXPECT_FALSE(game.Shows("Level/Player/Trigger"));
    EXPECT_TRUE(ControllerOf(game).Player().Hiding());
    game.Do(player.Press(Thumb));
    EXPECT_FALSE(ControllerOf(game).Player().Hiding());
    EXPECT_TRUE(game.Shows("Level/Player/Trigger"));
}

TEST(DollMaze, AHiddenRunnerIsNotSeenButAVisibleOneIsAtOnce) {
    Playtest game{Game};
    ::Player& player = game.GetPlayer();
    SceneObject& runner = ControllerOf(game).Player().Object();
    // Hidden in the middle of the room, the doll's sweep passes over it for as long as it waits.
    game.Do(player.Press(Thumb));
    player.LiftAll();
    game.RunFor(0.1f);
    runner.SetPosition({0, 0, 1.5f});
    game.RunFor(6);
    EXPECT_FALSE(ControllerOf(game).HasOutcome());
    // Out of hiding under the sweep, it is seen.
    game.Do(player.Press(Thumb));
    EXPECT_TRUE(game.RunUntil([&] { return ControllerOf(game).HasOutcome(); }, 3));
    EXPECT_TRUE(game.Shows("Fire"));
    EXPECT_EQ(game.RunFor(2), Outcome::Open);
    EXPECT_TRUE(game.Shows("SecondChanceRetryPopup"));
}

TEST(DollMaze, TheFinishWinsAndTheRunnerRunsOnToItsMark) {
    Playtest game{Game};
    game.SetBot(Bot::win);
    ASSERT_TRUE(game.RunUntil([&] { return ControllerOf(game).HasOutcome(); }, 30));
    const Vec3 mark = game.GetPlayer().Find("Level/FinishRunTo").Position();
    game.RunFor(Tuning::FinishRunSeconds + 0.05f);
    EXPECT_LT(Distance(ControllerOf(game).Player().Object().Position(), mark), 0.05f);
    EXPECT_EQ(game.RunFor(3), Outcome::Won);
}

}  // namespace
}  // namespace DollMaze
