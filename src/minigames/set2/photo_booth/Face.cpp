/*
 * Locks dragged face parts into place and turns the eyes at random. After each frame a part's
 * group is tested against its target: near enough, it locks and reports through OnRigPointed,
 * otherwise it is clamped to its box. Once locked, a part ignores picking, releasing and further
 * checks.
 */
#include "minigames/set2/photo_booth/Face.h"

namespace PhotoBooth {

Vec3 PositionLimiter::Clamp(Vec3 position) const {
    // A limited axis needs Min no greater than Max, as std::clamp requires: with -2 and 3, a 4
    // becomes 3.
    if (LimitX) position.x = std::clamp(position.x, x.Min, x.Max);
    if (LimitY) position.y = std::clamp(position.y, y.Min, y.Max);
    if (LimitZ) position.z = std::clamp(position.z, z.Min, z.Max);
    return position;
}

void FaceGroupController::OnCreate() {
    _selectable = Object().Get<FingerSelectable>();
    _dragTranslate = Object().Get<DragTranslate>();
    _selectable->Selected.Add(this, &FaceGroupController::OnSelected);
    _selectable->Deselected.Add(this, &FaceGroupController::OnDeselected);
    SetGroup();
}

void FaceGroupController::SetGroup() {
    for (const Ref<SceneObject>& rig : _rigs) rig->SetParent(*_group);
}

void FaceGroupController::OnSelected() {
    if (_onPoint) return;
    VibrationManager::TransientVibration(0.69f, 0.1f);
    Tween::Scale(_spriteRenderer->Object(), _pickedScale, _pickSeconds);
}

void FaceGroupController::OnDeselected() {
    if (_onPoint) return;
    VibrationManager::TransientVibration(0.45f, 0.1f);
    Tween::CancelAll(_spriteRenderer->Object());
    Tween::Scale(_spriteRenderer->Object(), 1, _pickSeconds);
}

void FaceGroupController::OnAfterFrame() {
    if (_disposed || _onPoint) return;
    HandlePositionProximity();
    // The check above may just have locked the part; clamping now could disturb its settling move.
    if (_onPoint) return;
    _group->SetPosition(_positionLimiter.Clamp(_group->Position()));
}

void FaceGroupController::HandlePositionProximity() {
    // Depth is ignored and the limit itself counts: with ErrorRate 0.5, a part 0.5 to one side
    // locks.
    if (FlatDistance(_group->Position(), _targetPoint->Position()) > ErrorRate) return;
    VibrationManager::TransientVibration(1, 1);
    _spriteRenderer->color = Color{0, 1, 0, 0.85f};
    _onPoint = true;
    _dragTranslate->DropFingers();
    _dragTranslate->SetEnabled(false);
    if (_placeMark) _placeMark->SetActive(false);
    // It settles onto its place, at its own depth, so that the face in the photo is whole.
    const Vec3 at = _group->Position();
    const Vec3 place = _targetPoint->Position();
    Tween::Move(*_group, {place.x, place.y, at.z}, _lockSeconds).Ease(Ease::OutBack);
    // Raised last, because for the final part the listener disposes this controller too.
    OnRigPointed(true);
}

void FaceGroupController::Dispose() {
    _spriteRenderer->SetEnabled(false);
    _selectable->SetEnabled(false);
    _dragTranslate->SetEnabled(false);
    _disposed = true;
}

void FaceMotionBehaviour::OnCreate() {
    for (const Ref<SceneObject>& eye : _eyes) eye->SetParent(*_group);
}

void FaceMotionBehaviour::RandomEyeMotion() {
    Dice& dice = Chance();
    const float x = dice.Range(-120, -60), y = dice.Range(-25, 20), seconds = dice.Range(0.25f, 0.5f);
    for (std::size_t i = 0; i < _eyes.size(); ++i) {
        Tween turn = Tween::Rotate(*_eyes[i], {x, y, -179}, seconds).Delay(1);
        // Only the last eye's turn starts the next glance, so a single chain runs however many
        // eyes there are.
        if (i + 1 == _eyes.size()) turn.OnComplete([this] { RandomEyeMotion(); });
    }
}

}  // namespace PhotoBooth
