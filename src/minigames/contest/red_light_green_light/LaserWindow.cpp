/*
 * Waits out the aim, then draws a beam to where the target is at that moment, and removes it after
 * BeamSeconds.
 */
#include "minigames/contest/red_light_green_light/LaserWindow.h"

#include "minigames/contest/red_light_green_light/Tuning.h"

namespace RedLightGreenLight {

Routine LaserWindow::Shoot(Ref<SceneObject> target) {
    co_await Seconds(Tuning::AimSeconds);
    Line& beam = Object().Instantiate(_prefab);
    beam.points = {Object().Position(), target->Position() + Axis::Up * Tuning::AimHeight};
    co_await Seconds(Tuning::BeamSeconds);
    beam.Remove();
}

}  // namespace RedLightGreenLight
