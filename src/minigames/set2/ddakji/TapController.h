#pragma once

#include "engine/Engine.h"

namespace Ddakji {

/// The tap hint's moves: it comes up and keeps tapping, and goes.
NAMED_ENUM(TapKey, Hidden, Open, End)

struct TapControllerSetup {
    Ref<Animator> _selfAnimator;
};

/// The hint that says to tap fast, from the aim until the throw.
class TapController final : public ComponentWith<TapControllerSetup> {
public:
    using ComponentWith::ComponentWith;

    /// Shows it, once.
    void Activate();
    void PlayTapAnim();
    void Deactivate();
    /// Sends it off only where it is not shown.
    void ForceDeactivate();

    bool IsActivated() const { return _isActivated; }

private:
    bool _isActivated = false;
};

}  // namespace Ddakji
