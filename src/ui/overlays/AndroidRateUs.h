#pragma once

#include "framework/utilities/AnimEventTriggerDetector.h"
#include "ui/BaseUI.h"

struct AndroidRateUsSetup {
    Ref<Animator> _animator;
    Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;
    Ref<Button> _noThanksButton;
    Ref<Button> _rateButton;
};

/// Asks the player for a rating in the store. Each opening takes one press.
class AndroidRateUs final : public ComponentWith<AndroidRateUsSetup, UI::Overlays::OverlayUI> {
public:
    static constexpr std::string_view RatedKey = "__RATEUSANDROID__";

    explicit AndroidRateUs(AndroidRateUsSetup setup) : ComponentWith(setup, OverlayTypes::AndroidRateUsOverlayUI) {}

    void OnRateUsClicked();
    void OnNoThanksClicked();

private:
    /// Stays switched off until it opens, so that its veil takes no touch before then.
    void OnInitialize() override {}
    void OnBeforeOpen(const std::any&) override;
    void OnAfterOpen(const std::any&) override;
    void OnBeforeClose() override;
    void OnAnimEvent(const std::string& key);

    bool _enabled = false;
};
