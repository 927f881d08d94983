/*
 * Turns vertical drags into two mirrored handle heights and tilts the track by the right one.
 * Initialize must run first: it takes the starting heights from the screen and subscribes to the
 * drags, which Dispose undoes. Heights are kept in handle units and turned into canvas pixels in
 * Show.
 */
#include "minigames/set3/rail_runner/Handles.h"

#include "minigames/set3/rail_runner/Tuning.h"

namespace RailRunner {

using Tuning::HandleLimit;

void RailRunnerBarManager::Initialize(RailRunnerMachineBehaviour& machine) {
    _railRunnerMachine = machine;
    _rightPos = Vec3{_rightHandle->Position() / Tuning::HandlePixels, 0};
    _leftPos = Vec3{_leftHandle->Position() / Tuning::HandlePixels, 0};
    _inputManager->Dragged.Add(this, &RailRunnerBarManager::OnDrag);
}

void RailRunnerBarManager::Dispose() {
    IsEnabled = false;
    _inputManager->Dragged.Remove(this, &RailRunnerBarManager::OnDrag);
}

void RailRunnerBarManager::OnDrag(const PointerEvent& data) {
    if (!IsEnabled) return;
    const float step = _speed * data.delta.y;
    const bool rightHalf = data.position.x / Screen::Width >= 0.5f;
    Vec3& near = rightHalf ? _rightPos : _leftPos;
    Vec3& far = rightHalf ? _leftPos : _rightPos;
    // Clamping both sides to the same range keeps handles that start level exactly opposite.
    near.y = std::clamp(near.y + step, -HandleLimit, HandleLimit);
    far.y = std::clamp(far.y - step, -HandleLimit, HandleLimit);
    Show();
    // A right handle at 20 gives (20 + 40) / 80 = 0.75, which is 15 degrees; level gives 0.
    Tilt(glm::mix(-Tuning::TrackLimit, Tuning::TrackLimit, (_rightPos.y + HandleLimit) / (2 * HandleLimit)));
}

void RailRunnerBarManager::Reset() {
    if (Tween::AnyOn(Object())) return;
    IsEnabled = false;
    Tween::After(Object(), _resetTime, [this] { Resetted(); });
    Tween::Value(Object(), _rightPos.y, 0, _resetTime, [this](float y) {
        _rightPos.y = y;
        Show();
    });
    Tween::Value(Object(), _leftPos.y, 0, _resetTime, [this](float y) {
        _leftPos.y = y;
        Show();
    });
    const float tilt = _railRunnerMachine->PathParent->Wanted().x;
    // Angles above 180 are taken as negative, so 350 eases from -10 to 0 instead of through almost
    // a full turn.
    Tween::Value(Object(), tilt > 180 ? tilt - 360 : tilt, 0, _resetTime, [this](float degrees) { Tilt(degrees); });
}

void RailRunnerBarManager::Show() {
    _rightHandle->SetPosition(Vec2{_rightPos} * Tuning::HandlePixels);
    _leftHandle->SetPosition(Vec2{_leftPos} * Tuning::HandlePixels);
}

void RailRunnerBarManager::Tilt(float degrees) {
    TiltController& track = *_railRunnerMachine->PathParent;
    const Vec3 rest = track.Rest();
    track.Aim({degrees, rest.y, rest.z});
}

}  // namespace RailRunner
