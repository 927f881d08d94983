#pragma once

#include "minigames/common/Game.h"

namespace CanKnockdown {

struct CanSetup {
    Ref<Body> _body;
};

/// A tin on the stand. It is down once it first meets what fallen cans land on, or drops well under the stand, and
/// says so once.
class CanKnockdown_Can final : public ComponentWith<CanSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

    /// Whether it still stands, or lies on the stand, and moves.
    bool CheckIfMovin() const;

    bool isCanDown = false;
    /// Once, when it is down.
    Event<> CanDown;

private:
    void OnCollisionEnter(const Contact& contact) override;
    void OnPhysicsStep() override;
    void Down();
};

}  // namespace CanKnockdown
