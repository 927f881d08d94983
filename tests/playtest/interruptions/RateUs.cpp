#include "playtest/Bots.h"

namespace {

bool Asked(Player& player) {
    return (player.Kind() == Bot::win || player.Kind() == Bot::lose) && player.See("RateUs/Card");
}

/// A player who wins rates the game; one who loses says no.
Routine Answer(Player& player) {
    co_await player.React();
    while (true) {
        co_await player.Tap(player.Find(player.Kind() == Bot::win ? "RateUs/Rate" : "RateUs/NoThanks"));
        co_await RealSeconds(0.6f);
    }
}

const Listed<Interruption> rateUs{{30, Asked, Answer}};

}  // namespace
