/*
 * Turns presses and drags on a wheel into whole steps and eases the drum round to them. A press
 * notes where the finger is, a drag or a release asks `RotateWheel` for steps, and a tween feeds
 * angles to `Show` until `Turned` fires. The steps are kept as degrees still to go, so a new turn
 * can take over from one that is still running.
 */
#include "minigames/set3/unlock_suitcase/Wheel.h"

#include "minigames/set3/unlock_suitcase/Tuning.h"

namespace UnlockSuitcase {

using namespace Tuning;

void UnlockSuitcaseWheel::OnCreate() {
    PlayerInputBase::OnCreate();
    _buttons = _drum->FindAllInChildren<UnlockSuitcaseButton>(Search::All);
}

void UnlockSuitcaseWheel::Initialize() { _initialized = true; }

void UnlockSuitcaseWheel::OnObjectSelected(const PointerEvent& event) {
    if (!_initialized) return;
    Selected();
    _dragged = false;
    _startY = event.position.y;
}

void UnlockSuitcaseWheel::OnObjectDragged(const PointerEvent& event) {
    if (!_initialized) return;
    const float travel = event.position.y - _startY;
    // Shorter travel is left to build up. Once it passes the step, 250 pixels make two steps, and
    // counting starts again from the finger's present place.
    if (std::abs(travel) < DragStepPixels) return;
    _dragged = true;
    RotateWheel(int(travel) / int(DragStepPixels));
    _startY = event.position.y;
}

void UnlockSuitcaseWheel::OnObjectReleased(const PointerEvent&) {
    // A press that already turned the wheel by dragging must not count as a tap too.
    if (_initialized && !_dragged) RotateWheel(-1);
}

void UnlockSuitcaseWheel::RotateWheel(int turnCount) {
    if (turnCount == 0) return;
    _rotateTween.Cancel();
    const UnlockSuitcaseButton* shown = &CurrentShape();
    const auto current = std::ranges::find_if(_buttons, [shown](const auto& button) { return button.Get() == shown; });
    _lastVibrated = int(current - _buttons.begin());
    // What is left of a cancelled turn is still in here. With 40-degree steps, a tap at 30 degrees
    // finds 10 left and makes it 50, so the wheel goes on to 80, a whole number of steps.
    additionalX -= std::nearbyint(Angle() * float(turnCount));
    lastValue = _value;
    const float from = _value;
    _rotateTween = Tween::Value(Object(), Vec3{from, 0, 0}, Vec3{from + additionalX, 0, 0}, TurnSeconds,
                                [this](Vec3 value) {
                                    additionalX -= value.x - lastValue;
                                    lastValue = value.x;
                                    Show(value.x);
                                    if (value.x / Angle() >= float(_lastVibrated)) {
                                        VibrationManager::Vibrate();
                                        ++_lastVibrated;
                                    }
                                })
                       .Ease(Ease::OutExpo)
                       .OnComplete([this] {
                           VibrationManager::Vibrate();
                           Turned();
                       });
}

void UnlockSuitcaseWheel::Show(float angle) {
    _value = angle;
    // A positive angle brings the symbols above the front down to it: a tap pulls the wheel's face down, a drag up
    // pushes it up.
    _drum->SetLocalRotation(FromEuler({-angle, 0, 0}));
}

// Measured in the world at the moment of the call, so the answer can change during a turn; it is
// settled once `Turned` has fired. There must be at least one symbol.
UnlockSuitcaseButton& UnlockSuitcaseWheel::CurrentShape() const {
    const Vec3 eye = _camera->Object().Position();
    return *Extensions::Min(_buttons, [eye](const Ref<UnlockSuitcaseButton>& button) {
        return Distance(button->Object().Position(), eye);
    });
}

}  // namespace UnlockSuitcase
