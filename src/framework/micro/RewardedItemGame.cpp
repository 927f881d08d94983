/*
 * Finds which of a mini-game's reward items are still locked, picks one at random to offer, and
 * reports presses of the two buttons to analytics. Unlocking the item is left to others, who read
 * the pick from `_itemToChange`.
 */
#include "framework/micro/RewardedItemGame.h"

#include "framework/managers/RewardedObjectManager.h"
#include "services/analytics/QK_AnalyticsUtility.h"

namespace GameMechBehaviours::MiniGames {

using Managers::ItemStatus;
using Managers::RewardedObjectManager;

std::vector<int> RewardedItemGame::LockedItems(MiniGameTypes game) {
    std::vector<int> locked;
    for (int item = 0; item < RewardedObjectManager::GetItemCount(game); ++item) {
        if (RewardedObjectManager::GetItemData(game, item) == ItemStatus::Lock) locked.push_back(item);
    }
    return locked;
}

bool RewardedItemGame::DrawLockedItem() {
    const auto locked = LockedItems(_miniGameType);
    // Leaves before the draw, which needs at least one candidate.
    if (locked.empty()) return false;
    // The draw is a position in the list, not an item number: with items 1, 4 and 5 locked, a draw
    // of 2 offers item 5.
    _itemToChange = locked[std::size_t(Chance().Below(int(locked.size())))];
    return true;
}

void RewardedItemGame::HandleRewardedButtonEvent() {
    QK_AnalyticsUtility::SendEvent(std::string{_events.rewarded}, true, true);
}

void RewardedItemGame::HandleNoThanksButtonEvent() {
    QK_AnalyticsUtility::SendEvent(std::string{_events.noThanks}, true, true);
}

}  // namespace GameMechBehaviours::MiniGames
