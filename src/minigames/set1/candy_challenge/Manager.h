#pragma once

#include "minigames/common/ChangeCounterBehaviour.h"
#include "minigames/set1/candy_challenge/Crack.h"

namespace CandyChallenge {

/// The first stage: the needle scratches along the outline until enough of it is traced.
struct PinStage {
    Ref<CandyChallenge::PinController> PinController;
    Ref<::ChangeCounterBehaviour> ChangeCounterBehaviour;
    Ref<SceneObject> Pin;  ///< The whole needle rig.
    std::vector<Ref<PaintableTexture>> PaintableList;

    void Dispose();
    void DisposeOnFail();
};

struct GameplaySetup {
    Ref<Engine::Camera> Camera;
    Ref<Engine::Canvas> Canvas;
    PinStage _pinStage;
    CrackStage _crackStage;
};

/// One candy: its needle stage, then its crack stage.
class CandyChallengeGameplayManager final : public ComponentWith<GameplaySetup> {
public:
    using ComponentWith::ComponentWith;
    using GameplaySetup::Camera;
    using GameplaySetup::Canvas;

    void ChangeStage();
    void FinishGame();

    const PinStage& GetPinStage() const { return _pinStage; }
    const CrackStage& GetCrackStage() const { return _crackStage; }

private:
    void OnFirstFrame() override;
};

struct ManagerSetup {
    std::vector<Template<CandyChallengeGameplayManager>> _levelList;
};

/// Trace the stamped shape with a needle, then break the candy around it off piece by piece.
class CandyChallengeMinigameManager final : public MiniGameWith<ManagerSetup>,
                                            public Single<CandyChallengeMinigameManager> {
public:
    using ComponentWith::ComponentWith;

    void OnCompleted(bool value, float endTime) { FinishMiniGame(value, endTime); }

private:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;

    Ref<CandyChallengeGameplayManager> _currentLevel;
};

using Manager = CandyChallengeMinigameManager;

}  // namespace CandyChallenge
