/*
 * Counts the level sessions completed from a configured level on, in the store, and opens the
 * rate-us overlay on a regular share of them.
 */
#include "framework/managers/RateUsManager.h"

#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "framework/managers/LevelManager.h"
#include "ui/UIManager.h"

namespace Managers {

void RateUsManager::Initialize() {
    LevelManager::LevelSessionCompleted.Add(this, &RateUsManager::OnLevelSessionCompleted);
}

void RateUsManager::OnLevelSessionCompleted(const LevelResult&) {
    const int finished = LevelManager::Session().CurrentLevelIndex + 1;
    if (finished < GameConfig::ShowRateUsAfterLevel()) return;
    const int attempts = Store::GetInt(AttemptsKey);
    Store::SetInt(AttemptsKey, attempts + 1);
    // Every that many qualifying levels; 0 or less means never.
    const int every = GameConfig::RateUsShowInEachXCall();
    // `attempts` is the count before this level, so with `every` at 3 the prompt opens on the 1st,
    // 4th and 7th.
    if (every > 0 && attempts % every == 0) GameManager::UIManager().OpenOverlay(OverlayTypes::AndroidRateUsOverlayUI);
}

}  // namespace Managers
