/*
 * Moves a target band about a bar at random and tests the indicator's level against it. A routine
 * begun in Starting makes the arrows jump, then waits, without end. Measure reads the arrows where
 * they stand, even mid-tween, so the hit state and colour follow the band on screen.
 */
#include "minigames/set3/tug_of_war/StrengthBar.h"

#include "art/Palette.h"

namespace TugOfWar {
namespace {

float YOf(const SceneObject& arrow) { return arrow.LocalPosition().y; }

}  // namespace

float BandStep(Dice& dice) {
    return float((Tuning::BandStepsFrom + dice.Below(Tuning::BandStepsBelow - Tuning::BandStepsFrom)) *
                 Tuning::BandStepUnit);
}

float BandWait(Dice& dice) {
    return float(Tuning::BandWaitFrom + dice.Below(Tuning::BandWaitBelow - Tuning::BandWaitFrom)) +
           Tuning::BandWaitExtra;
}

void Arrows::ChangePositionRandom(float gap) {
    const float height = YOf(*Up) - YOf(*Down);
    const float step = BandStep(Chance()) * _reverse;
    // Only the lower arrow takes this, so a positive value narrows the band: from 100 high, a
    // fifth jump leaves 60 if no limit cuts in.
    const float extra = _counter % 5 == 0 ? Tuning::BandResize : _counter % 6 == 0 ? -Tuning::BandResize : gap;
    const float up = std::clamp(YOf(*Up) + step, height + MinLimit, MaxLimit);
    const float down =
        std::min(std::clamp(YOf(*Down) + step + extra, MinLimit, MaxLimit - height), up - Tuning::BandMinHeight);
    Tween::MoveLocalY(*Up, up, Tuning::BandSeconds).Ease(Ease::OutQuint);
    Tween::MoveLocalY(*Down, down, Tuning::BandSeconds).Ease(Ease::OutQuint);
    _reverse = -_reverse;
    ++_counter;
}

void StrengthBarBehaviour::Tapped() {
    VibrationManager::TransientVibration(Tuning::TapBuzz, 1);
    Pump();
}

void StrengthBarBehaviour::Starting() { _jumps = Start(JumpBand()); }

Routine StrengthBarBehaviour::JumpBand() {
    for (;;) {
        _arrows.ChangePositionRandom(GapValue);
        // The shortest wait, 3 seconds, outlasts the 0.75-second tween, so the next jump measures
        // a settled height.
        co_await Seconds(BandWait(Chance()));
    }
}

void StrengthBarBehaviour::Measure() {
    const float y = Level();
    _onIndicating = y <= YOf(*_arrows.Up) && y >= YOf(*_arrows.Down);
    _indicatorImage->color = _onIndicating ? Palette::Green : Palette::Red;
}

void StrengthBarBehaviour::Dispose() {
    Stop();
    Tween::Scale(Object(), 0, Tuning::DisposeSeconds).Ease(Ease::InBack);
}

}  // namespace TugOfWar
