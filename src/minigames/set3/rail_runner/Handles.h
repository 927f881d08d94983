#pragma once

#include "minigames/common/Touch.h"
#include "minigames/set3/rail_runner/Machine.h"

namespace RailRunner {

/// The game's touch relay: the followed finger's press, drags and release.
using RailRunnerInputManager = Touch;

struct BarSetup {
    Ref<UiRect> _rightHandle;
    Ref<UiRect> _leftHandle;
    Ref<RailRunnerInputManager> _inputManager;
    float _speed = 0;      ///< Handle units per pixel of drag.
    float _resetTime = 0;  ///< Seconds to come back level.
};

/// The two handles at the screen's sides: a finger on either half drags that half's handle with it and the other
/// against it, and the right handle's height tilts the track.
class RailRunnerBarManager final : public ComponentWith<BarSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(RailRunnerMachineBehaviour& machine);
    void Dispose();
    void OnDrag(const PointerEvent& data);
    /// Brings the handles and the track back level, with the handles off until it is over; ignored while a reset
    /// is already under way.
    void Reset();
    /// In handle units, from -40 to 40.
    float RightHandle() const { return _rightPos.y; }
    float LeftHandle() const { return _leftPos.y; }

    bool IsEnabled = false;
    Event<> Resetted;

private:
    void Show();
    void Tilt(float degrees);

    Vec3 _rightPos;
    Vec3 _leftPos;
    Ref<RailRunnerMachineBehaviour> _railRunnerMachine;
};

}  // namespace RailRunner
