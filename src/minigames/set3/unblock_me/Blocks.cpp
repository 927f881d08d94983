/*
 * Turns a drag on a block into one slide, and runs the toy out once its way is clear. A drag casts
 * a ray from the block's position, the point it hits gives the resting place, and a tween takes
 * the block there. As each slide ends, the level is told, then asked whether the toy's own ray
 * meets the door. Initialize must come before any touch, since the handlers use _currentLevel
 * unchecked.
 */
#include "minigames/set3/unblock_me/Blocks.h"

#include "art/Peg.h"
#include "minigames/set3/unblock_me/Level.h"
#include "minigames/set3/unblock_me/Tuning.h"

namespace UnblockMe {

void RescueBlockController::Initialize(UnblockMeLevel& level) {
    _currentLevel = level;
    _canMove = true;
}

float RescueBlockController::Length() const { return _collider->volume.size.z; }

void RescueBlockController::OnObjectSelected(const PointerEvent&) {
    if (_currentLevel->GameFinished())
        _currentLevel->FinishEarly();
    else
        _currentLevel->FirstInput();
}

void RescueBlockController::OnObjectDragged(const PointerEvent& data) {
    if (_isPlayer || _currentLevel->GameFinished() || !_canMove) return;
    // Set even when the drag proves too short to slide, so a block that was dragged never bobs
    // again.
    _alreadyMoved = true;
    StopMoveItAnim();
    const float least = Screen::Width * _minimumDragShare;
    const float along = _orientation == BlockOrientation::Horizontal ? data.delta.x : data.delta.y;
    if (std::abs(along) <= least) return;
    _directionFactor = along < 0 ? -1 : 1;
    SendRay(_orientation == BlockOrientation::Horizontal ? Axis::Right : Axis::Forward);
}

void RescueBlockController::SendRay(Vec3 direction) {
    // One block slides at a time: two at once could each take the same free cells.
    if (!_currentLevel->MaySlide(*this)) return;
    const auto hit = Physics::Raycast({Object().Position(), direction * float(_directionFactor)}, _rayLength);
    if (!hit || !hit->collider) return;
    // The door's collider passes neither test, so a block whose ray goes out through the gap stays
    // where it is.
    const std::string& tag = hit->collider->Object().Tag();
    if (tag != "Block" && tag != "Wall") return;
    CalculateTargetPosition(*hit);
    MoveToPosition(_smoothDampTime);
}

void RescueBlockController::CalculateTargetPosition(const RayHit& hit) {
    _targetMovementPosition = Object().Position();
    float face = hit.point[_orientation == BlockOrientation::Horizontal ? 0 : 2];
    // With cells of 1 and a first edge at -3, a face hit at 0.98 becomes -3 + round(3.98) = 1; a
    // block 2 long sliding right then has its middle at 0.
    if (_cell > 0) face = _firstEdge + std::round((face - _firstEdge) / _cell) * _cell;
    const float along = face + Length() * (_directionFactor == 1 ? -0.5f : 0.5f);
    _targetMovementPosition[_orientation == BlockOrientation::Horizontal ? 0 : 2] = along;
}

void RescueBlockController::MoveToPosition(float time, Action onComplete) {
    if (time == -1) time = _smoothDampTime;
    _canMove = false;
    VibrationManager::Vibrate(HapticTypes::LightImpact);
    StopMoveItAnim();
    _moveTween.Cancel();
    _currentLevel->SlideStarted(*this);
    _moveTween = Tween::Move(Object(), _targetMovementPosition, time).OnComplete([this, onComplete] {
        if (onComplete) onComplete();
        // The block and the level's _sliding are released before the level is asked, because a win
        // starts the toy's own slide from inside that call.
        _canMove = true;
        _currentLevel->SlideEnded(*this);
        if (!_currentLevel->CheckIfLevelCompleted()) VibrationManager::Vibrate(HapticTypes::Success);
    });
}

bool RescueBlockController::SendRayFromPlayer() {
    const auto hit = Physics::Raycast({Object().Position(), Object().Forward()}, _rayLength);
    if (!hit || !hit->collider || hit->collider->Object().Tag() != "Door") return false;
    StartLevelCompletedSequence();
    // The toy's _directionFactor is still 1, since drags return early for it, so its middle stops
    // half a length short of the collider it hit.
    CalculateTargetPosition(*hit);
    _currentLevel->FinishGame(true);
    Ref<Animator> toy = _playerAnim;
    MoveToPosition(Tuning::RunSeconds, [toy] {
        if (toy) toy->SetTrigger(Art::PegKey::Idle);
        VibrationManager::Vibrate(HapticTypes::MediumImpact);
    });
    return true;
}

void RescueBlockController::StartLevelCompletedSequence() {
    VibrationManager::Vibrate(HapticTypes::Success);
    _playerAnim->SetTrigger(Art::PegKey::Run);
}

void RescueBlockController::PlayMoveItAnim() {
    if (_isPlayer || _alreadyMoved) return;
    StopMoveItAnim();
    _restPosition = Object().Position();
    _moveItMovementPosition =
        _restPosition + _hintLift * (_orientation == BlockOrientation::Vertical ? Axis::Forward : Axis::Right);
    _tutorialTween = Tween::Move(Object(), _moveItMovementPosition, _hintSeconds).PingPong();
}

void RescueBlockController::StopMoveItAnim() {
    // With no bob running, _restPosition may be old or unset, and moving there would misplace the
    // block.
    if (!_tutorialTween.IsActive()) return;
    _tutorialTween.Cancel();
    Object().SetPosition(_restPosition);
}

void RescueBlockController::FinishEarly() {
    _moveTween.SetDuration(Tuning::HurriedRunSeconds);
    if (_playerAnim) _playerAnim->SetSpeed(Tuning::HurriedPace);
}

}  // namespace UnblockMe
