#pragma once

#include "minigames/common/CrossDoll.h"

namespace WhacAMole {

NAMED_ENUM(Status, Hidden, ShowedUp, GotMad, GotHit)

struct DollSetup {
    Ref<CrossDoll> _doll;
    Ref<SceneObject> HammerPos;  ///< Where the mallet lands on her.
};

/// A doll in her hole: she rises when told, can be hit a moment into her rise, and turns cross if left standing.
class WhacAMoleDollBehaviour final : public ComponentWith<DollSetup>, public PointerReceiver {
public:
    using ComponentWith::ComponentWith;

    /// With the place the mallet should land.
    Event<SceneObject&> OnGotHit;
    Event<> OnGotMad;

    void SetStatus(Status status);
    void Initialize() { SetStatus(Status::Hidden); }
    /// Down for good: the round is over.
    void Deactivate();
    /// Her clip's cross moment.
    void GettingMad();

    Status GetStatus() const { return _status; }
    CrossDoll& Doll() const { return *_doll; }

private:
    void OnCreate() override { _doll->GotCross.Add(this, &WhacAMoleDollBehaviour::GettingMad); }
    void OnPointerDown(const PointerEvent&) override;

    Status _status = Status::Hidden;
    Task _hittable;
};

}  // namespace WhacAMole
