#include "minigames/common/RestWatch.h"

void RestWatch::Watch() {
    _watching = true;
    _watched = 0;
    _still = 0;
}

void RestWatch::OnFrame() {
    if (!_watching || !_body || _body->kinematic) return;
    const float step = Time::Delta();
    _watched += step;
    _still = Length(_body->Velocity()) < _slowest ? _still + step : 0;
    if (_still < _stillSeconds && _watched < _longestSeconds) return;
    _watching = false;
    CameToRest();
}
