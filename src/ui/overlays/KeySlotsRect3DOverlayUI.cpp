/*
 * Lays 3D objects out in the screen's rectangle on the floating items' plane and flies a collected
 * key into a slot. Positions are worked out again from the plane's two corners on the overlays'
 * update event and before an overlay opens. One moving key object serves each flight: it is put at
 * the start point, shown, tweened to the slot and hidden on landing, when the slot's own key is
 * switched on.
 */
#include "ui/overlays/KeySlotsRect3DOverlayUI.h"
#include "framework/managers/SoundManager.h"

#include "art/Parts.h"
#include "framework/managers/GameDataManager.h"
#include "framework/managers/VibrationManager.h"
#include "ui/overlays/Floating3DItemOverlayUI.h"

namespace UI::Overlays {

void Rect3DOverlayUI::OnInitialize() { OverlayUI::Updated.Add(this, &Rect3DOverlayUI::UpdateRectTransforms); }

void Rect3DOverlayUI::UpdateRectTransforms() {
    for (const auto& element :
         Object().FindAllInChildren<Rect3DOverlayUIElements::Rect3DOverlayUIElement>(Search::All)) {
        element->UpdatePositionInWorldRect(Floating3DItemOverlayUIsHandler::ViewportTopLeft(),
                                           Floating3DItemOverlayUIsHandler::ViewportBottomRight());
    }
}

namespace Rect3DOverlayUIElements {

void Rect3DOverlayUIElement::UpdatePositionInWorldRect(Vec3 topLeftCorner, Vec3 bottomRightCorner) {
    const Vec2 size = RectTransform.Size();
    const Vec2 offset = RectTransform.Centre();
    // Along x from -4 to 4, an anchor of 0.25 gives -2. A size of 2 with pivot 0 then adds 1, so
    // the element's left edge sits on the anchor; a pivot of 0.5 adds nothing.
    const float x = Lerp(topLeftCorner.x, bottomRightCorner.x, Anchor.x) + size.x * (0.5f - Pivot.x) + offset.x;
    const float y = Lerp(topLeftCorner.y, bottomRightCorner.y, Anchor.y) + size.y * (0.5f - Pivot.y) + offset.y;
    Object().SetPosition({x, y, Object().Position().z});
}

void KeySlotRect3DOverlayUIElement::PlaceKey(SceneObject& keyObject, Action onComplete) {
    _moveTween.Cancel(true);
    // A key 4 units away takes 2 seconds and one 9 units away takes 3, so longer flights are
    // faster on average.
    const float seconds = std::sqrt(Distance(keyObject.Position(), Object().Position()));
    _moveTween = Tween::Move(keyObject, Object().Position(), seconds)
                     .Ease(Ease::InBack)
                     .RealTime()
                     .OnComplete([this, onComplete = std::move(onComplete)] {
                         // Fly passes a callback that hides the moving key, so it goes just before
                         // the slot's own key appears in the same place.
                         if (onComplete) onComplete();
                         ActivateKey();
                         Art::Squash(Object(), 0.3f, true);
                         Managers::VibrationManager::Vibrate(HapticTypes::LightImpact);
                         SoundManager::PlayOneShot(SoundTypes::PlasmaBallCollectStar, 1.3f);
                     });
}

}  // namespace Rect3DOverlayUIElements

void KeySlotsRect3DOverlayUI::OnBeforeOpen(const std::any& parameters) {
    Rect3DOverlayUI::OnBeforeOpen(parameters);
    const int keys = Managers::GameDataManager::KeyCount();
    for (int slot = 0; slot < int(_keySlots.size()); ++slot) {
        // With 2 keys, slots 0 and 1 light up and slot 2 goes dark; a count beyond the last slot
        // simply lights them all.
        slot < keys ? _keySlots[std::size_t(slot)]->ActivateKey() : _keySlots[std::size_t(slot)]->DeActivateKey();
    }
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, const SceneObject& keyObject, Action onComplete) {
    _movingKey->SetPosition(keyObject.Position());
    _movingKey->SetRotation(keyObject.Rotation());
    Fly(slotIndex, std::move(onComplete));
}

void KeySlotsRect3DOverlayUI::PlaceKey(int slotIndex, Vec3 screenPosition, Quat, Action onComplete) {
    using Handler = Floating3DItemOverlayUIsHandler;
    // The incoming z is replaced by the plane's depth before the conversion.
    _movingKey->SetPosition(
        Handler::ScreenPointToOverlayUIPoint({screenPosition.x, screenPosition.y, Handler::PlaneDepth()}));
    Fly(slotIndex, std::move(onComplete));
}

void KeySlotsRect3DOverlayUI::Fly(int slotIndex, Action onComplete) {
    _movingKey->SetActive(true);
    // With three slots, index 5 lands in slot 2 and -1 in slot 0. The list must hold at least one
    // slot, or the clamp's upper bound would fall below its lower one.
    const auto slot = std::size_t(std::clamp(slotIndex, 0, int(_keySlots.size()) - 1));
    _keySlots[slot]->PlaceKey(*_movingKey, [this, onComplete = std::move(onComplete)] {
        _movingKey->SetActive(false);
        if (onComplete) onComplete();
    });
}

}  // namespace UI::Overlays
