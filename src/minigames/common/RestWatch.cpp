/*
 * Feeds a dynamic body's speed to `Resting` frame by frame; time spent kinematic counts towards
 * neither limit.
 */
#include "minigames/common/RestWatch.h"

void RestWatch::Watch() {
    _rest = Resting{{.speed = _slowest, .seconds = _longestSeconds, .stillFor = _stillSeconds}};
    _rest.Watch();
}

void RestWatch::OnFrame() {
    if (!_rest.Watching() || !_body || _body->kinematic) return;
    if (_rest.Step(Length(_body->Velocity()), Time::Delta()) != Resting::Rest::Moving) CameToRest();
}
