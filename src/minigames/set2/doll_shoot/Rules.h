#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/set2/doll_shoot/Cannon.h"
#include "minigames/set2/doll_shoot/DollSpawner.h"
#include "minigames/set2/doll_shoot/UIHandler.h"

namespace DollShoot {

/// The design's input relay: the touch sheet's press, drag and release.
using DollShootInputController = Touch;

struct LevelSetup {
    Ref<DollCannonController> _cannonController;
    Ref<DollSpawner> _dollSpawner;
    int _targetHitCount = 0;
    Ref<DollShootUIHandler> _uiHandler;
    Ref<DollShootInputController> _inputController;
    Ref<HoldToFire> _trigger;
};

/// A round of the gallery: dolls ride by after the first touch, each hit counts toward the target, bonus dolls five,
/// and the first doll left to turn cross loses. The hit that reaches the target ends the round there.
class DollShootLevelManager final : public ComponentWith<LevelSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    bool IsLevelFinished() const { return HasOutcome(); }
    int Hits() const { return _currentDuckHit; }

private:
    void Begin() override;
    void TapToStart(const PointerEvent&);
    void DuckDown(bool isBonus);
    void LevelFailed();
    void FinishGame(bool won);

    int _maxDuckHit = 0;
    int _currentDuckHit = 0;
};

/// The game's manager: it builds the level and relays its end.
using DollShootMiniGameManager = LevelGame;

}  // namespace DollShoot
