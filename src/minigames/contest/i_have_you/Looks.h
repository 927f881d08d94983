#pragma once

#include "minigames/contest/i_have_you/Dolls.h"

namespace IHaveYou {

/// Points the rays from the doll's eyes at whoever she was watching when they came on.
class RayBeams final : public Component {
public:
    RayBeams(Ref<SceneObject> eyes, Ref<Doll> doll, std::vector<Ref<Line>> beams)
        : _eyes(std::move(eyes)), _doll(std::move(doll)), _beams(std::move(beams)) {}

private:
    void OnEnable() override;
    void OnAfterFrame() override;

    Ref<SceneObject> _eyes;
    Ref<Doll> _doll;
    std::vector<Ref<Line>> _beams;
    Vec3 _aim;
};

/// Makes a hand-over felt: the new holder jumps and the doll arrives in a burst of stars.
class HandOverLook final : public Component {
public:
    HandOverLook(Ref<SceneObject> peg, Ref<SceneObject> seat) : _peg(std::move(peg)), _seat(std::move(seat)) {}

    void Received();

private:
    Ref<SceneObject> _peg;
    Ref<SceneObject> _seat;
};

}  // namespace IHaveYou
