#pragma once

#include "engine/Engine.h"

namespace GameMechBehaviours::MetaGames::Chestroom {
class ChestOpeningMetaMiniGameManager;
class Floating3DRewardedKeyBubbleUIElement;
}  // namespace GameMechBehaviours::MetaGames::Chestroom

/// The keys: one a level from its balloon or from the game itself, flown into the bar, and the chest room that the
/// third one opens over the paused game.
class RewardedKeysManager final : public Component {
public:
    using ChestRoom = GameMechBehaviours::MetaGames::Chestroom::ChestOpeningMetaMiniGameManager;

    static constexpr std::string_view THISLEVELCOLLECTEDKEYCOUNT = "THISLEVELCOLLECTEDKEYCOUNT";
    static constexpr int KeysForTheRoom = 3;
    static constexpr float TransitionSeconds = 0.5f;
    static constexpr float AfterRoomSeconds = 1;

    /// Starts the whole key flow; without it the level's end only runs its callback.
    void Initialize();
    /// At the end of every game: pops a balloon that nobody popped, and calls back once any chest room is over.
    static void CheckKeysAndDo(const Action& onChecked);
    void ReopenKeyLayer();

    static Ref<ChestRoom> ChestOpeningMetaMiniGameManager();
    static int CollectedKeyCountOnThisLevel() { return Store::GetInt(THISLEVELCOLLECTEDKEYCOUNT); }
    static bool ThisLevelKeysAreEnabled();
    static bool IsRoomOpen() { return *_instance && (*_instance)->_roomState != RoomState::Closed; }
    /// Money from the chests that keys opened, since launch.
    static int SessionScoreOnlyNonRewarded() { return _money->primary; }
    static int SessionSecondaryScoreOnlyNonRewarded() { return _money->secondary; }

    static inline StaticEvent<> RewardedGameOpening;
    static inline StaticEvent<> RewardedGameOpened;
    static inline StaticEvent<ChestRoom&> ChestMiniGameOpening;
    static inline StaticEvent<> RewardedGameClosed;
    static inline StaticEvent<> BubblePopped;

private:
    enum class RoomState { Closed, Opening, Open, Closing };
    struct Money {
        int primary = 0;
        int secondary = 0;
    };

    static bool KeyIsOnOffer();
    void OnFrontMicroGameFinishedOrNeverOpened();
    void OnRewardedKeyBubblePopped(
        GameMechBehaviours::MetaGames::Chestroom::Floating3DRewardedKeyBubbleUIElement& element);
    void OnMiniGameInGameKeyCollected(Vec3 screenPosition, Quat rotation);
    void OnKeyCountUpdated();
    void OnLevelSessionCompleted();
    void OnChestOpened(int money, bool rewarded, bool primary);
    void OpenChestGame();
    void ShowRoom();
    void CloseChestGame();
    void HideRoom();
    /// A level that ends under an open room takes it down at once; one that opens goes on opening.
    void OnLevelRestarted();
    void SetGameViewShown(bool shown);

    static inline Static<Ref<RewardedKeysManager>> _instance;
    static inline Static<Money> _money;

    Ref<ChestRoom> _room;
    RoomState _roomState = RoomState::Closed;
    Tween _roomTween;
    std::unique_ptr<Tracked> _waitForRoom;
};
