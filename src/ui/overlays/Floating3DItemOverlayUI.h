#pragma once

#include "framework/utilities/TweenWrapper.h"
#include "ui/BaseUI.h"

namespace UI::Overlays {

struct FloatingItemsSetup {
    Ref<Camera> _camera;  ///< Sees the plane that the floating items move in.
    Ref<SceneObject> _overlaysParent;
};

/// Knows where the visible screen lies on the plane of the floating items.
class Floating3DItemOverlayUIsHandler final : public ComponentWith<FloatingItemsSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize();
    /// After a change of resolution.
    static void UpdateBorders();
    /// On the items' plane; z is the distance from the camera.
    static Vec3 ScreenPointToOverlayUIPoint(Vec3 screenPosition);
    static void SetActiveCurrentFloatingObject(bool active);

    static Vec3 ViewportTopLeft() { return _state->topLeft; }
    static Vec3 ViewportBottomRight() { return _state->bottomRight; }
    static Vec3 ViewportHalfBottomRight() { return _state->halfBottomRight; }
    /// How far in front of the camera the plane lies.
    static float PlaneDepth() { return _state->depth; }
    static float CurrentResolutionRatio() { return _state->resolutionRatio; }
    static Vec3 CameraUp() { return _state->camera ? _state->camera->Object().Up() : Axis::Up; }

private:
    struct State {
        Ref<Camera> camera;
        Ref<SceneObject> overlaysParent;
        Vec3 topLeft;
        Vec3 bottomRight;
        Vec3 halfBottomRight;
        float depth = 10;
        float resStartWidth = 1;
        float resolutionRatio = 1;
    };

    static void MeasureBorders();

    static inline Static<State> _state;
};

struct FloatingElementSetup {
    float _speed = 1;  ///< World units a second.
    Ease _movementCurve = Ease::InOutSine;
    float _radius = 0.8f;  ///< Of the item, which an edge target keeps inside the screen.
    bool _onlyBounceFromEdges = false;
};

/// Something that drifts about the screen, in real time, until it is tapped.
class Floating3DItemOverlayUIElement : public ComponentWith<FloatingElementSetup>, public PointerReceiver {
public:
    enum Edges { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };

    using ComponentWith::ComponentWith;

    void Initialize() { Disable(); }
    void StartFloating();
    void StopFloating() { _tweenWrapper.Cancel(); }
    /// Takes a new target, in a rectangle that may have changed.
    void UpdateFloating();
    void Disable();
    void FloatToPosition(Vec3 target, Ease ease, std::optional<float> speed, Action onComplete);
    void FloatToRandomPosition(Action onComplete);
    Vec3 GetRandomPointOnEdgesOfRectangle();
    static Vec3 GetRandomPointInRectangle();

protected:
    void OnPointerDown(const PointerEvent&) override { OnTappedOnTheItem(); }
    virtual void OnTappedOnTheItem() = 0;
    virtual void OnHitToBorder() {}

private:
    void FloatOn();

    Utilities::TweenWrapper _tweenWrapper;
    std::function<Vec3()> _getRandomPos;
    Edges _lastContactEdge = None;
};

/// An overlay that hosts one floating item.
class Floating3DItemOverlayUI : public OverlayUI {
public:
    Floating3DItemOverlayUI(OverlayTypes type, Ref<Floating3DItemOverlayUIElement> element)
        : OverlayUI(type), Floating3DItemOverlayUiElement(element) {}

    Ref<Floating3DItemOverlayUIElement> Floating3DItemOverlayUiElement;

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any&) override;
    void OnAfterOpen(const std::any&) override { Floating3DItemOverlayUiElement->StartFloating(); }
    void OnAfterClose() override { Floating3DItemOverlayUiElement->Disable(); }
    virtual void OnUpdated() { Floating3DItemOverlayUiElement->UpdateFloating(); }
};

}  // namespace UI::Overlays
