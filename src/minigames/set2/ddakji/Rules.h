#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/set2/ddakji/CameraMovement.h"
#include "minigames/set2/ddakji/Envelope.h"
#include "minigames/set2/ddakji/TapController.h"
#include "minigames/set2/ddakji/ThrowBar.h"

namespace Ddakji {

/// The touches of the game: a press while no other finger is down is a tap.
using InputManager = Touch;

struct DdakjiSetup {
    Ref<InputManager> _inputManager;
    Ref<Envelope> _envelope;
    Ref<ThrowBar> _throwBar;
    Ref<CameraMovement> _cameraMovement;
    Ref<TapController> _tapController;
};

/// The camera comes in, the aim is steadied, the camera pulls back and the throw is tapped up against the count; the
/// game is won when the rival's tile turns over.
class DdakjiRules final : public ComponentWith<DdakjiSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    void OnCameraStartAnimFinished();
    void EnvelopeStageCompleted(int stage, Vec3 throwPos);
    void ThrowBarStageCompleted(bool success);
    void DeactivateTap() { _tapController->Deactivate(); }

private:
    void Prepare(int /*levelIndex*/) override;
    void Begin() override;
    void End() override;
};

/// The game's manager: its one scene is played whatever the level.
using DdakjiMiniGameManager = LevelGame;

}  // namespace Ddakji
