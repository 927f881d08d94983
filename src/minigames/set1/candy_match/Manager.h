#pragma once

#include "minigames/set1/candy_match/Level.h"

namespace CandyMatch {

struct ManagerSetup {
    std::vector<Template<CandyMatchLevelManager>> _levels;
};

/// Open the cases two at a time and pair up the candies before the time runs out.
class CandyMatchMinigameManager final : public MiniGameWith<ManagerSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;

    void Finish(bool isWon);

    int _levelIndex = 0;
    Ref<CandyMatchLevelManager> _currentLevel;
};

using Manager = CandyMatchMinigameManager;

}  // namespace CandyMatch
