#pragma once

#include "minigames/common/Game.h"
#include "minigames/set2/pinata/Tuning.h"

namespace Pinata {

struct BarSetup {
    /// Stretched across from its left edge as the bar fills.
    Ref<SceneObject> _indicator;
    float _decreaseSpeed = 0;  ///< Growth of the fill a second.
    float _hitAmount = 0;      ///< Taken off by a tap.
    float _startFill = 0;
};

/// The pinata's bar, which grows back on its own while it runs and shrinks at each hit: emptied, the pinata bursts;
/// filled, it has won.
class PinataBarBehaviour final : public ComponentWith<BarSetup> {
public:
    using ComponentWith::ComponentWith;

    /// Once, with true when the bar is emptied and false when it is filled.
    Event<bool> OnBarCompleted;

    /// Whether the bar grows and is judged against its limits.
    bool IsBarUpdate = false;

    void BarHit();
    float Fill() const { return _fill; }

private:
    void OnCreate() override { SetFill(_startFill); }
    void OnFrame() override;
    void SetFill(float fill);

    float _fill = 0;
};

}  // namespace Pinata
