#pragma once

#include "minigames/common/Game.h"

namespace RedLightGreenLight {

/// The doll's animator: she waits, counts with her back turned, and glares.
NAMED_ENUM(DollKey, Waiting, GreenLight, RedLight)

struct DollSetup {
    Ref<Animator> _animator;
};

/// The doll at the end of the track, who looks away and looks back by turns.
class RedLightGreenLightEbeBehaviour final : public ComponentWith<DollSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize() { GreenLight(false); }
    /// `checkTimer` is false for the first green light only.
    void GreenLight(bool checkTimer);
    void RedLight();
    void Dispose();

    Event<> Looking;
    /// One second before she looks.
    Event<> AboutToLook;
    Event<bool> NotLooking;

private:
    void Warn();

    Tween _phaseChange;
    Tween _warning;
};

using Doll = RedLightGreenLightEbeBehaviour;

}  // namespace RedLightGreenLight
