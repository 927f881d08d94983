#pragma once

#include "minigames/common/HoldToFire.h"
#include "minigames/set1/bullseye/Balloon.h"

namespace Bullseye {

/// The nozzle and its jet, and the object that the looks where the jet lands are timed on.
struct GunLaser {
    Ref<SceneObject> laserStartPoint;
    Ref<Emitter> _waterParticles;
    Ref<SceneObject> _gunObject;

    void StartGun() { _waterParticles->Play(); }
    void StopGun();
    /// A look along the jet a moment from now; `onTarget` is called if it meets the target first.
    void LaserRayUpdate(const Action& onTarget);
};

struct GunSetup {
    GunLaser _gunLaser;
    Ref<BullseyeBalloonController> _balloon;
    Ref<SceneObject> _gunLookTarget;  ///< The aim point.
    float _targetMinClamp = 0;        ///< Metres across, that the aim point may not pass.
    float _targetMaxClamp = 0;
    bool _shouldVibrate = true;
};

/// The water gun on its swivel: held down, it sprays at the aim point, which a drag across moves; while the jet is on
/// the target, the balloon grows.
class BullseyeGunBehaviour final : public ComponentWith<GunSetup> {
public:
    using ComponentWith::ComponentWith;

    /// The balloon has burst.
    Event<> OnPlayerBlewUp;

    void SubscribeEvents(HoldToFire& input);
    void UnSubscribeEvents();
    void Dispose();

    bool IsSpraying() const { return _shouldGunLook; }
    float AimX() const { return _gunLookTarget->Position().x; }

private:
    void OnPhysicsStep() override;
    void OnSelect(const PointerEvent&);
    void OnRelease(float);
    void MoveGunTarget(Vec2 travel);
    void InflateBalloon();
    void InflateVibration();

    Ref<HoldToFire> _inputManager;
    bool _shouldGunLook = false;
    Task _vibrationReset;
};

}  // namespace Bullseye
