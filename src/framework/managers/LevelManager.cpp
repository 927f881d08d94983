/*
 * Turns an ever-growing level index into a level of the ordered table, and describes that level in
 * a shared session. A load fills the session, arms one-shot relays and raises LevelDataLoaded,
 * inside which the host creates the game. The host's events then come back through the relays,
 * while money events update the session totals first. The save data must be loaded and the host
 * subscribed before Initialize, which loads the saved level at once.
 */
#include "framework/managers/LevelManager.h"

#include "ads/QK_AdUtility.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "framework/managers/GameDataManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "framework/tutorial/TutorialManager.h"
#include "ui/panels/GamePanelUI.h"

namespace Managers {
namespace {

using Host = MiniGameSystemManager;

// Levels with the same game code share one flag.
std::string PlayedKey(const std::string& gameCode) { return "MiniGamePlayed_" + gameCode; }

/// A shorter order may have arrived since the levels were ordered.
int NumberAt(const std::vector<int>& numbers, int index) {
    // The cast turns a negative index into a huge one, so that gives -1 as well.
    return std::size_t(index) < numbers.size() ? numbers[std::size_t(index)] : -1;
}

}  // namespace

int LevelManager::SessionData::FrontMicroGameNumber() const {
    return NumberAt(GameConfig::FrontMicroGameOrder(), OrderIndex);
}
int LevelManager::SessionData::EndMicroGameNumber() const {
    return NumberAt(GameConfig::EndMicroGameOrder(), OrderIndex);
}
// Number is 64 bits wide, so the step past the largest int is noticed and the count starts again
// at 0 instead of overflowing.
int LevelManager::SessionData::NextLevelIndex() const { return std::in_range<int>(Number()) ? int(Number()) : 0; }

void LevelManager::Initialize(const std::vector<LevelData>& levelList, std::optional<std::vector<LevelIDs>> order) {
    const auto take = [&](const std::vector<LevelIDs>& ids) {
        // The place advances for unknown levels too: if the second of three ids has no row, the
        // places kept are 0 and 2, which still match the micro-game orders.
        for (int place = 0; const LevelIDs id : ids) {
            const auto row = std::ranges::find(levelList, id, &LevelData::LevelID);
            if (row != levelList.end()) _levels.push_back({*row, place});
            ++place;
        }
    };
    take(order.value_or(GameConfig::LevelOrder()));
    if (_levels.empty() && !order && GameConfig::UseBuiltInLevelOrder()) {
        // A remote order of levels that this build doesn't have would leave the game with nothing to play.
        Log::Warning("The level order names no level of this build; the built-in order is played instead");
        take(GameConfig::LevelOrder());
    }
    if (_levels.empty()) return Log::Error("No Levels Found!");
    // Subscribed before the load, because the attempt starts inside it and may already report
    // money.
    Subscribe();
    LoadLevel(GameDataManager::CurrentLevel(), false);
    *_isInitialized = true;
}

void LevelManager::Subscribe() {
    using MoneyEvent = StaticEvent<int, const FeedbackList&>;
    const auto follow = [this](MoneyEvent& source, int SessionData::*total, MoneyEvent& relay) {
        // The total is raised before the event is passed on, so listeners read a session that
        // includes the amount.
        source.Add(this, [total, &relay](int amount, const FeedbackList& feedback) {
            (*_session).*total = AddMoney((*_session).*total, amount);
            relay(amount, feedback);
        });
    };
    LevelSessionCompleted.Add(this, &LevelManager::OnLevelSessionCompleted);
    UI::Panels::GamePanelUI::RestartLevelClicked.Add(this, &LevelManager::Restart);
    Host::MiniGameRestartedWithoutOwnRestartOption.Add(this, &LevelManager::Restart);
    // The game restarts itself here, so the restart is only announced and nothing is reloaded.
    Host::MiniGameRestartedWithHasOwnRestartOption.Add(this, [] { LevelRestarted(); });
    follow(Host::MiniGameScored, &SessionData::Score, Scored);
    follow(Host::MiniGameSecondaryScored, &SessionData::SecondaryScore, SecondaryScored);
    follow(GameDataManager::RealScoreUpdated, &SessionData::Score, NonMiniGameRelatedScoreUpdated);
    follow(GameDataManager::RealSecondaryScoreUpdated, &SessionData::SecondaryScore,
           NonMiniGameRelatedSecondaryScoreUpdated);
}

void LevelManager::LoadNextLevel() { LoadLevel(Session().NextLevelIndex(), false); }

// Wraps like OpenSession: with 5 levels, index 7 gives place 2.
MiniGameTypes LevelManager::GetNextMiniGameType() const {
    return _levels.at(std::size_t(Session().NextLevelIndex()) % std::max<std::size_t>(_levels.size(), 1))
        .data.MiniGameType;
}

void LevelManager::LoadLevel(int levelIndex, bool restarted) {
    // A level that the host has no template for is passed over, for one round of the order at most.
    for (std::size_t tries = 0; tries < _levels.size(); ++tries) {
        // The session and relays must be ready before the event, since the host reads the one and
        // raises the others while it starts the game. An instance afterwards means success, which
        // holds only if the previous one was taken down first.
        OpenSession(levelIndex);
        ArmRelays();
        LevelDataLoaded(restarted);
        if (Host::CurrentMiniGameManager()) return void(QK_AdUtility::ShowInterstitialAd(""));
        levelIndex = Session().NextLevelIndex();
        // The level that follows a skipped one is a fresh start, even if the skipped one was being
        // restarted.
        restarted = false;
    }
}

void LevelManager::OpenSession(int levelIndex) {
    const int modded = levelIndex % int(_levels.size());
    const auto& [level, orderIndex] = _levels[std::size_t(modded)];
    const std::string code = GameCodeOf(level.LevelID);
    *_session = {
        .CurrentLevelID = level.LevelID,
        .CurrentLevelIndex = levelIndex,
        .ModdedLevelIndex = modded,
        .OrderIndex = orderIndex,
        .MiniGameType = level.MiniGameType,
        .MiniGameLevelIndex = level.MiniGameLevel,
        .Score = GameDataManager::Score(),
        .SecondaryScore = GameDataManager::SecondaryScore(),
        .IsPrimaryMoneyBubbledLevel = GameConfig::CanGameShowPrimaryMoneyBubble(code),
        .IsSecondaryMoneyBubbledLevel = GameConfig::CanGameShowSecondaryMoneyBubble(code),
        .IsKeyUsingLevel = GameConfig::CanGameShowCollectableKeys(code),
        .HasPlayedThisMiniGameBefore = Store::GetInt(PlayedKey(code)) > 0,
        .GameDescription = GameConfig::GetMiniGameDescription(code),
        .GameType = code,
    };
}

void LevelManager::ArmRelays() {
    _relays = std::make_unique<Tracked>();  // Ends those of the last load that were never raised.
    Tracked* owner = _relays.get();
    const auto once = [owner](StaticEvent<MiniGameTypes>& source, StaticEvent<>& relay) {
        source.Add(owner, [owner, &source, &relay] {
            // Removed before the relay, so a repeat within the same load is not passed on. A
            // listener may also load another level, which replaces _relays and frees the owner.
            source.RemoveAll(owner);
            relay();
        });
    };
    once(Host::MiniGameStarted, LevelSessionStarted);
    once(Host::FrontMicroGameStarted, FrontMicroGameStarted);
    once(Host::FrontMicroGameFinished, FrontMicroGameFinished);
    once(Host::EndMicroGameStarted, EndMicroGameStarted);
    once(Host::EndMicroGameFinished, EndMicroGameFinished);
    Host::MiniGameFinished.Add(owner, [owner](MiniGameTypes, const LevelResult& result) {
        Host::MiniGameFinished.RemoveAll(owner);
        LevelSessionCompleted(result);
    });
}

// LevelRestarted drops the attempt's money and makes the host take down a game without its own
// restart system; DisposeBeforeReload handles one that has it. The load then rebuilds the session
// from the saved balance: with 100 saved and 30 scored, Score falls from 130 to 100.
void LevelManager::Restart() {
    Host& host = GameManager::MiniGameSystemManager();
    if (!host.CanRestart()) return;
    LevelRestarted();
    host.DisposeBeforeReload();
    LoadLevel(Session().CurrentLevelIndex, true);
}

void LevelManager::OnLevelSessionCompleted() {
    TutorialManager::HideHand();
    // Set on completion, so an abandoned attempt does not count as played.
    if (!Session().HasPlayedThisMiniGameBefore) Store::SetInt(PlayedKey(Session().GameType), 1);
}

}  // namespace Managers
