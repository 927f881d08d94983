#pragma once

#include "engine/navigation/NavSurface.h"
#include "minigames/common/Game.h"
#include "minigames/contest/hide_arena/Tuning.h"

namespace HideArena {

/// A piece's looks: it stands, and warns once it is the next to fall.
NAMED_ENUM(PieceMove, Standing, Beware)

struct GroundPieceSetup {
    int _duration = 0;  ///< Seconds that it stands once it is the current piece, from the level table; at least 1.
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

    static constexpr float FallDepth = Tuning::FallDepth;
    static constexpr float FallSeconds = Tuning::FallSeconds;
    static constexpr float SurfaceSeconds = Tuning::SurfaceSeconds;

    void Fall();
    void GroundCollider_Activate(bool value);
    void FallIndicator_Activate();

    int Duration() const { return _duration; }
    SceneObject& GroundObject() const { return *_groundObject; }
    Vec3 CameraOffset() const { return _cameraOffset; }
    const std::vector<Ref<SceneObject>>& PatrolPoints() const { return _patrolPoints; }
};

}  // namespace HideArena
