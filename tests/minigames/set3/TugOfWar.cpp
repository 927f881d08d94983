#include <gtest/gtest.h>

#include "minigames/set3/tug_of_war/Manager.h"
#include "playtest/Playtest.h"

namespace TugOfWar {
namespace {

constexpr auto Game = MiniGameTypes::TugOfWar;
const Vec2 Thumb{420, 700};

/// Where the indicator stands against the middle of the band, on the screen.
float Below(Player& player) {
    const SceneObject* bar = player.See("StrengthBar");
    if (!bar) return 0;
    const float up = player.ScreenOf(bar->GetChild("Up")).y, down = player.ScreenOf(bar->GetChild("Down")).y;
    return (up + down) / 2 - player.ScreenOf(bar->GetChild("Indicator")).y;
}

Routine Win(Player& player) {
    Delayed<float> seen;
    while (player.Playing()) {
        // A little below the middle is the time to tap: a tap lifts the indicator most of the way up.
        if (seen(Below(player)) > -30 || !player.See("StrengthBar")) {
            co_await player.Tap(Thumb);
        } else {
            co_await NextFrame();
        }
    }
}

Routine Lose(Player& player) {
    while (player.Playing()) {
        co_await player.Tap(Thumb);
        co_await Seconds(2.5f);
    }
}

const Listed<Bots> bots{{Game, Win, Lose}};

}  // namespace
}  // namespace TugOfWar
