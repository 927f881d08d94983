/*
 * Drops a piece in stages: the runners' fall trigger goes live at once, the ground tweens down,
 * sinks further and is then switched off, and the navigation surface goes after a delay of its
 * own.
 */
#include "minigames/contest/hide_arena/GroundPiece.h"

namespace HideArena {

void GroundPiece::Fall() {
    if (_aiFallTrigger) _aiFallTrigger->SetActive(true);
    Ref<SceneObject> ground = _groundObject;
    Tween::MoveY(*_groundObject, _groundObject->Position().y - FallDepth, FallSeconds)
        .Ease(Ease::InQuart)
        .OnComplete([ground] {
            // Into the soft balls below, so that the hole reads as a hole.
            Tween::MoveY(*ground, ground->Position().y - Tuning::SinkDepth, Tuning::SinkSeconds)
                .Ease(Ease::InQuad)
                .OnComplete([ground] { ground->SetActive(false); });
        });
    // The delayed call holds its own Ref and tests it, since the surface may be gone by then.
    Ref<NavSurface> surface = _aiSurface;
    Tween::After(Object(), SurfaceSeconds, [surface] {
        if (surface) surface->Object().SetActive(false);
    });
}

void GroundPiece::GroundCollider_Activate(bool value) {
    if (_colliders) _colliders->SetActive(value);
}

void GroundPiece::FallIndicator_Activate() {
    if (_animator) _animator->SetTrigger(PieceMove::Beware);
}

}  // namespace HideArena
