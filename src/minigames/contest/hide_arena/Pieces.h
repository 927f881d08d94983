#pragma once

#include "engine/navigation/NavSurface.h"
#include "minigames/common/CountdownTimer.h"

namespace HideArena {

class Doll;

struct GroundPieceSetup {
    int _duration = 5;  ///< Seconds that it stands once it is the current piece; at least 1.
    Ref<SceneObject> _groundObject;
    Vec3 _cameraOffset;
    std::vector<Ref<SceneObject>> _patrolPoints;
    Ref<SceneObject> _colliders;
    Ref<Animator> _animator;  ///< Shows the fall warning.
    Ref<NavSurface> _aiSurface;
    Ref<SceneObject> _aiFallTrigger;  ///< Drops the computer's runners where the piece was.
};

/// One piece of the floor, which warns and then drops.
class GroundPiece final : public ComponentWith<GroundPieceSetup> {
public:
    using ComponentWith::ComponentWith;

    static constexpr float FallDepth = 4;
    static constexpr float FallSeconds = 0.8f;
    static constexpr float SurfaceSeconds = 0.25f;  ///< Into the fall, the runners' ground goes.

    void Fall();
    void GroundCollider_Activate(bool value);
    void FallIndicator_Activate();

    int Duration() const { return _duration; }
    SceneObject& GroundObject() const { return *_groundObject; }
    Vec3 CameraOffset() const { return _cameraOffset; }
    const std::vector<Ref<SceneObject>>& PatrolPoints() const { return _patrolPoints; }
};

struct ArenaSetup {};

/// Counts each piece down and drops it, until the last piece's count ends.
class ArenaController final : public ComponentWith<ArenaSetup> {
public:
    using ComponentWith::ComponentWith;

    std::vector<Ref<GroundPiece>> GroundPieces;
    Ref<CountdownTimer> CountDownTimer;
    Ref<HideArena::Doll> Doll;
    Ref<SceneObject> CameraTransform;

    void FirstOrder();
    void NextOrder();
    void CountInvoke();
    void StopCount();

    GroundPiece& CurrentGroundPiece() const { return *GroundPieces.at(std::size_t(_currentOrder)); }
    int CurrentOrder() const { return _currentOrder; }
    int TimeCount() const { return _timeCount; }

private:
    bool IsLast(int order) const { return order >= int(GroundPieces.size()) - 1; }

    std::vector<Ref<GroundPiece>> _remainGroundPieces;
    int _currentOrder = 0;
    int _timeCount = 0;
    Task _count;
};

}  // namespace HideArena
