#pragma once

#include "framework/utilities/TweenWrapper.h"
#include "ui/BaseUI.h"

namespace UI::Overlays {

/// An overlay of 3D things laid out in the screen's rectangle on the floating items' plane.
class Rect3DOverlayUI : public OverlayUI {
public:
    using OverlayUI::OverlayUI;

    virtual void UpdateRectTransforms();

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any&) override { UpdateRectTransforms(); }
};

namespace Rect3DOverlayUIElements {

struct Rect3DElementSetup {
    Rect RectTransform{{-0.5f, -0.5f}, {0.5f, 0.5f}};  ///< Its offset and size, in world units.
    Vec2 Anchor{0.5f};  ///< In the screen, from the top left (0, 0) to the bottom right (1, 1).
    Vec2 Pivot{0.5f};
};

/// A thing that keeps its place in the screen's rectangle.
class Rect3DOverlayUIElement : public ComponentWith<Rect3DElementSetup> {
public:
    static constexpr Vec2 HalfVector{0.5f};

    using ComponentWith::ComponentWith;

    void UpdatePositionInWorldRect(Vec3 topLeftCorner, Vec3 bottomRightCorner);
};

struct KeySlotSetup {
    Ref<SceneObject> _activeKey;
};

/// One place for a key in the bar.
class KeySlotRect3DOverlayUIElement final : public ComponentWith<KeySlotSetup, Rect3DOverlayUIElement> {
public:
    using ComponentWith::ComponentWith;

    void ActivateKey() { _activeKey->SetActive(true); }
    void DeActivateKey() { _activeKey->SetActive(false); }
    /// Flies the key here, in real time, taking the square root of the distance in seconds.
    void PlaceKey(SceneObject& keyObject, Action onComplete);

private:
    Utilities::TweenWrapper _moveTween;
};

}  // namespace Rect3DOverlayUIElements

struct KeySlotsSetup {
    Ref<SceneObject> _movingKey;
    std::vector<Ref<Rect3DOverlayUIElements::KeySlotRect3DOverlayUIElement>> _keySlots;
};

/// Three slots that fill with the keys collected toward the chest room.
class KeySlotsRect3DOverlayUI final : public ComponentWith<KeySlotsSetup, Rect3DOverlayUI> {
public:
    explicit KeySlotsRect3DOverlayUI(KeySlotsSetup setup)
        : ComponentWith(std::move(setup), OverlayTypes::KeySlotsRect3DOverlayUI) {}

    void PlaceKey(int slotIndex, const SceneObject& keyObject, Action onComplete = {});
    void PlaceKey(int slotIndex, Vec3 screenPosition, Quat rotation, Action onComplete = {});

private:
    void OnBeforeOpen(const std::any& parameters) override;
    void Fly(int slotIndex, Action onComplete);
};

}  // namespace UI::Overlays
