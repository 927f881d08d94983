#pragma once

#include "minigames/common/Game.h"

namespace DollShoot {

/// The ribbon that drops in when a doll turns cross.
NAMED_ENUM(WarningKey, Drop)

struct UIHandlerSetup {
    Ref<Panel> _filledImage;
    Ref<Label> _duckLeftText;
    Ref<Animator> _animator;  ///< The warning, switched on at a loss.
};

/// The count of hits toward the target, as a bar and "3/10".
class DollShootUIHandler final : public ComponentWith<UIHandlerSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(int max);
    void ADuckHit(int current);
    void ActivateWarningAnimation();

private:
    void ShowCount();

    float _currentHitDuck = 0;
    float _levelMaxDuckNumber = 0;
    Tween _fill;
};

}  // namespace DollShoot
