#pragma once

#include "minigames/common/HoldToFire.h"
#include "minigames/common/Pool.h"
#include "minigames/set2/doll_shoot/Crosshair.h"
#include "minigames/set2/doll_shoot/WaterBag.h"

namespace DollShoot {

NAMED_ENUM(CannonKey, Ready, Fire)

struct CannonSetup {
    Ref<SceneObject> _yObject;  ///< Pitched by drags up and down.
    Ref<SceneObject> _xObject;  ///< Turned by drags across.
    Ref<IndicatorTargetController> _crosshair;
    Ref<SceneObject> _bagSpawnPoint;
    Ref<Animator> _cannonAnimator;
    Ref<Emitter> _fireParticle;
    std::vector<Ref<WaterBagBehaviour>> _waterBags;
};

/// The bean-bag cannon: a drag from where the finger came down turns and tips it, and letting go throws a bag at
/// the crosshair.
class DollCannonController final : public ComponentWith<CannonSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(HoldToFire& trigger);
    /// Throws a bag toward the point, unless the cannon is cooling down or disabled; whether it threw.
    bool FireBall(Vec3 destination);
    /// Fire disabled, aiming stopped and the touch let go.
    void Disable();

    Vec2 AimAngles() const { return {_targetValueXObject, _targetValueYObject}; }

private:
    void OnFrame() override;
    void OnClick(const PointerEvent&);
    void OnDrag(Vec2);
    void OnRelease(float);

    Ref<HoldToFire> _trigger;
    Pool<WaterBagBehaviour> _waterBagsList;
    Vec2 _lastClickEuler;  ///< Turn and tip at the last release.
    float _targetValueXObject = 0;
    float _targetValueYObject = 0;
    bool _isMoving = false;
    bool _fireEnable = false;
    Task fireEnablerTween;
};

}  // namespace DollShoot
