#pragma once

#include "minigames/common/CrossDoll.h"

namespace DollShoot {

NAMED_ENUM(Direction, Left, Right)
/// The animator's float that speeds a doll's ride up or down a little.
NAMED_ENUM(DollFloat, Speed)
/// The moment at the end of her fall when she is put away.
NAMED_ENUM(DollCue, Gone)

struct DollSetup {
    Ref<CrossDoll> _doll;
    Ref<Collider> _collider;
    Ref<SceneObject> _barArea;  ///< The cart she rides, which faces her way.
    float _leftXLimit = 0;      ///< World x past which a doll riding left leaves.
    float _rightXLimit = 0;
    bool isBonusDuck = false;
};

/// A doll that rides the rail across the booth, falls when a bag hits her, and turns cross if she gets far unhit.
class DollBehaviour final : public ComponentWith<DollSetup> {
public:
    using ComponentWith::ComponentWith;

    Event<> OnGotMad;
    /// With whether she was a bonus doll; once each time she rides.
    Event<bool> DuckDown;

    /// She sets off from `position` at `speed` metres a second, facing her way.
    void SpawnDuck(Vec3 position, Direction direction, float speed);
    void HitDuck();
    void GetMad();
    void KillDuckWithAnimEvent();

    bool IsMoving() const { return _isMoving; }
    Direction GetDirection() const { return _direction; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnCue(const Cue& cue);

    Direction _direction = Direction::Left;
    float _speed = 0;
    bool _isMoving = false;
    bool _hit = false;
};

}  // namespace DollShoot
