#pragma once

#include "ui/BaseUI.h"
#include "ui/popups/PopupVariant.h"

namespace UI::Popups {

struct RewardedOptionSetup {
    PopupAnimation _animation;  ///< Also cues "CountdownEnded".
    Ref<Button> _retryButton;
    Ref<Button> _noThanksButton;
};

/// One showing of the second-chance popup: takes one choice, by a button or by its countdown.
class RewardedOptionPopupVariantUI : public ComponentWith<RewardedOptionSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize();

    Event<> RetryButtonClicked;
    /// After the closing animation.
    Event<> NoThanksButtonClicked;

protected:
    virtual void SendRewButtonEvent() { SendButtonEvent("UI_Button_SecondChance"); }
    virtual void SendNoThanksButtonEvent() { SendButtonEvent("UI_Button_SecondC_NoThanks"); }
    static void SendButtonEvent(const std::string& name);

private:
    void OnAnimEvent(const std::string& key);
    void OnRetry();
    void OnNoThanks();
    void EnableButtons(bool enabled);
    void StopListening();

    bool _declined = false;
};

/// The video buys another try.
using RewardedOptionRetryUI = RewardedOptionPopupVariantUI;

/// The video passes the level.
class RewardedOptionSkipUI final : public RewardedOptionPopupVariantUI {
public:
    using RewardedOptionPopupVariantUI::RewardedOptionPopupVariantUI;

private:
    void SendRewButtonEvent() override { SendButtonEvent("UI_Button_FailScreen_Skip"); }
    void SendNoThanksButtonEvent() override { SendButtonEvent("UI_Button_FailScreen_Retry"); }
};

struct RewardedOptionPopupSetup {
    Template<RewardedOptionPopupVariantUI> Prefab;
};

/// Offers a video after a loss. It only reports the choice: the mini-game shows the video and closes the popup.
class RewardedOptionPopupUI final : public ComponentWith<RewardedOptionPopupSetup, PopupUI> {
public:
    using ComponentWith::ComponentWith;

    static inline StaticEvent<> OnRewardedOptionPopUpOpening;
    static inline StaticEvent<> NoThanksClicked;
    /// Only while a video is ready.
    static inline StaticEvent<> WatchRewardedButtonClicked;

private:
    void OnInitialize() override { Object().SetActive(false); }
    void OnBeforeOpen(const std::any&) override;
    void OnAfterOpen(const std::any&) override { _currentPopupObject->Initialize(); }
    void OnBeforeClose() override;
    void OnAfterClose() override;

    Ref<RewardedOptionPopupVariantUI> _currentPopupObject;
};

}  // namespace UI::Popups
