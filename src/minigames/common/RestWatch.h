#pragma once

#include "engine/Engine.h"
#include "minigames/common/Resting.h"

struct RestWatchSetup {
    Ref<Body> _body;
    float _slowest = 0.15f;      ///< Metres a second: slower than this, the body is still.
    float _stillSeconds = 0.5f;  ///< Seconds it must stay still to have come to rest.
    float _longestSeconds = 8;   ///< Seconds after which a body still moving is taken to rest all the same.
};

/// Tells once when a body it watches has come to rest, as `Resting` judges it, a frame at a time: still for a while, or
/// watched for longer than a bound, so that something that rocks or rolls for ever still ends. A kinematic body is not
/// watched: something holds it.
class RestWatch final : public ComponentWith<RestWatchSetup> {
public:
    using ComponentWith::ComponentWith;

    /// From now on, afresh.
    void Watch();
    void Stop() { _rest.Stop(); }
    bool Watching() const { return _rest.Watching(); }

    Event<> CameToRest;

private:
    void OnFrame() override;

    Resting _rest;
};
