#pragma once

#include <map>

#include "engine/Engine.h"
#include "framework/MiniGameTypes.h"

namespace Managers {

/// What a reward item of a game is to the player. The values are stored.
enum class ItemStatus { Selected = 0, Unlock = 1, Lock = 2 };

}  // namespace Managers

/// Which games have reward items, and how many. Nothing in the shipped game registers one.
class GamesThatHaveRewardedObjects {
public:
    static std::vector<MiniGameTypes>& RewardedLevelTypes() { return _registry->types; }
    static std::map<MiniGameTypes, int>& RewardedLevelTypesItemCount() { return _registry->counts; }
    /// Adds a game with that many items, or changes its count.
    static void Register(MiniGameTypes game, int itemCount);

private:
    struct Registry {
        std::vector<MiniGameTypes> types;
        std::map<MiniGameTypes, int> counts;
    };
    static inline Static<Registry> _registry;
};

namespace Managers {

/// The saved state of every reward item, by game and item number. Item 0 of a game is its default, and selected.
class RewardedObjectManager final : public Component {
public:
    static constexpr std::string_view REWARDED_OBJECT_DATA_FIRST_RUN_INIT = "__RODI__";

    static std::vector<MiniGameTypes>& RewardedLevelTypes() {
        return GamesThatHaveRewardedObjects::RewardedLevelTypes();
    }
    static std::map<MiniGameTypes, int>& RewardedLevelTypesItemCount() {
        return GamesThatHaveRewardedObjects::RewardedLevelTypesItemCount();
    }

    static bool FirstRunInit() { return Store::Has(REWARDED_OBJECT_DATA_FIRST_RUN_INIT); }
    static void SetFirstRunInit(bool value) {
        Store::SetString(REWARDED_OBJECT_DATA_FIRST_RUN_INIT, value ? "True" : "False");
    }

    void Initialize();

    static void SetItemData(MiniGameTypes miniGameType, int itemId, ItemStatus status);
    static ItemStatus GetItemData(MiniGameTypes miniGameType, int itemId);
    static void SetItemDataIfNull(MiniGameTypes miniGameType, int index);
    static std::string CastItemDataToString(MiniGameTypes miniGameType, int itemId);
    static int GetItemCount(MiniGameTypes miniGameType);
    /// The highest-numbered selected item; 0 when none is.
    static int GetSelectedItem(MiniGameTypes miniGameType);
    /// By the callers' convention: the selected one becomes unlocked, and this one selected.
    static void Select(MiniGameTypes miniGameType, int itemId);

private:
    static void InitializeItems(MiniGameTypes miniGameType);
};

}  // namespace Managers
