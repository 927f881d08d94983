/*
 * Spins a wheel to a result chosen beforehand and shows the slice that won. Wheel::RotateWheel
 * draws the slice first and works out the angle from it; at the end of the turn it starts the
 * particles and passes control to Slice::OnSelected, which brings the slice forward, reports the
 * win and puts it back. Only then is the wheel free for another spin. RewardedWheel adds an item
 * on its first slice and can fix the landing there, and Wheel3DButton supplies the tap. The
 * animations here run in real time.
 */
#include "metagames/wheel/Wheel.h"
#include "framework/managers/SoundManager.h"

#include "art/Rewards.h"
#include "framework/managers/VibrationManager.h"

namespace GameMechBehaviours::MicroMiniGames::Spinner {
namespace {

using Managers::VibrationManager;

/// Each slice's place on the wheel: the landing table maps a draw r to slice (6 - r) mod 6, at 30 + 60 r degrees.
constexpr int SliceCount = 6;
// The angles must agree with those BuildSlice uses, or the pointer would stop on a slice other
// than the one paid out.
constexpr float FirstSliceDegrees = 30;
constexpr float SliceDegrees = 60;
// Largest random shift from a slice's middle. Half a slice is 30 degrees, so the pointer stays at
// least 7.5 degrees inside the chosen slice.
constexpr float Wobble = 22.5f;

}  // namespace

void Slice::SetRewObject(const SceneObject& shown) {
    _text->Object().SetActive(false);
    _obj->SetActive(false);
    // A game's own object stays in its game; the wheel shows a wrapped present with the item's name.
    Art::AddPresent(*_itemSpot, "Item", {.scale = 0.8f});
    _text->text = shown.Name();
    _itemSpot->SetActive(true);
    // From now on OnSelected reports -1 in place of the money.
    _rew = true;
}

void Slice::SetRewObject(const TexturePtr& picture) {
    _text->Object().SetActive(false);
    _obj->SetActive(false);
    _itemSpot->SetActive(true);
    Art::AddSprite(*_itemSpot, "Item", picture, Vec2{1.1f}, {{0, 0, -0.05f}});
    _rew = true;
}

void Slice::CancelTweens() {
    for (Tween* tween : {&_moveTween, &_scaleTween, &_rotateTween, &_delayTween}) tween->Cancel();
}

// Expects the slice at rest on the wheel, since the pose recorded here is the one MyReset goes
// back to. The whole show lasts three times ShowSeconds: out, a pause, and back, with `action` run
// at the end.
void Slice::OnSelected(Action action) {
    _beforePos = Object().LocalPosition();
    _beforeRot = Object().LocalRotation();
    _beforeScale = Object().LocalScale();
    CancelTweens();
    SceneObject& self = Object();
    _rotateTween = Tween::Rotate(self, {0, 0, 0}, ShowSeconds).RealTime();
    _scaleTween = Tween::Scale(self, ShowScale, ShowSeconds).Ease(Ease::OutBack).RealTime();
    _moveTween = Tween::Move(self, _showPosition, ShowSeconds)
                     .Ease(Ease::OutQuad)
                     .RealTime()
                     .OnComplete([this, action = std::move(action)] {
                         VibrationManager::StopAllHaptics();
                         VibrationManager::Vibrate(HapticTypes::Success);
                         SoundManager::PlayOneShot(SoundTypes::PlasmaBallCollectStar);
                         // Reported once the slice has arrived in front, not when the wheel stops.
                         // -1 stands for an item, other values are the money won.
                         SliceGot(_rew ? -1 : _money);
                         _delayTween =
                             Tween::After(Object(), ShowSeconds, [this, action] { MyReset(action); }).RealTime();
                     });
}

void Slice::MyReset(Action action) {
    SceneObject& self = Object();
    _scaleTween = Tween::Scale(self, Factors{_beforeScale}, ShowSeconds).RealTime();
    // Turns back in local space, from the rotation held now to the recorded one, so the slice fits
    // its place on a wheel that has stopped at a new angle.
    _rotateTween = Tween::Value(self, 0, 1, ShowSeconds, [this, from = self.LocalRotation()](float t) {
                       Object().SetLocalRotation(glm::slerp(from, _beforeRot, t));
                   }).RealTime();
    _moveTween = Tween::MoveLocal(self, _beforePos, ShowSeconds).Ease(Ease::InOutQuad).RealTime();
    _delayTween = Tween::After(self, ShowSeconds, std::move(action)).RealTime();
}

// Runs each time the object is switched on. The old timer is cancelled first, or it could cut a
// restarted burst short.
void Particles::OnEnable() {
    _delayTween.Cancel();
    _delayTween = Tween::After(Object(), LifeSeconds, [this] { Object().SetActive(false); }).RealTime();
}

void Wheel::Activate(Action action) {
    Object().SetActive(true);
    // Activate and Deactivate share this tween, so whichever is called last wins; a wheel brought
    // back while shrinking is not switched off afterwards.
    _scaleTween.Cancel();
    _scaleTween = Tween::Scale(Object(), 1, GrowSeconds)
                      .Ease(Ease::OutBack)
                      .RealTime()
                      .OnComplete([this, action = std::move(action)] {
                          _collider->SetEnabled(false);
                          _collider->SetEnabled(true);
                          if (action) action();
                      });
}

void Wheel::Deactivate(Action action) {
    _scaleTween.Cancel();
    _scaleTween = Tween::Scale(Object(), 0, GrowSeconds)
                      .Ease(Ease::InBack)
                      .RealTime()
                      .OnComplete([this, action = std::move(action)] {
                          Object().SetActive(false);
                          if (action) action();
                      });
}

// Calls made during a spin, or while the won slice is still on show, are ignored.
void Wheel::RotateWheel() {
    if (rotateStarted) return;
    int r = Chance().Below(SliceCount);
    const int turns = Chance().FromTo(2, 4);
    // A fixed result is a slice index and is turned back into a draw: index 4 gives r = 2, and the
    // next line gives slice 4 again. Index 0 gives r = 0.
    if (const auto rigged = RiggedLanding()) r = (SliceCount - *rigged) % SliceCount;
    _selectedSlice = Slices[std::size_t((SliceCount - r) % SliceCount)];
    rotateStarted = true;
    _lastRotZ = 330;
    _rotateTween.Cancel();
    const float j = Chance().Range(-Wobble, Wobble);
    // Turns the slice's own angle back to the top, plus whole turns. For r = 2 the slice sits at
    // 150 degrees; with 3 turns the target is -30 - (1080 + 120 + j) = -1230 - j, which is -150 -
    // j after the full turns.
    const float target = -FirstSliceDegrees - (j + float(360 * turns + int(SliceDegrees) * r));
    const float from = WheelObject->LocalEuler().z;
    _rotateTween = Tween::Value(*WheelObject, from, target, SpinSeconds,
                                [this](float z) {
                                    WheelObject->SetLocalEuler({0, 0, z});
                                    Tick();
                                })
                       .Ease(Ease::OutExpo)
                       .RealTime()
                       .OnComplete([this] {
                           // Off and on again, so that OnEnable and the burst start afresh even if
                           // the last one is still showing.
                           Particles->SetActive(false);
                           Particles->SetActive(true);
                           _selectedSlice->OnSelected([this] {
                               // Cleared before the completion is announced, so a listener may
                               // start the next spin straight away.
                               rotateStarted = false;
                               CallRotateComplete();
                           });
                       });
}

void Wheel::Tick() {
    float z = WheelObject->LocalEuler().z;
    // The angle falls during a spin and jumps up on passing zero. With a last value of 5 and a
    // reading of 350, z becomes -10 and the difference is 15.
    if (z > _lastRotZ) z -= 360;
    const int ticks = int((_lastRotZ - z) / TickDegrees);
    for (int i = 0; i < ticks; ++i) VibrationManager::Vibrate(HapticTypes::MediumImpact);
    // Less than a full step leaves _lastRotZ alone, so small movements add up over several calls.
    // Vibration comes once per step, but sound and pointer kick once per call.
    if (_lastRotZ - z < TickDegrees) return;
    // Brought back above zero for the next comparison; a z of exactly 0 is kept as 360, so the
    // next lower reading is not mistaken for a jump.
    _lastRotZ = z <= 0 ? z + 360 : z;
    SoundManager::PlayOneShot(SoundTypes::PopSoap, 1.8f);
    if (_pointer) {
        Tween::CancelAll(*_pointer);
        _pointer->SetLocalEuler({0, 0, -14});
        Tween::RotateLocal(*_pointer, {0, 0, 0}, 0.12f).Ease(Ease::OutBack).RealTime();
    }
}

// The item goes on slice 0, the very index RiggedLanding returns while _notPickedYet is set, so
// the spin is sure to stop there.
void RewardedWheel::SetRewObject(const SceneObject& shown) {
    Slices.front()->SetRewObject(shown);
    _notPickedYet = true;
}

void RewardedWheel::SetRewObject(const TexturePtr& picture) {
    Slices.front()->SetRewObject(picture);
    _notPickedYet = true;
}

void RewardedWheel::RotateWheel() {
    // Tested here as well as in the base, so that a repeated call does not restart the shine in
    // the middle of a spin.
    if (RotateStarted()) return;
    _animator->SetFloat("Direction", 0);
    _animator->Play("Mega_Wheel_Gold_Shine");
    Wheel::RotateWheel();
}

std::optional<int> RewardedWheel::RiggedLanding() {
    if (_notPickedYet) return 0;
    return {};
}

void Wheel3DButton::Activate() {
    // Removing before adding keeps a single subscription however often the button is activated.
    _animEventTriggerDetector->AnimEventOccured.Remove(this, &Wheel3DButton::OnAnimEvent);
    _animEventTriggerDetector->AnimEventOccured.Add(this, &Wheel3DButton::OnAnimEvent);
    Object().SetActive(true);
    _animator->SetTrigger("Open");
}

void Wheel3DButton::OnObjectSelected(const PointerEvent&) {
    if (!_enabled) return;
    // Cleared before OnTurnClicked is raised, so a second tap does nothing until the flag is set
    // again.
    _enabled = false;
    _animator->SetTrigger("Spin");
    OnTurnClicked();
}

void Wheel3DButton::OnAnimEvent(const std::string& key) {
    if (key == "Closed") Object().SetActive(false);
}

}  // namespace GameMechBehaviours::MicroMiniGames::Spinner
