#pragma once

#include "ui/BaseUI.h"

struct FeedbackSetup {
    Ref<Label> _feedbackText;
    Ref<Animator> _feedbackAnimator;
};

/// Shows a short message. It is live from the start, without ever being opened.
class FeedbackUI final : public ComponentWith<FeedbackSetup, UI::Overlays::OverlayUI> {
public:
    explicit FeedbackUI(FeedbackSetup setup) : ComponentWith(setup, OverlayTypes::FeedBackOverlay) {}

    void ShowFeedBackText(std::string message);
    /// The first step of every rewarded offer: whether a video is ready, telling the player when none is.
    static bool RequireRewardedVideo();

private:
    void OnInitialize() override { Object().SetActive(true); }
};
