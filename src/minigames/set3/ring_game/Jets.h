#pragma once

#include "minigames/common/PushButton.h"

namespace Rings {

struct BlowZoneSetup {
    Ref<Emitter> _particle;  ///< The burst of bubbles.
};

/// A jet's nozzle in the tank's floor: where its push comes from, and the bubbles it blows.
class BlowZoneBehaviour final : public ComponentWith<BlowZoneSetup> {
public:
    using ComponentWith::ComponentWith;

    void InitZone() {}
    void Blow() { _particle->Play(); }
};

struct ButtonsSetup {
    Ref<PushButton> _button;
};

/// A jet's button: each press (not a hold) fires the jet once, with a short continuous buzz in the hand.
class ButtonsBehaviour final : public ComponentWith<ButtonsSetup> {
public:
    using ComponentWith::ComponentWith;

    Event<> ButtonPressed;

private:
    void OnCreate() override { _button->Pushed.Add(this, &ButtonsBehaviour::Pressed); }
    void Pressed(PushButton&);
};

}  // namespace Rings
