#include "framework/managers/LevelManager.h"
#include "playtest/Bots.h"
#include "ui/UIManager.h"

namespace {

bool IsOffered(Player& player) {
    const auto popup = Managers::UIManager::ActivePopupType();
    const bool offered = popup == PopupTypes::SecondChanceRetryPopup || popup == PopupTypes::SecondChanceSkipPopup;
    return offered && (player.Kind() == Bot::win || player.Kind() == Bot::lose);
}

/// Declines. In skip mode that replays the level, so a player who has done so once takes the skip.
Routine Decide(Player& player) {
    static Static<std::optional<int>> replayedLevel;
    const int level = Managers::LevelManager::Session().CurrentLevelIndex;
    const bool skipMode = Managers::UIManager::ActivePopupType() == PopupTypes::SecondChanceSkipPopup;
    const bool skips = skipMode && std::exchange(*replayedLevel, level) == level;
    co_await RealSeconds(1.2f);
    while (true) {
        co_await player.Tap(player.Find(skips ? "Variant/Watch" : "Variant/NoThanks"));
        co_await RealSeconds(0.6f);
    }
}

const Listed<Interruption> secondChance{{10, IsOffered, Decide}};

}  // namespace
