/*
 * Aims the doll's rays once, when they come on, and plays the hand-over effects.
 */
#include "minigames/contest/i_have_you/Looks.h"

#include "art/Effects.h"
#include "art/Parts.h"

namespace IHaveYou {

void RayBeams::OnEnable() {
    if (SceneObject* target = _doll->LookTarget()) _aim = target->Position() + Vec3{0, 1, 0};
}

void RayBeams::OnAfterFrame() {
    for (std::size_t i = 0; i < _beams.size(); ++i) {
        // Starts lie 0.25 to either side and ends 0.25 * 0.4 = 0.1, so the beams narrow toward the
        // target.
        const float side = i == 0 ? -0.25f : 0.25f;
        _beams[i]->points = {_eyes->ToWorld({side, 0, 0}), _aim + Vec3{side * 0.4f, 0, 0}};
    }
}

void HandOverLook::Received() {
    Art::Squash(*_peg, 0.3f);
    Art::PlayEffect(Object(), Art::Effect::Sparks, _seat->Position(), 1.2f);
}

}  // namespace IHaveYou
