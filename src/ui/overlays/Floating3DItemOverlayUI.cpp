/*
 * Keeps items drifting across a plane in front of a camera. The handler measures the corners of
 * the visible screen on that plane and shares them through static state; elements pick random
 * targets between them and tween from one to the next. An overlay starts its element on opening
 * and disables it on closing. The handler has to be initialized before floating starts, or the
 * targets come from corners that were not measured.
 */
#include "ui/overlays/Floating3DItemOverlayUI.h"

namespace UI::Overlays {

void Floating3DItemOverlayUIsHandler::Initialize() {
    _state->camera = _camera;
    _state->overlaysParent = _overlaysParent;
    _state->resStartWidth = Screen::Resolution().x;
    MeasureBorders();
}

// After a resize this has to run before OverlayUI::UpdateOverlays, whose listeners pick new
// targets from these corners.
void Floating3DItemOverlayUIsHandler::UpdateBorders() {
    if (!_state->camera) return;
    // Compared with the width at Initialize, not with the last one: a start at 1000 and a width of
    // 1500 now give 1.5.
    _state->resolutionRatio = Screen::Resolution().x / _state->resStartWidth;
    MeasureBorders();
}

void Floating3DItemOverlayUIsHandler::MeasureBorders() {
    const Camera& camera = *_state->camera;
    const float depth = _state->depth = Distance(camera.Object().Position(), _state->overlaysParent->Position());
    // Viewport y grows upwards, so the top left corner is (0, 1) and the bottom right is (1, 0).
    _state->topLeft = camera.ViewportToWorld({0, 1, depth});
    _state->bottomRight = camera.ViewportToWorld({1, 0, depth});
    _state->halfBottomRight = camera.ViewportToWorld({1, 0.5f, depth});
}

Vec3 Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(Vec3 screenPosition) {
    return _state->camera->ScreenToWorld(screenPosition);
}

void Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(bool active) {
    if (_state->overlaysParent) _state->overlaysParent->SetActive(active);
}

void Floating3DItemOverlayUIElement::Disable() {
    _tweenWrapper.Cancel();
    Object().SetActive(false);
}

void Floating3DItemOverlayUIElement::UpdateFloating() {
    // An item that is not moving, such as a stopped one, is left as it is.
    if (!_tweenWrapper.IsRunning()) return;
    _tweenWrapper.Cancel();
    StartFloating();
}

void Floating3DItemOverlayUIElement::StartFloating() {
    Object().SetActive(true);
    _tweenWrapper.Cancel();
    _getRandomPos = _onlyBounceFromEdges ? std::function<Vec3()>{[this] { return GetRandomPointOnEdgesOfRectangle(); }}
                                         : std::function<Vec3()>{GetRandomPointInRectangle};
    FloatOn();
}

void Floating3DItemOverlayUIElement::FloatOn() {
    // Each finished move starts the next, so the drift goes on until the tween is cancelled.
    FloatToRandomPosition([this] { FloatOn(); });
}

void Floating3DItemOverlayUIElement::FloatToRandomPosition(Action onComplete) {
    FloatToPosition(_getRandomPos(), _movementCurve, {}, [this, onComplete = std::move(onComplete)] {
        // The next move has already begun when OnHitToBorder runs, so an override that cancels the
        // tween stops that new move.
        onComplete();
        if (_onlyBounceFromEdges) OnHitToBorder();
    });
}

void Floating3DItemOverlayUIElement::FloatToPosition(Vec3 target, Ease ease, std::optional<float> speed,
                                                     Action onComplete) {
    // Time follows distance to keep the speed even: 1.8 units at a speed of 0.9 take 2 seconds.
    const float seconds = Distance(Object().Position(), target) / speed.value_or(_speed);
    _tweenWrapper = Tween::Move(Object(), target, seconds).Ease(ease).RealTime().OnComplete(std::move(onComplete));
}

Vec3 Floating3DItemOverlayUIElement::GetRandomPointInRectangle() {
    using Handler = Floating3DItemOverlayUIsHandler;
    const Vec3 topLeft = Handler::ViewportTopLeft();
    const Vec3 bottomRight = Handler::ViewportBottomRight();
    return {Chance().Range(topLeft.x, bottomRight.x), Chance().Range(bottomRight.y, topLeft.y), topLeft.z};
}

Vec3 Floating3DItemOverlayUIElement::GetRandomPointOnEdgesOfRectangle() {
    using Handler = Floating3DItemOverlayUIsHandler;
    const Vec3 topLeft = Handler::ViewportTopLeft();
    const Vec3 bottomRight = Handler::ViewportBottomRight();
    const float v = Chance().Value();
    // Distance from the edge to the item's centre, scaled so that the item's rim and not its
    // centre meets the edge.
    const float h = _radius * Object().WorldScale().x;
    // One random value decides both bits by its digits: 0.5375 gives 537 and 53, both odd, so the
    // edge is Left.
    const bool a = int(v * 1000) % 2 == 1;
    const bool b = int(v * 100) % 2 == 1;
    Edges edge = b ? (a ? Left : Right) : (a ? Top : Bottom);
    if (edge == _lastContactEdge) {
        // Indexed by the edge's own value, hence the unused gaps. A repeated edge turns into a
        // neighbouring one: Left and Top swap, and so do Right and Bottom. The item therefore
        // never gets the same edge twice running.
        constexpr Edges instead[] = {None, Top, Left, None, Bottom, None, None, None, Right};
        edge = instead[edge];
    }
    _lastContactEdge = edge;
    const auto alongY = [&] { return Chance().Range(bottomRight.y + h, topLeft.y - h); };
    const auto alongX = [&] { return Chance().Range(topLeft.x + h, bottomRight.x - h); };
    switch (edge) {
        case Left: return {topLeft.x + h, alongY(), bottomRight.z};
        case Right: return {bottomRight.x - h, alongY(), bottomRight.z};
        case Top: return {alongX(), topLeft.y - h, bottomRight.z};
        default: return {alongX(), bottomRight.y + h, bottomRight.z};
    }
}

void Floating3DItemOverlayUI::OnInitialize() {
    Floating3DItemOverlayUiElement->Disable();
    // The overlay's object stays on while only its element is hidden.
    Object().SetActive(true);
    OverlayUI::Updated.Add(this, &Floating3DItemOverlayUI::OnUpdated);
}

void Floating3DItemOverlayUI::OnBeforeOpen(const std::any&) {
    Floating3DItemOverlayUiElement->Disable();
    // Back to the overlay's own place, so that each opening starts from there.
    Floating3DItemOverlayUiElement->Object().SetLocalPosition({});
}

}  // namespace UI::Overlays
