#pragma once

#include "minigames/contest/glass_bridge/Glass.h"
#include "minigames/contest/glass_bridge/Player.h"

namespace GlassBridge {

struct LevelSetup {
    std::vector<Ref<Glass>> _leftGlassListInOrder;
    std::vector<Ref<Glass>> _rightGlassListInOrder;
    Ref<Player> PlayerController;
    float TimeLimit = 30;
};

/// One bridge: its rows of panes from the first to the last, and the contestant who crosses them.
class GlassBridgeLevelManager final : public ComponentWith<LevelSetup> {
public:
    static constexpr float HopSeconds = 0.5f;
    static constexpr float SafeHintSeconds = 0.8f;
    static constexpr float UnsafeHintSeconds = 0.2f;
    static constexpr float BreakSeconds = 0.45f;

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

    /// True for a win.
    Event<bool> OnComplete;

private:
    void HintSafeFrom(int row);
    void Cross();
    void Fall(Glass& glassBehaviour);

    int _currentIndex = -1;
    int _totalGoalStepCount = 0;
};

using Level = GlassBridgeLevelManager;

}  // namespace GlassBridge
