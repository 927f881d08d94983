/*
 * Drives one attempt at a mini-game from activation to the `Finished` event. An optional front
 * micro-game comes before play; after it come the finish delay, a badge, an open chest room, an
 * optional end micro-game and the key check, each step calling the next when it is over. `_phase`
 * guards this chain: late timers, popup answers and repeated calls are dropped when the phase no
 * longer fits. A loss may detour through the second-chance popup, which leads either back into
 * play or on to the finish.
 */
#include "framework/minigame/MiniGameManager.h"

#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "framework/input/PlayerInputBase.h"
#include "framework/managers/LevelManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "framework/managers/VibrationManager.h"
#include "framework/micro/MicroGameSystemManager.h"
#include "framework/tutorial/TutorialManager.h"
#include "metagames/badges/BadgeSystemManager.h"
#include "metagames/keys/RewardedKeysManager.h"
#include "ui/UIManager.h"
#include "ui/popups/RewardedOptionPopupUI.h"

namespace GameMechBehaviours::MiniGames {
namespace {

using Managers::VibrationManager;
using UI::Popups::RewardedOptionPopupUI;

// In seconds. Even this short wait sends the finish through the timer instead of running it inside
// the popup's close callback.
constexpr float SecondChanceFinishDelay = 0.01f;

}  // namespace

MiniGameManager::MiniGameManager(MiniGameTypes gameType, int endGameScore, Interfaces::RenderSettings render,
                                 RewardedObjects rewards)
    : LightAndShadowSettings(std::move(render)),
      _gameType(gameType),
      _endGameScore(endGameScore),
      _rewards(std::move(rewards)) {}

void MiniGameManager::ActivateMiniGame(int miniGameLevelIndex, bool restarted) {
    HandleRewardedObject(false);
    OnJustBeforeMiniGameActivated(miniGameLevelIndex);
    if (GameManager::Initialized()) {
        GameManager::BadgeSystemManager().SetOnLevelStart();
        // With a front micro-game open, play starts later, from `OnFrontMicroGameClosed`.
        if (OpenMicroGame(true, restarted)) return;
    }
    StartPlayingMiniGame(false);
}

bool MiniGameManager::OpenMicroGame(bool front, bool restarted) {
    auto host = Managers::MicroGameSystemManager::Instance();
    if (!host) return false;
    const auto& session = Managers::LevelManager::Session();
    const int number = front ? session.FrontMicroGameNumber() : session.EndMicroGameNumber();
    // Numbers run from 1 to the last enum value plus 1. Zero and -1 mean that the level has no
    // micro-game here.
    if (number < 1 || number > int(MicroGameTypes::SashimiItemRW) + 1) return false;
    // The flag alone is not enough: a game that claims 2D items but lists no pictures is offered
    // as having none.
    const bool is2D = _rewards.RewardedObjectsShowIs2D && !RewardedObjectSprites().empty();
    const bool is3D = _rewards.RewardedObjectsShowIs3D && !RewardedGameObjects().empty();
    if (!host->CheckMicroGameCanBeOpened(_rewards._hasRewardedObjects, _gameType, MicroGameTypes(number - 1), front,
                                         is2D, is3D, _rewards.ObjectPrizeForSashimiWithMoney, restarted)) {
        return false;
    }

    auto& micro = host->InstantiateMicroGame(front);
    if (front) {
        // A 2D micro-game is shown together with the mini-game, which must therefore be lit and
        // switched on already. For any other kind the mini-game stays off until play starts.
        if (micro.Is2DGame()) {
            Managers::MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*this);
            Object().SetActive(true);
        }
        Started();
        // Both listeners are added before `StartMicroGame`, so a micro-game that starts or ends at
        // once is still heard.
        host->MicroGameStarted.Add(this, &MiniGameManager::OnFrontMicroGameStarted);
        host->MicroGameFinished.Add(this, &MiniGameManager::OnFrontMicroGameClosed);
    } else {
        if (!micro.Is2DGame()) Object().SetActive(false);
        host->MicroGameStarted.Add(this, &MiniGameManager::OnEndMicroGameStarted);
        host->MicroGameFinished.Add(this, &MiniGameManager::OnEndMicroGameClosed);
    }
    host->StartMicroGame(_gameType);
    return true;
}

void MiniGameManager::OnFrontMicroGameStarted() {
    Managers::MicroGameSystemManager::Instance()->MicroGameStarted.Remove(this,
                                                                          &MiniGameManager::OnFrontMicroGameStarted);
    FrontMicroGameStarted();
}

void MiniGameManager::OnFrontMicroGameClosed(bool rewardedWatched) {
    // The host's event serves front and end micro-games alike. A listener left here would start
    // play again when the end micro-game closes.
    Managers::MicroGameSystemManager::Instance()->MicroGameFinished.Remove(this,
                                                                           &MiniGameManager::OnFrontMicroGameClosed);
    FrontMicroGameFinished();
    StartPlayingMiniGame(rewardedWatched);
}

void MiniGameManager::OnEndMicroGameStarted() {
    Managers::MicroGameSystemManager::Instance()->MicroGameStarted.Remove(this,
                                                                          &MiniGameManager::OnEndMicroGameStarted);
    EndMicroGameStarted();
}

void MiniGameManager::OnEndMicroGameClosed(bool) {
    Managers::MicroGameSystemManager::Instance()->MicroGameFinished.Remove(this,
                                                                           &MiniGameManager::OnEndMicroGameClosed);
    EndMicroGameFinished();
    // Undoes the switching off that `OpenMicroGame` does for an end micro-game that is not 2D.
    Object().SetActive(true);
    CheckKeysAndFinish();
}

void MiniGameManager::StartPlayingMiniGame(bool rewardedWatched) {
    Managers::MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*this);
    Object().SetActive(true);
    Started();
    if (HasFailScreen()) {
        QK_AdUtility::OnRewardedAdWatched.Add(this, &MiniGameManager::OnRewardedAdWatched);
        RewardedOptionPopupUI::WatchRewardedButtonClicked.Add(this, &MiniGameManager::OnRewardedPressed);
        RewardedOptionPopupUI::NoThanksClicked.Add(this, &MiniGameManager::OnNoThanksPressed);
        // Read once as play starts, so the popup shown and the meaning of its answer agree for the
        // whole attempt.
        _useSkipFailScreen = GameConfig::UseSkipFailScreen();
    }
    // Raised even if no front micro-game ran, and for a second time after one that did, so
    // listeners must bear repeats.
    FrontMicroGameFinished();
    HandleRewardedObject(rewardedWatched);
    OnJustAfterMiniGameActivated();
}

void MiniGameManager::DeActivateMiniGame() {
    // Set first, so that whatever the cleanup below sets off finds the attempt closed and can't
    // finish or restart it.
    _phase = Phase::DeActivated;
    if (auto host = Managers::MicroGameSystemManager::Instance()) {
        host->MicroGameStarted.RemoveAll(this);
        host->MicroGameFinished.RemoveAll(this);
    }
    _delayedFinishTween.Cancel();
    _ending.Stop();
    OnJustBeforeMiniGameDeActivated();
    QK_AdUtility::OnRewardedAdWatched.Remove(this, &MiniGameManager::OnRewardedAdWatched);
    RewardedOptionPopupUI::WatchRewardedButtonClicked.Remove(this, &MiniGameManager::OnRewardedPressed);
    RewardedOptionPopupUI::NoThanksClicked.Remove(this, &MiniGameManager::OnNoThanksPressed);
    EndMicroGameFinished();
    Object().SetActive(false);
    OnJustAfterMiniGameDeActivated();
}

void MiniGameManager::FinishMiniGame(bool isSuccessful, float endWitDelay, AnalyticParameters parameters) {
    if (_phase != Phase::Playing) return;
    if (isSuccessful) {
        GainGameEndScore();
        // Asked at the first successful call and then kept, so a repeated finish doesn't ask
        // again. Without a game manager the answer is false.
        if (!_badgeIsDue) _badgeIsDue = GameManager::Initialized() && GameManager::BadgeSystemManager().Rank_Control();
    }
    SwitchInput(false);
    _finishParams = std::move(parameters);
    _isFinishedSuccessfully = isSuccessful;
    // The newest call wins: a finish due in 2 seconds, followed one second later by one of 3
    // seconds, runs 4 seconds after the first call, with the later outcome and parameters.
    _delayedFinishTween.Cancel();
    _delayedFinishTween = Tween::After(Object(), endWitDelay, [this] { RunFinishSteps(); }).RealTime();
}

void MiniGameManager::RunFinishSteps() {
    VibrationManager::StopAllHaptics();
    // The optional is read only after a success, and `FinishMiniGame` has filled it by then.
    if (!_isFinishedSuccessfully || !*_badgeIsDue) return DoAfterGameFinishDelay();
    _phase = Phase::Badge;
    // Added before `Rank_Set`, so a badge that finishes immediately still moves the attempt on.
    GameManager::BadgeSystemManager().OnBadgeFinished.Add(this, &MiniGameManager::DoAfterGameFinishDelay);
    GameManager::BadgeSystemManager().Rank_Set();
}

// Reached straight from the finish delay or from the badge's event; only the second way has a
// listener to remove.
void MiniGameManager::DoAfterGameFinishDelay() {
    if (_phase == Phase::DeActivated) return;
    if (_phase == Phase::Badge)
        GameManager::BadgeSystemManager().OnBadgeFinished.Remove(this, &MiniGameManager::DoAfterGameFinishDelay);
    _phase = Phase::Finished;
    OnBeginningFinished();
    Managers::TutorialManager::HideHand();
    OpenEndMicroGameOrFinish();
}

void MiniGameManager::OpenEndMicroGameOrFinish() {
    // A chest room that a key of this level opened comes first: two screens that stop time can't share it.
    if (RewardedKeysManager::IsRoomOpen()) {
        return RewardedKeysManager::RewardedGameClosed.Add(this, [this] {
            RewardedKeysManager::RewardedGameClosed.RemoveAll(this);
            // The room may close after the game was deactivated or restarted, so the phase is
            // checked again. If it still fits, the whole step is repeated.
            if (_phase == Phase::Finished) OpenEndMicroGameOrFinish();
        });
    }
    if (GameManager::Initialized() && OpenMicroGame(false, false)) return;
    CheckKeysAndFinish();
}

void MiniGameManager::CheckKeysAndFinish() {
    // The key check may answer after this game is destroyed; the reference then tests empty and no
    // event is raised.
    RewardedKeysManager::CheckKeysAndDo([self = Ref<MiniGameManager>{this}] {
        if (self) self->Finished(self->_isFinishedSuccessfully, self->_finishParams);
    });
}

void MiniGameManager::GainGameEndScore() {
    // A score below 1 leaves before the mark is set. `RestartMiniGame` doesn't clear the mark, so
    // an instance gains this score once even if it restarts itself.
    if (_endGameScore < 1 || std::exchange(_gameEndScoreGained, true)) return;
    GainScore(_endGameScore, {FeedbackType::ImageParticleFeedback});
}

void MiniGameManager::CollectKey(const SceneObject& key) {
    InGameKeyCollected(MiniGameCamera().WorldToScreen(key.Position()), key.Rotation());
}

// Works from any phase but `DeActivated`, and drops a pending ending or finish so that the old
// outcome can't end the new attempt.
void MiniGameManager::RestartMiniGame() {
    if (_phase == Phase::DeActivated) return;
    VibrationManager::StopAllHaptics();
    _ending.Stop();
    _delayedFinishTween.Cancel();
    _phase = Phase::Playing;
    _hasOutcome = false;
    // Other games are built afresh for the next attempt, so their touches stay off here.
    if (HasOwnRestartSystem()) SwitchInput(true);
    RestartedInternally();
}

void MiniGameManager::OpenRewardedPopup() {
    VibrationManager::StopAllHaptics();
    OpenSecondChance(0);
}

bool MiniGameManager::Decide() {
    // The order matters: outside `Playing` the call is refused before `_hasOutcome` is touched.
    if (_phase != Phase::Playing || std::exchange(_hasOutcome, true)) return false;
    SwitchInput(false);
    return true;
}

void MiniGameManager::Won(Routine ending) {
    // When the outcome already stands, `ending` is discarded without being started.
    if (Decide()) _ending = Start(AfterEnding(std::move(ending), true));
}

void MiniGameManager::Won(float seconds) {
    if (Decide()) FinishMiniGame(true, seconds);
}

void MiniGameManager::Lost(Routine ending) {
    if (Decide()) _ending = Start(AfterEnding(std::move(ending), false));
}

void MiniGameManager::Lost(float seconds) {
    if (!Decide()) return;
    if (!HasFailScreen()) return FinishMiniGame(false, seconds);
    // With no fail screen, `FinishMiniGame` does the waiting. Here the wait uses the same tween,
    // so a direct finish, a restart or a deactivation cancels it.
    _delayedFinishTween = Tween::After(Object(), seconds, [this] { AfterLoss(); });
}

Routine MiniGameManager::AfterEnding(Routine ending, bool won) {
    co_await ending;
    // A delay of 0 still passes through the tween in `FinishMiniGame`, so the finish steps stay in
    // one place.
    won ? FinishMiniGame(true, 0) : AfterLoss();
}

void MiniGameManager::AfterLoss() { HasFailScreen() ? OpenRewardedPopup() : FinishMiniGame(false, 0); }

void MiniGameManager::OpenSecondChance(int parameter) {
    if (_phase != Phase::Playing) return;
    _phase = Phase::SecondChance;
    // A finish still waiting would otherwise run behind the open popup.
    _delayedFinishTween.Cancel();
    SwitchInput(false);
    // Raised before the game manager is looked for, so a scene without one still learns of the
    // loss.
    RewardedPopupOpening();
    if (!GameManager::Initialized()) return;
    const auto popup = _useSkipFailScreen ? PopupTypes::SecondChanceSkipPopup : PopupTypes::SecondChanceRetryPopup;
    GameManager::UIManager().ChangeToPopup(popup, parameter);
}

void MiniGameManager::OnRewardedPressed() { QK_AdUtility::ShowRewardedAd(NameOf(_gameType)); }
void MiniGameManager::OnNoThanksPressed() { CloseSecondChance(false); }

void MiniGameManager::OnRewardedAdWatched(const std::string&, const std::string& from, AdResult result) {
    // The ad event is shared by all games. `OnRewardedPressed` passes the game's name as the ad's
    // origin, and only a result with that origin is taken. Any result but `REWARD` counts as
    // declining.
    if (from == NameOf(_gameType) && GameManager::Initialized()) CloseSecondChance(result == AdResult::REWARD);
}

void MiniGameManager::CloseSecondChance(bool rewarded) {
    // In skip mode the video buys a win and declining replays; in retry mode it buys a replay and declining loses.
    GameManager::UIManager().CloseCurrentPopup([this, rewarded] {
        // The game may have been deactivated or restarted while the popup was closing.
        if (_phase != Phase::SecondChance) return;
        // `FinishMiniGame` refuses any other phase, so play is formally resumed before the answer
        // is applied.
        _phase = Phase::Playing;
        // When both are true the attempt finishes as a win, when both are false as a loss;
        // `rewarded` also serves as the outcome. If they differ, the game restarts.
        rewarded == _useSkipFailScreen ? FinishMiniGame(rewarded, SecondChanceFinishDelay) : RestartMiniGame();
    });
}

void MiniGameManager::SwitchInput(bool on) {
    // Looked up anew on each call, so touch components that were added during play are switched
    // too.
    for (const Ref<PlayerInputBase>& input : Object().FindAllInChildren<PlayerInputBase>(Search::All)) {
        on ? input->ActivateController() : input->DeactivateController();
    }
}

}  // namespace GameMechBehaviours::MiniGames
