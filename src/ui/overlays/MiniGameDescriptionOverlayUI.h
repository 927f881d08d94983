#pragma once

#include "framework/utilities/AnimEventTriggerDetector.h"
#include "ui/BaseUI.h"

namespace UI::Overlays {

struct MiniGameDescriptionSetup {
    Ref<Label> _descriptionText;
    Ref<Animator> _animator;
    Ref<SceneObject> _maskableGraphics;  ///< Hidden while the chest room is open.
    Ref<Utilities::AnimEventTriggerDetector> _animEvents;
};

/// The current game's one line of description, in a banner that fades away, when descriptions are on.
class MiniGameDescriptionOverlayUI final : public ComponentWith<MiniGameDescriptionSetup, OverlayUI> {
public:
    explicit MiniGameDescriptionOverlayUI(MiniGameDescriptionSetup setup)
        : ComponentWith(setup, OverlayTypes::MiniGameDescriptionOverlayUI) {}

    static void ShowDescription(const std::string& text);
    /// Shows the description again unless its banner has faded away since it was last shown.
    static void RestartDescription();
    void OnDescriptionFadedAway() { _state->isAlreadyFinished = true; }

    static bool IsAlreadyFinished() { return _state->isAlreadyFinished; }

private:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any&) override;
    void OnBeforeClose() override;
    void OnLevelSessionStarted();

    struct State {
        Ref<MiniGameDescriptionOverlayUI> instance;
        bool isAlreadyFinished = false;
    };
    static inline Static<State> _state;
};

}  // namespace UI::Overlays
