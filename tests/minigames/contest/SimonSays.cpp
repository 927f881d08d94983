#include <gtest/gtest.h>

#include "minigames/contest/simon_says/Controller.h"
#include "playtest/Playtest.h"

namespace SimonSays {
namespace {

constexpr auto Game = MiniGameTypes::SimonSays;
const Vec2 Thumb{720, 420};
constexpr float Reach = 110;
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

Routine Walk(::Player& player, Vec3 at, Vec3 goal) {
    const Vec3 step = Waypoint(at, goal) - at;
    const Vec2 push = Length(step) > 0.25f ? Normalized(Vec2{step.x, step.z}) : Vec2{};
    if (!player.IsDown()) co_await player.Press(Thumb);
    co_await player.Steer(Thumb + push * Reach);
}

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

}  // namespace
}  // namespace SimonSays
