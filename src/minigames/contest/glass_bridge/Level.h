#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/common/TimeLimit.h"
#include "minigames/contest/glass_bridge/Follower.h"
#include "minigames/contest/glass_bridge/Glass.h"
#include "minigames/contest/glass_bridge/Player.h"

namespace GlassBridge {

struct LevelSetup {
    std::vector<Ref<Glass>> _leftGlassListInOrder;
    std::vector<Ref<Glass>> _rightGlassListInOrder;
    Ref<Player> PlayerController;
    float TimeLimit{};
    // The scene's, the same for every bridge.
    Ref<Input> _inputManager;
    Ref<GlassBridgeCountDown> _countDown;
    Ref<Follower> _cameraFollower;
};

/// One bridge, and its rules: hop from row to row onto the glass that flashed green, before the time runs out.
class GlassBridgeLevelManager final : public ComponentWith<LevelSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;
    using LevelSetup::PlayerController;
    using LevelSetup::TimeLimit;

    void Initialize(Input& inputManager);
    /// Shows the safe glass and lets the contestant hop.
    void StartLevel();
    void BreakAllGlasses();
    void TakeStep(Step step);
    void CheckStep(Glass& glassBehaviour);
    void CharacterTakeNextStep(SceneObject& target, Action action);

    int CurrentIndex() const { return _currentIndex; }

    /// True for a win: the design's name for `Decided`.
    Event<bool>& OnComplete = Decided;

private:
    void Prepare(int levelIndex) override;
    void Begin() override {}
    void End() override;

    void TapToStart();
    void CountDownEnded();
    void Finish(bool isSuccess);

    void HintSafeFrom(int row);
    void Cross();
    Routine Fall(Ref<Glass> glassBehaviour);

    int _currentIndex = -1;
    int _totalGoalStepCount = 0;
};

using Level = GlassBridgeLevelManager;
using GlassBridgeMinigameManager = LevelGame;

}  // namespace GlassBridge
