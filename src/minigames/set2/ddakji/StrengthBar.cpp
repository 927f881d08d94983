/*
 * Maps the aim's value to one height between 1 and AimBarGrowth, and eases both halves of the bar
 * to it together.
 */
#include "minigames/set2/ddakji/StrengthBar.h"

#include "minigames/set2/ddakji/Tuning.h"

namespace Ddakji {

using namespace Tuning;

void StrengthBar::UpdateStrengthBar(float value) {
    _upTween.Cancel();
    _downTween.Cancel();
    const Factors size{1, Lerp(1.0f, AimBarGrowth, Clamp01(value / AimTarget)), 1};
    _upTween = Tween::Scale(*_up, size, BarTweenSeconds);
    _downTween = Tween::Scale(*_down, size, BarTweenSeconds);
}

}  // namespace Ddakji
