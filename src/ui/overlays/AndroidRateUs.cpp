/*
 * Takes the player's answer and closes the overlay by way of its animation. Listeners are added on
 * each opening and removed on closing, so they do not pile up. A press drops `_enabled` and
 * triggers "Close"; the "Finished" event then closes the overlay.
 */
#include "ui/overlays/AndroidRateUs.h"

#include "framework/GameManager.h"
#include "services/hub/Kestrium.h"
#include "ui/UIManager.h"

void AndroidRateUs::OnBeforeOpen(const std::any&) {
    _noThanksButton->Clicked.Add(this, &AndroidRateUs::OnNoThanksClicked);
    _rateButton->Clicked.Add(this, &AndroidRateUs::OnRateUsClicked);
    _animEventTriggerDetector->AnimEventOccured.Add(this, &AndroidRateUs::OnAnimEvent);
}

void AndroidRateUs::OnAfterOpen(const std::any&) {
    _enabled = true;
    _animator->SetTrigger("Open");
}

void AndroidRateUs::OnRateUsClicked() {
    if (!std::exchange(_enabled, false)) return;
    Kestrium::RatingSystem().Rate();
    Store::SetInt(RatedKey, 1);
    _animator->SetTrigger("Close");
}

void AndroidRateUs::OnNoThanksClicked() {
    if (!std::exchange(_enabled, false)) return;
    _animator->SetTrigger("Close");
}

void AndroidRateUs::OnAnimEvent(const std::string& key) {
    // Closing through the manager also takes the overlay off its list, without which OpenOverlay
    // would not open it again.
    if (key == "Finished") GameManager::UIManager().CloseOverlay(OverlayTypes::AndroidRateUsOverlayUI);
}

void AndroidRateUs::OnBeforeClose() {
    _noThanksButton->Clicked.RemoveAll(this);
    _rateButton->Clicked.RemoveAll(this);
    _animEventTriggerDetector->AnimEventOccured.RemoveAll(this);
}
