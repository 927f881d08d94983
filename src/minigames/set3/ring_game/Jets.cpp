/*
 * Cuts off the last press's buzz before starting a new one, so that quick presses each buzz
 * afresh, then raises ButtonPressed.
 */
#include "minigames/set3/ring_game/Jets.h"

#include "minigames/set3/ring_game/Tuning.h"

namespace Rings {

void ButtonsBehaviour::Pressed(PushButton&) {
    VibrationManager::StopContinuousHaptic();
    VibrationManager::ContinuousHaptic(Tuning::ButtonBuzzIntensity, Tuning::ButtonBuzzSharpness,
                                       Tuning::ButtonBuzzSeconds);
    ButtonPressed();
}

}  // namespace Rings
