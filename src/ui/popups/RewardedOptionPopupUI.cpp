/*
 * Turns one offer into one reported choice. Accepting is reported at once, with the popup still
 * open, while declining first plays the closing animation and is reported when that ends. The host
 * relays either choice to its static events, and it discards the variant after the popup has
 * closed.
 */
#include "ui/popups/RewardedOptionPopupUI.h"

#include "framework/GameManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "services/analytics/QK_AnalyticsUtility.h"
#include "ui/overlays/FeedbackUI.h"

namespace UI::Popups {

void RewardedOptionPopupVariantUI::Initialize() {
    _retryButton->Clicked.Add(this, &RewardedOptionPopupVariantUI::OnRetry);
    _noThanksButton->Clicked.Add(this, &RewardedOptionPopupVariantUI::OnNoThanks);
    _animation._animEventTriggerDetector->AnimEventOccured.Add(this, &RewardedOptionPopupVariantUI::OnAnimEvent);
    // The buttons stay off during the opening and wake on "OnEnableFinished", so an early tap
    // chooses nothing.
    EnableButtons(false);
    _animation.PlayOpening();
}

void RewardedOptionPopupVariantUI::OnAnimEvent(const std::string& key) {
    if (key == "OnEnableFinished") EnableButtons(true);
    // Running out of time takes the same path as the button, including its analytics event.
    if (key == "CountdownEnded") OnNoThanks();
    if (key != "OnDisableFinished") return;
    // The listeners go before the report, because whoever hears it may close the popup and have
    // this variant destroyed.
    StopListening();
    // In this class only OnNoThanks triggers "Close", and it sets the flag first. Arriving here
    // without the flag means that something else closed the variant, so it is logged and not
    // reported as a choice.
    _declined ? NoThanksButtonClicked()
              : Log::Error("Something is wrong with the output of the rewarded screen, LET ZELT KNOW");
}

void RewardedOptionPopupVariantUI::OnRetry() {
    // Without a video nothing changes: the buttons stay on and the countdown runs on.
    if (!FeedbackUI::RequireRewardedVideo()) return;
    EnableButtons(false);
    SendRewButtonEvent();
    // The popup is still open and its countdown still running after this. Once the cues are no
    // longer heard, the end of the countdown cannot turn an accepted offer into a declined one.
    StopListening();
    RetryButtonClicked();
}

void RewardedOptionPopupVariantUI::OnNoThanks() {
    EnableButtons(false);
    SendNoThanksButtonEvent();
    _declined = true;
    _animation._animator->SetTrigger("Close");
}

void RewardedOptionPopupVariantUI::EnableButtons(bool enabled) {
    _retryButton->SetEnabled(enabled);
    _noThanksButton->SetEnabled(enabled);
}

void RewardedOptionPopupVariantUI::StopListening() {
    _retryButton->Clicked.RemoveAll(this);
    _noThanksButton->Clicked.RemoveAll(this);
    _animation._animEventTriggerDetector->AnimEventOccured.RemoveAll(this);
}

void RewardedOptionPopupVariantUI::SendButtonEvent(const std::string& name) {
    const float duration = GameManager::MiniGameSystemManager().GetGameplayTime(true, false);
    QK_AnalyticsUtility::SendEventWithParameters(name, {{"m_LevelDuration", duration}}, true, true);
}

void RewardedOptionPopupUI::OnBeforeOpen(const std::any&) {
    _currentPopupObject = Object().Instantiate(Prefab);
    _currentPopupObject->RetryButtonClicked.Add(this, [] { WatchRewardedButtonClicked(); });
    _currentPopupObject->NoThanksButtonClicked.Add(this, [] { NoThanksClicked(); });
    OnRewardedOptionPopUpOpening();
}

void RewardedOptionPopupUI::OnBeforeClose() {
    // Connected anew at each opening, so both are taken off at each closing, while the variant
    // still exists.
    _currentPopupObject->RetryButtonClicked.RemoveAll(this);
    _currentPopupObject->NoThanksButtonClicked.RemoveAll(this);
}

void RewardedOptionPopupUI::OnAfterClose() {
    SceneObject& variant = std::exchange(_currentPopupObject, nullptr)->Object();
    variant.SetActive(false);  // The popup may open again before the frame ends.
    variant.Destroy();
}

}  // namespace UI::Popups
