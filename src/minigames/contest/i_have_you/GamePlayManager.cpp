/*
 * Counts down once a second; at zero the holder is eliminated, and either the game ends or a
 * random survivor gets the doll and the count restarts.
 */
#include "minigames/contest/i_have_you/GamePlayManager.h"

namespace IHaveYou {

void GamePlayManager::GamePlay_Start() {
    // The second contestant added starts with the doll; at() throws if fewer than two were added.
    _remainPlayers.at(1)->Doll_Get();
    _count = Every(Tuning::CountDelay, 1, [this] { CountInvoke(); });
}

void GamePlayManager::CountInvoke() {
    _counter -= 1;
    // A count that starts at 0 or less ends on its first tick.
    if (_counter <= 0) {
        VibrationManager::Vibrate(HapticTypes::HeavyImpact);
        EliminatePlayer(*PlayerWithDoll);
        if (_remainPlayers.size() < 2) return GamePlay_Finish();
        _counter = EliminateDuration;
        Chance().Pick(_remainPlayers)->Doll_Get();
        return;
    }
    if (PlayerHasDoll) VibrationManager::Vibrate(HapticTypes::LightImpact);
}

void GamePlayManager::GamePlay_Finish() {
    _count.Stop();
    Finished();
}

void GamePlayManager::EliminatePlayer(GamePlayer& player) {
    player.Eliminate();
    std::erase_if(_remainPlayers, [&](const auto& p) { return p.Get() == &player; });
}

}  // namespace IHaveYou
