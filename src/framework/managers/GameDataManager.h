#pragma once

#include "framework/FeedbackType.h"
#include "framework/GameData.h"

namespace Managers {

/// Owns the saved record. A level's money is booked when the level completes; all other money at once.
class GameDataManager final : public Component {
public:
    void Initialize();
    /// Writes the saved sound setting; switching it off silences what is playing.
    void OnSoundButtonClicked(bool value);

    static int CurrentLevel() { return Data().CurrentLevel(); }
    static int Score() { return Data().Score(); }
    static int SecondaryScore() { return Data().SecondaryScore(); }
    static int KeyCount() { return Data().CurrentKeyCount(); }
    static int RewardedSpinCount() { return Data().RewardedSpinCount(); }
    static void SetRewardedSpinCount(int count) { Data().SetRewardedSpinCount(count); }
    /// On in a scene that has no save data.
    static bool IsVibrateEnabled() { return !*_instance || Data().Vibration(); }
    static bool IsSoundEnabled();
    static void SetSoundEnabled(bool enabled) { Data().SetSound(enabled); }

    static bool DoesPlayerHaveXPrimaryMoney(int x) { return Score() >= x; }
    static bool DoesPlayerHaveXSecondaryMoney(int x) { return SecondaryScore() >= x; }
    /// The balance may go below zero.
    static void OnSpendMoney(int price) { BookPrimary(AddMoney(0, -std::int64_t{price})); }
    static void OnBonusGameScored(int gainedScore) { BookPrimary(gainedScore); }

    /// Money has changed outside a level's own scoring, by this signed amount.
    static inline StaticEvent<int, const FeedbackList&> RealScoreUpdated;
    static inline StaticEvent<int, const FeedbackList&> RealSecondaryScoreUpdated;
    static inline StaticEvent<> KeyCountUpdated;

private:
    static GameData& Data() { return (*_instance)->_gameData; }
    static void BookPrimary(int amount, const FeedbackList& feedback = {});
    static void BookSecondary(int amount, const FeedbackList& feedback = {});
    void OnChestMetaKeyBubblePopped();
    void OnChestMetaOpening();
    void OnChestMetaOpened(int gainedMoneyAmount, bool isRewarded, bool gainedPrimaryScore);
    void OnMoneyBubbleRewardedWatched(int gainedMoneyAmount, bool gainedSecondaryScore, const FeedbackList& feedback);

    void OnLevelSessionCompleted();
    void OnLevelRestarted();
    void OnLevelSessionScored(int score, const FeedbackList&);
    void OnLevelSessionSecondaryScored(int score, const FeedbackList&);
    void OnVibrationButtonClicked();

    static inline Static<Ref<GameDataManager>> _instance;

    GameData _gameData;
    int _currentSessionScore = 0;
    int _currentSessionSecondaryScore = 0;
};

}  // namespace Managers
