#pragma once

#include "minigames/common/Game.h"

namespace HideArena {

/// Puts its object on the ground under another each time it is switched on.
class StayUnder final : public Component {
public:
    explicit StayUnder(Ref<SceneObject> target) : _target(std::move(target)) {}

private:
    void OnEnable() override;

    Ref<SceneObject> _target;
};

/// Two beams from the doll's eyes to the gaze point.
class LaserBeams final : public Component {
public:
    LaserBeams(Ref<SceneObject> eyes, Ref<SceneObject> target, std::vector<Ref<Line>> beams)
        : _eyes(std::move(eyes)), _target(std::move(target)), _beams(std::move(beams)) {}

private:
    void OnAfterFrame() override;

    Ref<SceneObject> _eyes;
    Ref<SceneObject> _target;
    std::vector<Ref<Line>> _beams;
};

}  // namespace HideArena
