/*
 * Passes the doll between contestants on touch, updating the shared holder record and both dolls
 * before telling listeners through OnDollGet.
 */
#include "minigames/contest/i_have_you/GamePlayer.h"

#include "minigames/contest/i_have_you/Dolls.h"
#include "minigames/contest/i_have_you/GamePlayManager.h"

namespace IHaveYou {

void GamePlayer::Doll_Get() {
    // A new holder can't pass it on until GiveBackSeconds are over, or two bodies in contact could
    // send it straight back.
    _canGivedoll = false;
    Tween::After(Object(), GiveBackSeconds, [this] { _canGivedoll = true; });
    _hasDoll = true;
    _gamePlayManager->PlayerWithDoll = *this;
    _miniDoll->SetTarget(*_dollPosition);
    _doll->LookAt_Start(Object());
    _hasDollIndicator->SetActive(true);
    OnDollGet();
}

void GamePlayer::Doll_Give() {
    _hasDoll = false;
    _hasDollIndicator->SetActive(false);
    OnDollGive();
}

void GamePlayer::OnTriggerEnter(Collider& other) {
    if (auto* player = other.Object().Find<GamePlayer>()) GiveDollToOtherPlayer(*player);
}

void GamePlayer::GiveDollToOtherPlayer(GamePlayer& other) {
    if (!_canGivedoll || !_hasDoll) return;
    _canGivedoll = false;
    // Giving first means the two aren't both marked as holder while the events run.
    Doll_Give();
    other.Doll_Get();
    Tween::After(Object(), GiveBackSeconds, [this] { _canGivedoll = true; });
}

void GamePlayer::Eliminate() {
    _hasDollIndicator->SetActive(false);
    OnEliminate();
    _doll->RayFire();
    _miniDoll->Drop();
}

}  // namespace IHaveYou
