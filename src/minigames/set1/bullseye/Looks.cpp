/*
 * Places a splash where the nozzle's ray lands, at most one per SplashGap, while the gun sprays.
 */
#include "minigames/set1/bullseye/Looks.h"

#include "art/Effects.h"
#include "minigames/set1/bullseye/Tuning.h"

namespace Bullseye {

void JetSplash::OnFrame() {
    _sinceSplash += Time::Delta();
    if (!_gun->IsSpraying() || _sinceSplash < Tuning::SplashGap) return;
    const auto hit = Physics::Raycast({_nozzle->Position(), _nozzle->Forward()}, Tuning::RayLength, LayerMask::All(),
                                      Triggers::Ignore);
    if (!hit) return;
    // The clock restarts only on a hit, so a ray that meets nothing is tried again next frame.
    _sinceSplash = 0;
    Art::PlayEffect(*_owner, Art::Effect::Splash, hit->point, 0.08f);
}

}  // namespace Bullseye
