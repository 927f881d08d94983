/*
 * The indicator's local height is the only store of the level, so taps and the drain both pass
 * through one clamp. Frames before the first pump or after the stop leave it alone.
 */
#include "minigames/common/TapMeter.h"

void TapMeter::OnFirstFrame() { _touch->Pressed.Add(this, &TapMeter::OnPressed); }

void TapMeter::Pump() {
    if (!_started) {
        Starting();
        FirstPump();
        _started = true;
    }
    SetLevel(Level() + _lift);
}

void TapMeter::Stop() {
    _stopped = true;
    _touch->Pressed.Remove(this, &TapMeter::OnPressed);
}

void TapMeter::SetLevel(float level) {
    Vec3 position = _indicator->LocalPosition();
    position.y = std::clamp(level, -_travel, _travel);
    _indicator->SetLocalPosition(position);
}

void TapMeter::OnFrame() {
    if (!_started || _stopped) return;
    Measure();
    SetLevel(Level() - _drain * Time::Delta());
}
