#pragma once

#include "minigames/set2/kendama/Ball.h"

namespace KendamaTime {

/// The cup's one state: it slides and bobs for as long as the level lasts.
NAMED_ENUM(CupKey, Moving)

/// The ball of a collider that came in, if it is one.
KendamaTimeBallBehaviour* BallOf(const Collider& collider);

struct SnapActivatorSetup {
    /// The losing zone, which disarms and loses the balls; otherwise an arming zone.
    bool IsDeactivator = false;
};

/// A zone that arms the balls that pass through it, or, as the losing zone, counts them lost, each once.
class KendamaTimeSnapActivator final : public ComponentWith<SnapActivatorSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;
    using SnapActivatorSetup::IsDeactivator;

    /// A ball is newly lost here.
    Event<> OnDeactivated;
    /// For the looks: a ball is newly armed here.
    Event<> Armed;

    void OnTriggerEnter(Collider& other) override;
};

struct KendamaSetup {
    Ref<Engine::Animator> Animator;            ///< The cup's moves.
    Ref<SceneObject> BallCorrectPosTransform;  ///< Where a caught ball rests.
};

/// The cup's mouth: an armed ball that comes in snaps into it, and the cup stops where it is. It holds one.
class KendamaBehaviour final : public ComponentWith<KendamaSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

    bool Caught() const { return _caught; }

    void OnTriggerEnter(Collider& other) override;

private:
    bool _caught = false;
};

}  // namespace KendamaTime
