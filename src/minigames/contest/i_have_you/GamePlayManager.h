#pragma once

#include "minigames/common/CountdownTimer.h"
#include "minigames/contest/i_have_you/GamePlayer.h"

namespace IHaveYou {

struct GamePlayManagerSetup {};

/// Keeps the count to the next elimination and who is still in.
class GamePlayManager final : public ComponentWith<GamePlayManagerSetup> {
public:
    using ComponentWith::ComponentWith;

    void Init() { _remainPlayers.clear(); }
    void AddPlayerToList(GamePlayer& player) { _remainPlayers.emplace_back(player); }
    void GamePlay_Start();
    void GamePlay_Finish();
    void EliminatePlayer(GamePlayer& player);
    void CountInvoke();
    void StopCount() { _count.Stop(); }

    const std::vector<Ref<GamePlayer>>& RemainPlayers() const { return _remainPlayers; }
    Ref<GamePlayer> PlayerWithDoll;
    int EliminateDuration = 0;  ///< Seconds, from the level at set-up.
    /// Handed over at set-up; this game keeps its count to itself and never shows it.
    Ref<::CountdownTimer> CountdownTimer;
    bool PlayerHasDoll = false;
    int Counter() const { return _counter; }

    /// When fewer than two are left: the rules' win.
    Event<> Finished;

private:
    std::vector<Ref<GamePlayer>> _remainPlayers;
    int _counter = Tuning::FirstCount;
    Task _count;
};

}  // namespace IHaveYou
