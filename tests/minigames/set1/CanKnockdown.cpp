#include <gtest/gtest.h>

#include "minigames/set1/can_knockdown/Rules.h"
#include "minigames/set1/can_knockdown/Tuning.h"
#include "playtest/Playtest.h"

namespace CanKnockdown {
namespace {

using namespace Tuning;

constexpr auto Game = MiniGameTypes::CanKnockdown;

/// The ball waiting on the desk, once it has come to its spot.
const SceneObject* BallOnTheDesk(const Player& player) {
    const SceneObject* spot = player.See("ThrowingSpot");
    if (!spot) return nullptr;
    for (const char* name : {"Ball0", "Ball1", "Ball2"}) {
        const SceneObject* ball = player.See(name);
        if (ball && ball->Parent() == spot && Length(ball->Position() - spot->Position()) < 0.01f) return ball;
    }
    return nullptr;
}

/// A can still on the stand, upright or lying on the plank.
bool OnTheStand(const SceneObject& can) {
    const Vec3 at = can.Position();
    return at.y > StandTop - 0.1f && std::abs(at.z) < StandDepth;
}

/// Where to throw: at the lowest cans left on the stand, the ones nearest the middle first; between two that stand
/// side by side, to take both.
std::optional<Vec3> NextTarget(const Player& player) {
    std::vector<Vec3> left;
    for (const SceneObject* can : player.FindAll("Can")) {
        if (OnTheStand(*can)) left.push_back(can->ToWorld({0, CanHeight * 0.4f, 0}));
    }
    if (left.empty()) return std::nullopt;
    const float lowest = std::ranges::min(left, {}, [](Vec3 at) { return at.y; }).y;
    std::erase_if(left, [lowest](Vec3 at) { return at.y > lowest + 0.1f; });
    std::ranges::sort(left, {}, [](Vec3 at) { return std::abs(at.x); });
    for (const Vec3 other : left) {
        if (other != left[0] && Length(other - left[0]) < 2.5f * CanRadius) return (left[0] + other) / 2.0f;
    }
    return left[0];
}

/// Swipes each ball up from the desk, a reaction after it comes, to wherever `aim` says.
Routine ThrowEach(Player& player, std::function<std::optional<Vec2>(Player&)> aim) {
    while (player.Playing()) {
        const SceneObject* ball = BallOnTheDesk(player);
        if (!ball) {
            co_await NextFrame();
            continue;
        }
        co_await player.React();
        const std::optional<Vec2> to = aim(player);
        if (!to) {
            co_await NextFrame();
            continue;
        }
        const Vec2 wobble{player.Luck().Range(-12, 12), player.Luck().Range(-12, 12)};
        co_await player.Swipe(player.ScreenOf(*ball), *to + wobble, player.Luck().Range(2500, 3800));
        co_await RealSeconds(0.3f);
    }
}

/// At the lowest can left, each ball.
Routine Win(Player& player) {
    return ThrowEach(player, [](Player& p) -> std::optional<Vec2> {
        const auto target = NextTarget(p);
        if (!target) return std::nullopt;
        return p.ScreenOf(*target);
    });
}

/// Every ball into the skirt under the plank.
Routine Lose(Player& player) {
    return ThrowEach(player, [](Player& p) -> std::optional<Vec2> { return p.ScreenOf(Vec3{0, StandTop * 0.45f, 0}); });
}

// How the tins scatter is past a player's control: a well-aimed ball now and then leaves one more can up.
const Listed<Bots> bots{{Game, Win, Lose, true}};

}  // namespace
}  // namespace CanKnockdown
