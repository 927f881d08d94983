/*
 * Keeps the state of reward items in the store, one integer per game and item number. Registering
 * a game supplies its item count, from which the default states are written, either for all
 * registered games by the first Initialize or for one game when a read finds its key absent. Reads
 * therefore may write.
 */
#include "framework/managers/RewardedObjectManager.h"

void GamesThatHaveRewardedObjects::Register(MiniGameTypes game, int itemCount) {
    if (!_registry->counts.contains(game)) _registry->types.push_back(game);
    _registry->counts[game] = itemCount;
}

namespace Managers {

void RewardedObjectManager::Initialize() {
    if (FirstRunInit()) return;
    for (const MiniGameTypes game : RewardedLevelTypes()) InitializeItems(game);
    SetFirstRunInit(true);
}

void RewardedObjectManager::SetItemData(MiniGameTypes miniGameType, int itemId, ItemStatus status) {
    Store::SetInt(CastItemDataToString(miniGameType, itemId), int(status));
}

ItemStatus RewardedObjectManager::GetItemData(MiniGameTypes miniGameType, int itemId) {
    SetItemDataIfNull(miniGameType, itemId);
    // The fallback answers for a number outside the game's count: with no items registered, item 2
    // reads as Selected, not Lock.
    return ItemStatus(Store::GetInt(CastItemDataToString(miniGameType, itemId), int(ItemStatus::Selected)));
}

void RewardedObjectManager::SetItemDataIfNull(MiniGameTypes miniGameType, int index) {
    if (!Store::Has(CastItemDataToString(miniGameType, index))) InitializeItems(miniGameType);
}

std::string RewardedObjectManager::CastItemDataToString(MiniGameTypes miniGameType, int itemId) {
    return fmt::format("{}_{}", NameOf(miniGameType), itemId);
}

int RewardedObjectManager::GetItemCount(MiniGameTypes miniGameType) {
    const auto& counts = RewardedLevelTypesItemCount();
    const auto found = counts.find(miniGameType);
    return found == counts.end() ? 0 : found->second;
}

int RewardedObjectManager::GetSelectedItem(MiniGameTypes miniGameType) {
    for (int item = GetItemCount(miniGameType) - 1; item >= 0; --item) {
        if (GetItemData(miniGameType, item) == ItemStatus::Selected) return item;
    }
    return 0;
}

void RewardedObjectManager::Select(MiniGameTypes miniGameType, int itemId) {
    // The old selection must go first. Selecting item 1 again writes Unlock, then Selected; in the
    // other order it would end as Unlock.
    SetItemData(miniGameType, GetSelectedItem(miniGameType), ItemStatus::Unlock);
    SetItemData(miniGameType, itemId, ItemStatus::Selected);
}

void RewardedObjectManager::InitializeItems(MiniGameTypes miniGameType) {
    const int count = GetItemCount(miniGameType);
    for (int item = 1; item < count; ++item) SetItemData(miniGameType, item, ItemStatus::Lock);
    SetItemData(miniGameType, 0, ItemStatus::Selected);
}

}  // namespace Managers
