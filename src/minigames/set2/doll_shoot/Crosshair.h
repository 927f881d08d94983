#pragma once

#include "minigames/common/Game.h"

namespace DollShoot {

class DollCannonController;

struct CrosshairSetup {
    Ref<Model> _crossHair;                       ///< Whose colour says whether a doll is under it.
    Ref<SceneObject> _crosshairFollowTransform;  ///< Whose x and y it follows.
    Color _redCross;
    Color _greenCross;
};

/// The sight over the booth: it trails where the cannon points and throws by itself when it rests on a doll.
class IndicatorTargetController final : public ComponentWith<CrosshairSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(DollCannonController& cannon);
    void Stop() { _cannon = {}; }
    bool OnDoll() const { return _onDoll; }

private:
    void OnFrame() override;

    Ref<DollCannonController> _cannon;
    Vec3 _targetPosition;
    Vec3 refVelocity;
    bool _shooting = false;
    bool _onDoll = false;
    Task _shootingReset;
};

}  // namespace DollShoot
