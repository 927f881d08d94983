/*
 * Connects the HUD to the level, the money and its buttons for as long as the panel is open. Score
 * events go to the counter of their currency, and a new level session refreshes the caption and
 * counters. Popups hide part of the HUD, which returns with the next session or opening. Restart
 * and vibration clicks leave as static events for others to act on. The chest room adds a state of
 * its own, during which changes to the restart button are stored and applied once the room is
 * gone.
 */
#include "ui/panels/GamePanelUI.h"

#include "framework/GameManager.h"
#include "framework/managers/GameDataManager.h"
#include "framework/managers/LevelManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "metagames/keys/RewardedKeysManager.h"
#include "services/analytics/QK_AnalyticsUtility.h"
#include "ui/popups/LevelEndPopupUI.h"
#include "ui/popups/RewardedOptionPopupUI.h"

namespace UI::Panels {

using Managers::LevelManager;
using Managers::MiniGameSystemManager;

void GamePanelUI::OnBeforeOpen(const std::any&) {
    Subscribe();
    _feedbackHandlers = Object().FindAllInChildren<GamePanelFeedbackHandler>(Search::All);
    for (const auto& handler : _feedbackHandlers) handler->Initialize();
    RefreshVibrationToggle();
    OpenHideableObjects();
}

void GamePanelUI::OnBeforeClose() {
    // The subscriptions go first, so no score event can start a new count on a handler that has
    // been disposed.
    _whileOpen.reset();
    for (const auto& handler : _feedbackHandlers) handler->Dispose();
    CloseHideableObjects();
}

void GamePanelUI::Subscribe() {
    // Replacing the owner also ends any subscriptions it still held, so opening the panel again
    // does not handle an event twice.
    _whileOpen = std::make_unique<Tracked>();
    Tracked* open = _whileOpen.get();
    const auto counter = [this](FeedbackHandlerType type) {
        return [this, type](int change, const FeedbackList& feedback) { ShowMoneyChange(type, change, feedback); };
    };
    // Makes a handler without arguments that has the wanted visibility stored in it.
    const auto showRestart = [this](bool shown) { return [this, shown] { ShowRestart(shown); }; };

    _refreshLevelButton->Clicked.Add(open, [this] { OnRefreshClicked(); });
    _vibrateButton->Clicked.Add(open, [this] { OnVibrateClicked(); });
    LevelManager::Scored.Add(open, counter(FeedbackHandlerType::Primary));
    LevelManager::SecondaryScored.Add(open, counter(FeedbackHandlerType::Secondary));
    // Money from outside the mini-games moves the same two counters as scoring does.
    LevelManager::NonMiniGameRelatedScoreUpdated.Add(open, counter(FeedbackHandlerType::Primary));
    LevelManager::NonMiniGameRelatedSecondaryScoreUpdated.Add(open, counter(FeedbackHandlerType::Secondary));
    LevelManager::LevelSessionStarted.Add(open, [this] { OnLevelSessionStarted(); });
    MiniGameSystemManager::MiniGameStartedWithHideRestartOption.Add(open, showRestart(false));
    MiniGameSystemManager::MiniGameFinishedWithHideRestartOption.Add(open, showRestart(true));
    RewardedKeysManager::RewardedGameOpening.Add(open, [this] { OnRewardedGameOpening(); });
    Popups::LevelEndPopupUI::OnLevelEndPopUpOpening.Add(open, [this] { CloseHideableObjects(); });
    Popups::RewardedOptionPopupUI::OnRewardedOptionPopUpOpening.Add(open, [this] { CloseHideableObjects(); });
}

void GamePanelUI::ShowRestart(bool shown) {
    // While the chest room is up the button stays away, and shows what it was last told once the room is gone.
    if (_roomUp) {
        _restartShownAfterRoom = shown;
    } else {
        _refreshLevelButton->Object().SetActive(shown);
    }
}

void GamePanelUI::OnRewardedGameOpening() {
    // From the moment the keys are spent: a restart before the room shows would take the visit with it.
    SceneObject& restart = _refreshLevelButton->Object();
    // Must be read before the button is hidden, or the button would come back hidden every time.
    _restartShownAfterRoom = restart.IsActive();
    restart.SetActive(false);
    _roomUp = true;
    _whileRoomOpen = std::make_unique<Tracked>();
    // Runs on whichever comes first, the room's closing or a level restart. If it returns early,
    // both subscriptions stay in place and the next event tries again.
    const auto restore = [this, &restart] {
        if (RewardedKeysManager::IsRoomOpen()) return;  // A restart while it opens: the room still comes.
        // Dropping both subscriptions makes the restore happen once per visit; the owner object
        // itself stays until the next opening replaces it.
        RewardedKeysManager::RewardedGameClosed.RemoveAll(_whileRoomOpen.get());
        LevelManager::LevelRestarted.RemoveAll(_whileRoomOpen.get());
        _roomUp = false;
        // If the button was visible when the room opened but a game asked to hide it meanwhile,
        // ShowRestart has stored false and the button stays hidden.
        restart.SetActive(_restartShownAfterRoom);
    };
    RewardedKeysManager::RewardedGameClosed.Add(_whileRoomOpen.get(), restore);
    // A restart puts an open room away without the room's own closing.
    LevelManager::LevelRestarted.Add(_whileRoomOpen.get(), restore);
}

void GamePanelUI::OnLevelSessionStarted() {
    _levelText->text = fmt::format("Challenge {0}", LevelManager::Session().Number());
    // Cancels any running count and jumps to the session's totals, without gain or loss effects.
    for (const auto& handler : _feedbackHandlers) handler->SetCurrentUIScoreText();
    OpenHideableObjects();
}

void GamePanelUI::OnRefreshClicked() {
    MiniGameSystemManager& host = GameManager::MiniGameSystemManager();
    if (!host.CanRestart()) return;
    // The play time is read before RestartLevelClicked goes out, so it still belongs to the
    // attempt being given up.
    QK_AnalyticsUtility::SendEventWithParameters("UI_Button_Refresh",
                                                 {{"m_LevelDuration", host.GetGameplayTime(true, true)}}, true, true);
    RestartLevelClicked();
}

void GamePanelUI::OnVibrateClicked() {
    // Nothing here changes the setting: that is left to the event's subscribers, and the refresh
    // comes afterwards to read the result.
    VibrationButtonClicked();
    RefreshVibrationToggle();
}

void GamePanelUI::RefreshVibrationToggle() {
    _vibrateOn->SetActive(Managers::GameDataManager::IsVibrateEnabled());
    _vibrateOff->SetActive(!Managers::GameDataManager::IsVibrateEnabled());
}

void GamePanelUI::ShowMoneyChange(FeedbackHandlerType type, int change, const FeedbackList& feedback) {
    const auto handler =
        std::ranges::find(_feedbackHandlers, type, [](const auto& h) { return h->FeedbackHandlerType; });
    // A currency without a counter in this panel is ignored, along with its effects.
    if (handler == _feedbackHandlers.end()) return;
    (*handler)->PlayUIScoreAnimation(change);
    // The count runs once per change, while the list may ask for several effects or none.
    for (const FeedbackType effect : feedback) (*handler)->PlayFeedbackAnimation(change, effect);
}

}  // namespace UI::Panels
