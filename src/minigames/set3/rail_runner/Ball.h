#pragma once

#include "minigames/set3/rail_runner/Machine.h"

namespace RailRunner {

struct BallSetup {
    Ref<Body> _rigidbody;
    float _winTime = 0;  ///< Seconds in the finish that win.
};

/// The marble: it drops onto the track, says when it has fallen onto a catcher, and wins once it has stayed in the
/// finish long enough.
class RailRunnerBallBehaviour final : public ComponentWith<BallSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

    void Initialize(RailRunnerMachineBehaviour& machine);
    void Activate();
    void Reset();
    void Dispose();
    bool IsWinning() const { return _isWinning; }

    Event<> Respawn;
    Event<> OnWin;

private:
    void OnCollisionEnter(const Contact& contact) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Vec3 _initPos;
    bool _isWinning = false;
    Ref<RailRunnerMachineBehaviour> _machineBehaviour;
};

}  // namespace RailRunner
