/*
 * Puts the strike's warning on the ground when it is switched on, and redraws the laser lines from
 * eyes to target after each frame.
 */
#include "minigames/contest/hide_arena/Looks.h"

namespace HideArena {

void StayUnder::OnEnable() {
    if (_target) Object().SetPosition(Flat(_target->Position()) + Vec3{0, 0.06f, 0});
}

void LaserBeams::OnAfterFrame() {
    for (std::size_t i = 0; i < _beams.size(); ++i) {
        const float side = i == 0 ? -0.25f : 0.25f;
        _beams[i]->points = {_eyes->ToWorld({side, 0, 0}), _target->Position() + Vec3{side * 0.6f, 0.1f, 0}};
    }
}

}  // namespace HideArena
