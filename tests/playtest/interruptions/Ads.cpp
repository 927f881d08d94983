#include "playtest/Bots.h"

namespace {

/// A player who meets a full-screen ad or the consent dialog deals with it by hand; the monkey never attends.
bool AdShows(Player& player) {
    return player.See("LocalAds/Interstitial") || player.See("LocalAds/Rewarded") || player.See("LocalAds/Consent");
}

bool VideoHasPaid(Player& player) {
    const SceneObject* label = player.See("LocalAds/Rewarded/CloseText");
    return label && label->Get<Label>().text == "Collect";
}

/// Answers the dialog, now yes and now no, after reading it; watches a video to its end; closes an interstitial after
/// a look.
Routine DealWithAd(Player& player) {
    if (player.See("LocalAds/Consent")) {
        // The first launch's dialog comes before any play, and leaves the player's luck for the game as it was.
        const Dice luck = player.Luck();
        co_await player.React();
        co_await RealSeconds(0.6f);
        const bool accepts = player.Luck().Value() < 0.5f;
        co_await player.Tap(player.Find(accepts ? "LocalAds/Consent/Accept" : "LocalAds/Consent/Decline"));
        co_await RealSeconds(0.5f);
        player.Luck() = luck;
        co_return;
    }
    co_await player.React();
    if (player.See("LocalAds/Rewarded")) {
        while (!VideoHasPaid(player)) co_await NextFrame();
        co_await player.React();
        co_await player.Tap(player.Find("LocalAds/Rewarded/Close"));
    } else {
        co_await RealSeconds(0.5f);
        co_await player.Tap(player.Find("LocalAds/Interstitial/Close"));
    }
    co_await RealSeconds(0.5f);
}

// An ad covers everything else on the screen, so it is dealt with first.
const Listed<Interruption> ads{{90, AdShows, DealWithAd, true}};

}  // namespace
