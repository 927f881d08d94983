#pragma once

#include "minigames/common/ThrownBody.h"
#include "minigames/set1/basket_shoot/Tuning.h"

namespace BasketShoot {

/// A ball: it waits on its stand for one swipe, flies, and is put away a while later.
using BasketballBehaviour = ThrownBody;
using BallPhysics = ThrowPhysics;

/// The moves of the figure by the hoop.
NAMED_ENUM(WorkerKey, First, Second)

/// Just under the rim: a ball that reaches it has gone in, and is pulled down through the net.
class DownScoreTrigger final : public Component, public ContactReceiver {
public:
    static inline const Vec3 PullThrough{0, -300, 0};

    Event<> OnScored;

private:
    void OnTriggerEnter(Collider& other) override;
};

struct UpScoreTriggerSetup {
    Ref<DownScoreTrigger> _down;
};

/// Just over the rim. It switches the lower trigger on only while something is inside it, so that only a ball that
/// comes down through the rim can reach that one. It keeps count, so that a ball leaving does not shut the way for
/// another that is still coming down.
class UpScoreTrigger final : public ComponentWith<UpScoreTriggerSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// A ball that is put away inside it sends no exit.
    void OnFrame() override;
    void Refresh();

    std::vector<Ref<Collider>> _inside;
};

struct HoopSetup {
    Ref<SceneObject> _pivot;  ///< What shakes when a ball hits the rim.
};

/// The rim: a ball that hits it shakes the hoop, and is felt.
class HoopTriggerBehaviour final : public ComponentWith<HoopSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

private:
    void OnCollisionEnter(const Contact& contact) override;
};

/// The backboard.
class PanyeTriggerBehaviour final : public Component, public ContactReceiver {
private:
    void OnCollisionEnter(const Contact& contact) override;
};

struct HoopWorkerSetup {
    Ref<Animator> _animator;  ///< With the triggers `WorkerKey::First` and `WorkerKey::Second`.
};

/// The figure beside the hoop, who answers a ball that hits it one way or the other.
class HoopWorkerBehaviour final : public ComponentWith<HoopWorkerSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

private:
    void OnCollisionEnter(const Contact& contact) override;
};

/// The ball behind a contact, or null.
BasketballBehaviour* BallOf(const Collider& collider);

}  // namespace BasketShoot
