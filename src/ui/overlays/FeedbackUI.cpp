/*
 * Sets the message and triggers its animation; RequireRewardedVideo reaches the overlay through
 * the manager, so the manager must have collected it before a video is found missing.
 */
#include "ui/overlays/FeedbackUI.h"

#include "ads/QK_AdUtility.h"
#include "framework/GameManager.h"
#include "ui/UIManager.h"

void FeedbackUI::ShowFeedBackText(std::string message) {
    _feedbackText->text = std::move(message);
    _feedbackAnimator->SetTrigger("Show");
}

bool FeedbackUI::RequireRewardedVideo() {
    if (QK_AdUtility::HasRewardedVideo()) return true;
    GameManager::UIManager()
        .GetOverlayUI<FeedbackUI>(OverlayTypes::FeedBackOverlay)
        ->ShowFeedBackText("No video available!");
    return false;
}
