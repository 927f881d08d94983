#pragma once

#include "minigames/common/Touch.h"

namespace ClosestMarble {

struct InputSetup {
    Ref<Touch> _touch;
    float _fingerToPowerMultiplier{};  ///< Power for a drag up the screen's whole height.
    float _minPower = 0;               ///< A release under this throws nothing.
    float _maxPower{};
};

/// Turns a drag up the screen into a throw's power: the higher the finger goes from where it came down, the harder,
/// up to the most. A release with too little power throws nothing; a later release without a drag throws the last
/// power again.
class ClosestMarble_InputManager final : public ComponentWith<InputSetup> {
public:
    using ComponentWith::ComponentWith;

    /// With the power of the throw.
    Event<float> InputReleased;

    float currentPower = 0;

private:
    void OnCreate() override;
    void OnPressed(const PointerEvent& event);
    void OnDragged(const PointerEvent& event);
    void OnReleased(const PointerEvent& event);

    Vec3 firstVec;
};

}  // namespace ClosestMarble
