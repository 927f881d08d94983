#include <gtest/gtest.h>

#include "minigames/set3/ring_game/Rules.h"
#include "minigames/set3/ring_game/Tuning.h"
#include "playtest/Playtest.h"

namespace Rings {
namespace {

using namespace Tuning;

constexpr auto Game = MiniGameTypes::RingGame;
constexpr const char* Pegs[] = {"PegL", "PegR"};
/// Metres that a ring moves in a reaction time, under which it is seen as lying still.
constexpr float StillTravel = 0.03f;

/// What a player sees of a ring: where it is, a reaction late, and whether it already sits on a peg.
struct SeenRing {
    Vec3 at;
    bool onPeg = false;
};

/// A ring lies round a peg's foot, as it looks through the glass.
bool OnPeg(const Player& player, Vec3 ring) {
    for (const char* name : Pegs) {
        const Vec3 peg = player.Find(name).Position();
        if (std::abs(ring.x - peg.x) < RingRadius - RingTube && ring.y - peg.y < PegHeight * PegCatchHeight)
            return true;
    }
    return false;
}

/// Presses the jet on the side where most rings lie still off the pegs, and waits while any ring still moves: a ring
/// that sinks may yet land.
Routine Win(Player& player) {
    std::map<std::string, Delayed<Vec3>> seen;
    while (player.Playing()) {
        int left = 0, right = 0;
        bool moving = false;
        for (const SceneObject* look : player.FindAll("Look")) {
            const SceneObject& ring = *look->Parent();
            const Vec3 now = ring.Position(), before = seen[ring.Name()](now);
            if (OnPeg(player, now)) continue;
            if (glm::length(now - before) > StillTravel) {
                moving = true;
                continue;
            }
            (now.x < 0 ? left : right) += 1;
        }
        if (moving || left + right == 0) {
            co_await NextFrame();
            continue;
        }
        co_await player.Tap(player.Find(left >= right ? "LeftButton/Cap" : "RightButton/Cap"));
        co_await player.React();
    }
}

/// Taps the glass, where no touch does anything, while the time runs out.
Routine Lose(Player& player) {
    while (player.Playing()) {
        co_await player.Tap(player.ScreenOf(player.Find("Glass")));
        co_await RealSeconds(1);
    }
}

const Listed<Bots> bots{{Game, Win, Lose, true}};

}  // namespace
}  // namespace Rings
