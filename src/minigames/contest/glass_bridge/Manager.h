#pragma once

#include "minigames/common/TimeLimit.h"
#include "minigames/contest/glass_bridge/Follower.h"
#include "minigames/contest/glass_bridge/Level.h"

namespace GlassBridge {

struct ManagerSetup {
    std::vector<Template<Level>> _levelPrefabs;
    Ref<Input> _inputManager;
    Ref<GlassBridgeCountDown> _countDown;
    /// The sign that asks for the first tap.
    Ref<SceneObject> _tapToStart;
};

/// Hop from row to row across the bridge, onto the glass that flashed green, before the time runs out.
class GlassBridgeMinigameManager final : public MiniGameWith<ManagerSetup> {
public:
    static constexpr float WinSeconds = 0.8f;
    static constexpr float LossSeconds = 0.5f;

    using ComponentWith::ComponentWith;

private:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameDeActivated() override;

    void TapToStart(const PointerEvent& event);
    void Finish(bool isSuccess);
    void CountDownEnded();

    Ref<Level> _currentLevel;
    Ref<Follower> _cameraFollower;
};

using Manager = GlassBridgeMinigameManager;

}  // namespace GlassBridge
