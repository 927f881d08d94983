#pragma once

#include "engine/Engine.h"

struct RestWatchSetup {
    Ref<Body> _body;
    float _slowest = 0.15f;      ///< Metres a second: slower than this, the body is still.
    float _stillSeconds = 0.5f;  ///< Seconds it must stay still to have come to rest.
    float _longestSeconds = 8;   ///< Seconds after which a body still moving is taken to rest all the same.
};

/// Tells once when a body it watches has come to rest: still for a while, or watched for longer than a bound, so
/// that something that rocks or rolls for ever still ends. A kinematic body is not watched: something holds it.
class RestWatch final : public ComponentWith<RestWatchSetup> {
public:
    using ComponentWith::ComponentWith;

    /// From now on, afresh.
    void Watch();
    void Stop() { _watching = false; }
    bool Watching() const { return _watching; }

    Event<> CameToRest;

private:
    void OnFrame() override;

    bool _watching = false;
    float _watched = 0;
    float _still = 0;
};
