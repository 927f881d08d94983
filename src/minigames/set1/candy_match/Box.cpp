/*
 * Runs the box's lid and its trip to be refilled as a chain of tweens, swapping the candies while
 * the box is shut. Init must come before ChangeBox, which switches off the candies that Init
 * stored.
 */
#include "minigames/set1/candy_match/Box.h"

namespace CandyMatch {
namespace {

void Thud() { VibrationManager::Vibrate(HapticTypes::LightImpact); }

}  // namespace

void CandyMatchBox::Init(SceneObject& inBox) {
    _currentCandies = inBox;
    inBox.SetActive(true);
    OpenBox();
}

Tween CandyMatchBox::TurnCap(float degrees, Ease ease) {
    return Tween::TurnLocal(*_boxCap, Axis::Forward, degrees, CapSeconds).Ease(ease);
}

void CandyMatchBox::OpenBox() { TurnCap(-CapDegrees, Ease::OutBack).OnComplete(Thud); }

void CandyMatchBox::ChangeBox(SceneObject& stageCandies) {
    // Home is read afresh on each call, so call this while the box is at rest; in mid-trip it
    // would come back to the wrong place.
    const Vec3 home = Object().Position();
    TurnCap(CapDegrees, Ease::InBack)
        .OnComplete(Thud)
        .Then(Tween::Move(Object(), _outTransform->Position(), TravelSeconds).Ease(Ease::InBack))
        .Then(Tween::Move(Object(), home, TravelSeconds).Ease(Ease::OutBack))
        .OnComplete([this, next = Ref<SceneObject>{stageCandies}] {
            // The swap waits until the box is home with its lid still shut, so the change isn't
            // seen.
            _currentCandies->SetActive(false);
            _currentCandies = next;
            next->SetActive(true);
            OpenBox();
        });
}

// The lid's turns run on the cap and the trip runs on the box, so both objects need cancelling.
void CandyMatchBox::CancelTween() {
    Tween::CancelAll(Object());
    Tween::CancelAll(*_boxCap);
}

}  // namespace CandyMatch
