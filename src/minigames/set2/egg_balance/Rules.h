#pragma once

#include "minigames/common/CameraFollower.h"
#include "minigames/common/LevelGame.h"
#include "minigames/set2/egg_balance/Bar.h"
#include "minigames/set2/egg_balance/Character.h"

namespace EggBalance {

/// The camera follows the walker on its own line and glides to the front at the finish.
using EggBalanceCameraController = CameraFollower;

struct LevelSetup {
    Ref<EggBalanceCharacterBehaviour> _character;
    Ref<EggBalanceBarController> _bar;
    Ref<EggBalanceInputManager> _input;
    Ref<EggBalanceCameraController> _cameraController;
    Vec3 FinishOffset;  ///< Of the camera from the walker once it has crossed the line.
};

/// One walk with the egg: the first tap starts it, a fall of the bar loses it and the finish line wins it.
class EggBalanceLevelManager final : public ComponentWith<LevelSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    /// Once, with whether the walker reached the line.
    Event<bool>& OnComplete = Decided;

private:
    void Begin() override;
    void TapToStart(const PointerEvent&);
    void Initialize();
    void Deregister();
    void Success();
    void Failed();
    Routine ConvertToFinish();
};

/// The manager of the game: each level's rules are its own.
using EggBalanceMinigameManager = LevelGame;

}  // namespace EggBalance
