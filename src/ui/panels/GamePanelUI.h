#pragma once

#include "ui/BaseUI.h"
#include "ui/panels/GamePanelFeedbackHandler.h"

namespace UI::Panels {

struct GamePanelSetup {
    Ref<Label> _levelText;
    Ref<Button> _refreshLevelButton;
    Ref<Button> _vibrateButton;
    Ref<SceneObject> _vibrateOff;
    Ref<SceneObject> _vibrateOn;
    Ref<SceneObject> _hideableObjects;  ///< What goes away while a popup is shown.
};

/// The HUD: the level's caption, the money, and the restart and vibration buttons.
class GamePanelUI final : public ComponentWith<GamePanelSetup, PanelUI> {
public:
    explicit GamePanelUI(GamePanelSetup setup) : ComponentWith(setup, PanelTypes::GamePanel) {}

    void OpenHideableObjects() { _hideableObjects->SetActive(true); }
    void CloseHideableObjects() { _hideableObjects->SetActive(false); }

    static inline StaticEvent<> VibrationButtonClicked;
    static inline StaticEvent<> RestartLevelClicked;

private:
    void OnInitialize() override { Object().SetActive(false); }
    void OnBeforeOpen(const std::any&) override;
    void OnBeforeClose() override;

    void Subscribe();
    void ShowRestart(bool shown);
    void OnRewardedGameOpening();
    void OnLevelSessionStarted();
    void OnRefreshClicked();
    void OnVibrateClicked();
    void RefreshVibrationToggle();
    void ShowMoneyChange(FeedbackHandlerType type, int change, const FeedbackList& feedback);

    std::vector<Ref<GamePanelFeedbackHandler>> _feedbackHandlers;
    std::unique_ptr<Tracked> _whileOpen;      ///< Owns the subscriptions.
    std::unique_ptr<Tracked> _whileRoomOpen;  ///< Owns the wait for the chest room to close.
    bool _roomUp = false;
    bool _restartShownAfterRoom = true;  ///< What the restart button shows once the chest room is gone.
};

}  // namespace UI::Panels
