#pragma once

#include "minigames/common/Touch.h"

struct TapMeterSetup {
    Ref<Touch> _touch;
    /// Moved up and down its parent as the meter fills and drains: its local height is the meter's level.
    Ref<SceneObject> _indicator;
    float _travel = 178;  ///< How far the level goes either side of the middle, in the indicator's units.
    float _drain = 110;   ///< How fast it sinks, in units a second.
    float _lift = 30;     ///< How far one tap lifts it.
};

/// A meter that each tap pumps up and that drains all the time, once the first tap has started it, until it stops.
/// A game's meter derives from it for what its level means.
class TapMeter : public ComponentWith<TapMeterSetup> {
public:
    using ComponentWith::ComponentWith;

    float Level() const { return _indicator->LocalPosition().y; }
    float Travel() const { return _travel; }
    bool Started() const { return _started; }
    /// Lifts the level by a tap's worth; the first starts the meter.
    void Pump();
    /// Taps and the drain act no more.
    void Stop();

    /// Once, at the first tap, before it lifts the level.
    Event<> FirstPump;

protected:
    /// A tap, before it pumps: a meter may answer it first.
    virtual void Tapped() { Pump(); }
    /// At the first tap, before `FirstPump`.
    virtual void Starting() {}
    /// Each frame while the meter runs, before it drains.
    virtual void Measure() {}

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPressed(const PointerEvent&) { Tapped(); }
    void SetLevel(float level);

    bool _started = false;
    bool _stopped = false;
};
