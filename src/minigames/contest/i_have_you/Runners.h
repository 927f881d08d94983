#pragma once

#include "minigames/common/arena/AiRunners.h"
#include "minigames/contest/i_have_you/GamePlayManager.h"

namespace IHaveYou {

class AiController;

struct AiPlayerSetup {
    Ref<IHaveYou::GamePlayer> _gamePlayer;
    float _wanderRadius = Tuning::WanderRadius;  ///< Metres: how far away it looks for somewhere to wander to.
};

/// A runner that wanders and keeps away from the holder, and hunts the nearest contestant while it holds the doll.
class AiPlayer final : public ComponentWith<AiPlayerSetup, Arena::AiPlayer> {
public:
    using ComponentWith::ComponentWith;

    static constexpr float HuntSeconds = Tuning::HuntSeconds;

    void Init(AiController& aiController, GamePlayManager& gamePlayManager);
    void Activate() override;
    void DeActivate() override;
    void Hunt_Start() {
        _hunt = Every(Tuning::HuntDelay, HuntSeconds, [this] { Hunt_Invoke(); });
    }
    void Hunt_Stop() { _hunt.Stop(); }
    void Hunt_Invoke();
    void Fail();
    void Eliminate();
    void DollGet();
    void DollGive() { Hunt_Stop(); }

    IHaveYou::GamePlayer& GamePlayer() const { return *_gamePlayer; }

private:
    void PatrolAndFlee_Update() override;
    void Patroling();
    void SearchWalkPoint();

    Ref<AiController> _aiController;
    Ref<GamePlayManager> _gamePlayManager;
    Vec3 _walkPoint;
    bool _walkPointSet = false;
    Task _hunt;
};

struct AiControllerSetup {
    std::vector<Ref<AiPlayer>> _aiPlayers;
    std::vector<Ref<SceneObject>> _patrolPoints;
    Ref<GamePlayManager> _gamePlayManager;
};

/// The level's runners.
class AiController final : public ComponentWith<AiControllerSetup> {
public:
    using ComponentWith::ComponentWith;

    void Init();
    void EliminateAi(AiPlayer& ai);
    /// Every runner but the holder runs from the holder.
    void SetNewFleeTarget(SceneObject& target, AiPlayer* aiHasDoll);
    void RemainAi_Victory();

    const std::vector<Ref<AiPlayer>>& AIPlayers() const { return _aiPlayers; }
    const std::vector<Ref<AiPlayer>>& RemainAiPlayers() const { return _remainAiPlayers; }

private:
    std::vector<Ref<AiPlayer>> _remainAiPlayers;
};

}  // namespace IHaveYou
