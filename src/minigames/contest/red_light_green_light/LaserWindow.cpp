#include "minigames/contest/red_light_green_light/LaserWindow.h"

namespace RedLightGreenLight {
namespace {

constexpr float BeamSeconds = 0.75f;
constexpr float AimHeight = 3;

}  // namespace

void LaserWindow::SendLaser(SceneObject& target) {
    Tween::After(Object(), AimSeconds, [this, target = Ref<SceneObject>{target}] {
        Line& beam = Object().Instantiate(_prefab);
        beam.points = {Object().Position(), target->Position() + Axis::Up * AimHeight};
        Tween::After(beam.Object(), BeamSeconds, [&beam] { beam.Remove(); });
    });
}

}  // namespace RedLightGreenLight
