/*
 * Moves the hopper with chained tweens and tells the level how each move ended. An ordinary hop
 * raises OnMoveEnd on landing, the last hop wins the level after a turn to face back, and a fall
 * loses it when the animator's cue arrives.
 */
#include "minigames/set2/hop_scotch/Character.h"

#include "art/PegMoves.h"
#include "minigames/set2/hop_scotch/Level.h"

namespace HopScotch {

void HopScotchCharacter::Init() { _detector->AnimEventOccured.Add(this, &HopScotchCharacter::Falled); }

void HopScotchCharacter::DeInit() {
    _detector->AnimEventOccured.Remove(this, &HopScotchCharacter::Falled);
    Tween::CancelAll(Object());
}

Tween HopScotchCharacter::HopTo(Vec3 position) {
    _animator->SetTrigger(Art::PegKey::Hop);
    const Vec3 toward = position - Object().Position();
    // A step of no length has no direction to face, so the hopper keeps its present one.
    const Vec3 facing = glm::dot(toward, toward) > 1e-8f ? ToEuler(Facing(toward)) : Object().Euler();
    return Tween::Rotate(Object(), facing, _rotateTime).Then(Tween::Move(Object(), position, _moveTime));
}

void HopScotchCharacter::MoveToTarget(Vec3 position) {
    HopTo(position).OnComplete([this] {
        _animator->SetTrigger(Art::PegKey::Land);
        OnMoveEnd();
        Tween::Rotate(Object(), {0, 0, 0}, _rotateTime);
    });
}

void HopScotchCharacter::MoveOnEndPoint(Vec3 position, HopScotchLevel& level) {
    Ref<HopScotchLevel> ending{level};
    HopTo(position).OnComplete([this, ending] {
        _animator->SetTrigger(Art::PegKey::Land);
        Tween::Rotate(Object(), {0, 180, 0}, _rotateTime).OnComplete([ending] {
            // The level is tested here because the hop and the turn take time and it may be gone
            // by then.
            if (ending) ending->FinishGame(true);
        });
    });
}

void HopScotchCharacter::CharFall(Vec3 /*position*/, HopScotchLevel& level) {
    _level = level;
    _animator->SetTrigger(Art::PegKey::FallThrough);
}

void HopScotchCharacter::Falled(const std::string& cue) {
    // Only the end of a fall that has begun ends the level: no other cue of the hopper's moves does.
    if (cue != Art::PegMoves::FellThroughCue || !_level) return;
    // Clearing `_level` first makes a repeated cue find nothing to end.
    Ref<HopScotchLevel> level = std::exchange(_level, {});
    level->FinishGame(false);
}

}  // namespace HopScotch
