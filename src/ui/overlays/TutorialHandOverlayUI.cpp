/*
 * Moves the tutorial hand between two world points, projected onto the overlay, and plays the
 * matching gesture. A movement runs once or loops, each leg starting the next from its completion
 * callback. The pending step, be it a move or a pause, is kept in _tween, so one Cancel stops the
 * whole chain.
 */
#include "ui/overlays/TutorialHandOverlayUI.h"

#include "metagames/keys/RewardedKeysManager.h"

namespace UI::Overlays {

// The chest room covers the game, so the hand that points into it hides until the room closes.
void TutorialHandOverlayUI::OnInitialize() {
    Object().SetActive(true);
    // Opacity is used because DoHandMovement and HideHand own the active flag: a hand hidden
    // meanwhile stays hidden when the room closes.
    RewardedKeysManager::RewardedGameOpening.Add(this, [this] { _handTransform->Object().SetOpacity(0); });
    RewardedKeysManager::RewardedGameClosed.Add(this, [this] { _handTransform->Object().SetOpacity(1); });
}
namespace {

/// A drag holds still this long at each end.
constexpr float DragPauseSeconds = 1;

}  // namespace

void TutorialHandOverlayUI::DoHandMovement(const Managers::TutorialManager::HandMovementData& data) {
    _tween.Cancel();
    _handTransform->Object().SetActive(true);
    // The action's enum name doubles as the trigger name, so the animator needs a trigger spelled
    // the same.
    _handAnimator->SetTrigger(NameOf(data.HandActionType));

    const auto onOverlay = [&](Vec3 point) {
        // A viewport point of (0.5, 0.25) on a 1080 by 1920 overlay becomes (540, 480).
        return Vec2{data.RenderingCam->WorldToViewport(point)} * Object().Get<UiRect>().Size();
    };
    const Movement movement{onOverlay(data.StartWorldPos), onOverlay(data.EndWorldPos), data.Time,
                            data.HandActionType == HandActionTypes::Drag, data.LoopType == LoopTypes::PingPong};
    _handTransform->SetPosition(movement.from);
    if (data.LoopType == LoopTypes::None) {
        _tween = Move(movement);
    } else {
        StartLoopTween(movement);
    }
}

void TutorialHandOverlayUI::HideHand() {
    _tween.Cancel();
    _handTransform->Object().SetActive(false);
}

Tween TutorialHandOverlayUI::Move(const Movement& movement) {
    return Tween::Value(Object(), movement.from, movement.to, movement.seconds,
                        [this](Vec2 at) { _handTransform->SetPosition(at); });
}

void TutorialHandOverlayUI::StartLoopTween(Movement movement) {
    const float pause = movement.drags ? DragPauseSeconds : 0;
    if (movement.drags) {
        // Clears a "DragEnd" still waiting from the last leg, which could otherwise fade the glove
        // out during this one.
        _handAnimator->ResetTrigger("DragEnd");
        _handTransform->SetPosition(movement.from);
        _handAnimator->SetTrigger("Drag");
    }
    _tween = Move(movement).Delay(pause).OnComplete([this, movement, pause]() mutable {
        if (movement.drags) {
            _handAnimator->ResetTrigger("Drag");
            _handAnimator->SetTrigger("DragEnd");
        }
        // The lambda owns a copy of the movement, so swapping its ends sends the next leg back;
        // without ping-pong the hand starts from the same point again.
        if (movement.pingPong) std::swap(movement.from, movement.to);
        if (pause == 0) return StartLoopTween(movement);
        _tween = Tween::After(Object(), pause, [this, movement] { StartLoopTween(movement); });
    });
}

}  // namespace UI::Overlays
