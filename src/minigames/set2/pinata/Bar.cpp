/*
 * Moves the fill up every frame and down at each hit, then reports which end it reached.
 */
#include "minigames/set2/pinata/Bar.h"

namespace Pinata {

using namespace Tuning;

void PinataBarBehaviour::SetFill(float fill) {
    _fill = std::clamp(fill, BarMinClamp, BarMaxClamp);
    // Fill can go down to -0.1, so the floor keeps the scale from turning zero or negative.
    _indicator->SetLocalScale({std::max(_fill / BarMaxClamp, 1e-3f), 1, 1});
}

void PinataBarBehaviour::BarHit() { SetFill(Fill() - _hitAmount); }

void PinataBarBehaviour::OnFrame() {
    if (!IsBarUpdate) return;
    // A tap's shrink is judged here, after this frame's growth.
    SetFill(Fill() + _decreaseSpeed * Time::Delta());
    std::optional<bool> result;
    if (Fill() <= BarMinClamp + 1)
        result = true;
    else if (Fill() >= BarMaxClamp - 1)
        result = false;
    if (!result) return;
    IsBarUpdate = false;
    OnBarCompleted(*result);
}

}  // namespace Pinata
