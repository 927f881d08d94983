#include <gtest/gtest.h>

#include "minigames/set3/red_hands/Gameplay.h"
#include "playtest/Playtest.h"

namespace RedHands {
namespace {

constexpr auto Game = MiniGameTypes::RedHands;
constexpr float WaryHeight = 0.5f;  ///< Above this the rival's hand is lifted off the cloth, watching for a slap.

/// The rival's hand that lies out to be slapped is lifted: a slap now would miss.
bool Wary(const Player& player) { return player.Find("RivalHands/Right").Position().y > WaryHeight; }
bool Warned(const Player& player) { return player.See("WarningSign/Warning") != nullptr; }

Routine Swipe(Player& player) { return player.Swipe({270, 720}, {290, 420}); }

/// Waits out the slap just made, so that one swipe is not taken for two.
Routine Settle(Player& player) {
    for (float waited = 0; waited < 0.6f && player.Playing(); waited += Time::Step) co_await NextFrame();
}

/// Slaps only while the rival has just stopped watching, or has not watched for longer than its watch ever pauses;
/// pulls away at every warning.
Routine Win(Player& player) {
    Delayed<bool> seenWary;
    double flatSince = Time::RealNow(), leftAt = -10;
    bool wasWary = false;
    while (player.Playing()) {
        if (Warned(player)) {
            co_await player.React();
            co_await Swipe(player);
            co_await Settle(player);
            continue;
        }
        const bool wary = seenWary(player.See("RivalHands/Right") && Wary(player));
        const double now = Time::RealNow();
        if (wary) flatSince = now;
        if (wasWary && !wary) leftAt = now;
        wasWary = wary;
        if (player.See("YourSlap") && !wary && (now - leftAt < 0.35 || now - flatSince > 1.6)) {
            co_await Swipe(player);
            co_await Settle(player);
            flatSince = Time::RealNow();
            leftAt = -10;
            continue;
        }
        co_await NextFrame();
    }
}

/// Slaps as the rival starts to watch, and pulls away only when shown how.
Routine Lose(Player& player) {
    double flatSince = Time::RealNow();
    while (player.Playing()) {
        if (Warned(player) && player.See("Tutorial/DodgeTip")) {
            co_await player.React();
            co_await Swipe(player);
            co_await Settle(player);
            continue;
        }
        const bool wary = player.See("RivalHands/Right") && Wary(player);
        if (wary) flatSince = Time::RealNow();
        if (player.See("YourSlap") && (wary || Time::RealNow() - flatSince > 2.5)) {
            co_await player.React();
            co_await Swipe(player);
            co_await Settle(player);
            flatSince = Time::RealNow();
            continue;
        }
        co_await NextFrame();
    }
}

const Listed<Bots> bots{{Game, Win, Lose}};

}  // namespace
}  // namespace RedHands
