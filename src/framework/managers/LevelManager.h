#pragma once

#include "engine/Engine.h"
#include "framework/FeedbackType.h"
#include "framework/LevelData.h"
#include "framework/managers/LevelResult.h"

namespace Managers {

/// The endless sequence of levels: orders the level table, loads one level after another and tells of each.
class LevelManager final : public Component {
public:
    using LevelData = GameMechBehaviours::Level::LevelData;

    /// The facts of the current level, made anew at every load.
    struct SessionData {
        LevelIDs CurrentLevelID{};
        int CurrentLevelIndex = 0;  ///< Counts on for ever.
        int ModdedLevelIndex = 0;   ///< The place in the ordered levels.
        int OrderIndex = 0;         ///< The place in the level order, whose skipped entries count too.
        MiniGameTypes MiniGameType{};
        int MiniGameLevelIndex = 0;
        int Score = 0;  ///< The saved money at the load, plus all gained or spent since.
        int SecondaryScore = 0;
        bool IsPrimaryMoneyBubbledLevel = false;
        bool IsSecondaryMoneyBubbledLevel = false;
        bool IsKeyUsingLevel = false;
        bool HasPlayedThisMiniGameBefore = false;
        std::string GameDescription;
        std::string GameType;  ///< The game code.

        /// Counted from 1; -1 for none.
        int FrontMicroGameNumber() const;
        int EndMicroGameNumber() const;
        /// The level as the player counts it, from 1.
        std::int64_t Number() const { return std::int64_t{CurrentLevelIndex} + 1; }
        int NextLevelIndex() const;
    };

    static const SessionData& Session() { return *_session; }
    /// True once the first level has been loaded.
    static bool IsInitialized() { return *_isInitialized; }

    /// Loads the saved level before it returns. With no order, takes the configured one.
    void Initialize(const std::vector<LevelData>& levelList, std::optional<std::vector<LevelIDs>> order = {});
    void LoadNextLevel();
    MiniGameTypes GetNextMiniGameType() const;

    /// With whether it is a restart. The host starts the attempt inside this event.
    static inline StaticEvent<bool> LevelDataLoaded;
    static inline StaticEvent<> LevelSessionStarted;
    static inline StaticEvent<> FrontMicroGameStarted;
    /// Also when no front micro-game ran.
    static inline StaticEvent<> FrontMicroGameFinished;
    static inline StaticEvent<int, const FeedbackList&> Scored;
    static inline StaticEvent<int, const FeedbackList&> SecondaryScored;
    static inline StaticEvent<int, const FeedbackList&> NonMiniGameRelatedScoreUpdated;
    static inline StaticEvent<int, const FeedbackList&> NonMiniGameRelatedSecondaryScoreUpdated;
    static inline StaticEvent<> EndMicroGameStarted;
    /// Also when the game is taken down with no end micro-game.
    static inline StaticEvent<> EndMicroGameFinished;
    static inline StaticEvent<const LevelResult&> LevelSessionCompleted;
    static inline StaticEvent<> LevelRestarted;

private:
    struct OrderedLevel {
        LevelData data;
        int orderIndex;
    };

    void Subscribe();
    void LoadLevel(int levelIndex, bool restarted);
    void OpenSession(int levelIndex);
    void ArmRelays();
    void Restart();
    void OnLevelSessionCompleted();

    static inline Static<SessionData> _session;
    static inline Static<bool> _isInitialized;

    std::vector<OrderedLevel> _levels;
    std::unique_ptr<Tracked> _relays;  ///< Owns this load's one-shot relays of the host's events.
};

}  // namespace Managers
