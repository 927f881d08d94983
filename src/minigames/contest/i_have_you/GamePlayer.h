#pragma once

#include "minigames/common/Game.h"
#include "minigames/contest/i_have_you/Tuning.h"

namespace IHaveYou {

class GamePlayManager;
class MiniDoll;
class Doll;

struct GamePlayerSetup {
    Ref<SceneObject> _hasDollIndicator;  ///< Shown while this contestant holds the doll.
    Ref<SceneObject> _dollPosition;      ///< Where the carried doll sits.
    Ref<Collider> _collider;             ///< What touches the other contestants.
    Ref<GamePlayManager> _gamePlayManager;
    Ref<MiniDoll> _miniDoll;
    Ref<IHaveYou::Doll> _doll;
};

/// A contestant, the player or a runner: it may hold the little doll, and hands it on by touching another.
class GamePlayer final : public ComponentWith<GamePlayerSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

    static constexpr float GiveBackSeconds = Tuning::GiveBackSeconds;

    void Doll_Get();
    void Doll_Give();
    void GiveDollToOtherPlayer(GamePlayer& other);
    void Eliminate();
    void DisableContact() { _collider->SetEnabled(false); }

    bool HasDoll() const { return _hasDoll; }
    bool CanGiveDoll() const { return _canGivedoll; }

    Event<> OnEliminate;
    Event<> OnDollGet;
    Event<> OnDollGive;

private:
    void OnTriggerEnter(Collider& other) override;

    bool _hasDoll = false;
    bool _canGivedoll = true;
};

}  // namespace IHaveYou
