#pragma once

#include "minigames/common/ChangeCounterBehaviour.h"
#include "minigames/common/LevelGame.h"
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
    PinStage _pinStage;
    CrackStage _crackStage;
};

/// The rules of one candy: trace the stamped shape with the needle, then break the candy around it off piece by
/// piece. A crack at either stage ends the level at once, with no second chance. The level's camera and canvas are
/// its own.
class CandyChallengeGameplayManager final : public ComponentWith<GameplaySetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    void ChangeStage();
    void FinishGame();
    /// The end of the level: a win, or a loss, after `endTime` seconds.
    void OnCompleted(bool value, float endTime) { value ? Won(endTime) : Lost(endTime); }

    const PinStage& GetPinStage() const { return _pinStage; }
    const CrackStage& GetCrackStage() const { return _crackStage; }

private:
    void Begin() override;
    Routine EnterCrackStage();
};

/// The game's manager is the common one of games made of levels.
using CandyChallengeMinigameManager = LevelGame;

}  // namespace CandyChallenge
