#pragma once

#include "minigames/common/CameraFollower.h"
#include "minigames/set3/tug_of_war/Gameplay.h"

namespace TugOfWar {

/// The follower that a level may put on its camera.
using TugOfWarCameraFollower = CameraFollower;

/// One level: where it is, its bar, its sun, and what splashes at the fall.
struct TugOfWarLevelData {
    Ref<SceneObject> Environment;
    Ref<TugOfWar::StrengthBarBehaviour> StrengthBarBehaviour;
    Ref<Sun> Light;
    Engine::Sky Sky;
    bool HasParticle = false;
    std::array<Ref<Emitter>, 2> Splash;  ///< For a win, and for a loss.
};

struct ManagerSetup {
    std::vector<TugOfWarLevelData> _levelList;
    Ref<TugOfWarGameplayManager> _gameplayManager;
};

/// Tap to keep the strength bar in its band, and pull the rivals over their edge.
class TugOfWarMinigameManager final : public MiniGameWith<ManagerSetup> {
public:
    using ComponentWith::ComponentWith;

    /// The game that is playing, through which the tug reports its end.
    static Ref<TugOfWarMinigameManager>& Instance();

    void OnCompleted(bool won, float delay);

private:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;

    const TugOfWarLevelData* _currentLevel = nullptr;
};

using Manager = TugOfWarMinigameManager;

}  // namespace TugOfWar
