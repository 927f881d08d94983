#pragma once

#include "minigames/common/Touch.h"
#include "minigames/set2/kendama/Zones.h"

namespace KendamaTime {

struct BallQueueSetup {
    std::vector<Ref<KendamaTimeBallBehaviour>> BallBehaviours;  ///< In the order they are released.
    Ref<KendamaTimeSnapActivator> Deactivator;                  ///< The losing zone.
};

/// The balls waiting to be released, one a tap: the first caught wins, and every one lost loses.
class KendamaTimeBallQueueManager final : public ComponentWith<BallQueueSetup> {
public:
    using BallQueueSetup::BallBehaviours;
    using ComponentWith::ComponentWith;

    /// Once, with whether a ball was caught.
    Event<bool> Complete;
    /// At each ball let go, with how many wait still.
    Event<int> BallReleased;

    void Initialize(Touch& input);

    int Released() const { return _currentIndex; }
    int Lost() const { return _failedCount; }
    bool Finished() const { return _finished; }

private:
    void OnTouch(const PointerEvent&);
    void OnCatch();
    void FailedBall();
    void Dispose();

    Ref<Touch> _inputManager;
    int _currentIndex = 0;
    int _failedCount = 0;
    bool _finished = false;
    bool _readyForNextBall = false;
};

}  // namespace KendamaTime
