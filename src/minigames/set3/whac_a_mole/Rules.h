#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/set3/whac_a_mole/Doll.h"
#include "minigames/set3/whac_a_mole/Hammer.h"

namespace WhacAMole {

struct LevelSetup {
    std::vector<Ref<WhacAMoleDollBehaviour>> _dollBehaviours;
    Ref<WhacAMoleHammerController> _hammerController;
    int _targetHitCount = 0;
    Ref<SceneObject> _inputBlocker;  ///< Swallows taps while the mallet strikes.
    Ref<Panel> _image;               ///< The bar of hits.
    Ref<Label> _remainingText;       ///< "3/10".
    Ref<Animator> _canvasAnimator;   ///< Drops the ribbon that says why a round was lost.
};

/// A board of dolls: each hit orders a new wave to rise, the target count of hits wins, and the first doll left
/// standing until she turns cross loses.
class WhacAMoleLevelManager final : public ComponentWith<LevelSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    /// With whether the round was won.
    Event<bool>& OnComplete = Decided;

    void Initialize();
    void StartLevel() { ActivateDolls(1); }
    /// Orders up to that many dolls, picked at random, to rise each after a moment; those already up stay so.
    void ActivateDolls(int numOfDolls);

    int Hits() const { return _currentCount; }

private:
    void Begin() override;
    void HammerHit(SceneObject& target);
    void Turn();
    void OnFail();
    void Progress();
    void Unsubscribe();

    int _currentCount = 0;
    float _fillIncrease = 0;
    Tween _barTween;
    std::vector<Task> _rises;
};

/// The game's manager: it builds the board of the level and relays its end.
using WhacAMoleMinigameManager = LevelGame;

}  // namespace WhacAMole
