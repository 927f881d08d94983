#pragma once

#include "framework/tutorial/TutorialManager.h"
#include "ui/BaseUI.h"

namespace UI::Overlays {

struct TutorialHandSetup {
    Ref<UiRect> _handTransform;  ///< Anchored at the bottom left.
    Ref<Animator> _handAnimator;
};

/// The hand that taps, drags or moves between two points of the game.
class TutorialHandOverlayUI final : public ComponentWith<TutorialHandSetup, OverlayUI> {
public:
    explicit TutorialHandOverlayUI(TutorialHandSetup setup)
        : ComponentWith(setup, OverlayTypes::TutorialHandOverlayUI) {}

    void DoHandMovement(const Managers::TutorialManager::HandMovementData& data);
    void HideHand();

private:
    struct Movement {
        Vec2 from;
        Vec2 to;
        float seconds;
        bool drags;
        bool pingPong;
    };

    void OnInitialize() override;
    void OnBeforeClose() override { _tween.Cancel(); }

    Tween Move(const Movement& movement);
    void StartLoopTween(Movement movement);

    Tween _tween;
};

}  // namespace UI::Overlays
