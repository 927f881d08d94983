/*
 * Turns the events of the rules and the stones into hand movement, sound and effects, without
 * changing the state of play. It all hangs on the subscriptions made at creation: the rules report
 * stages, throws and the outcome, each stone its own pick and landing. The hand moves through one
 * helper, and returns to the position it had at creation.
 */
#include "minigames/set2/jacks/Looks.h"

#include "art/Effects.h"
#include "art/Parts.h"
#include "minigames/set2/jacks/Tuning.h"

namespace Jacks {
namespace {

constexpr float ReturnSeconds = 0.25f;  ///< Of the hand going back under the ball.
constexpr float HoverHeight = 0.3f;     ///< Of the hand's pinch over a stone it picks, in metres.

}  // namespace

void JacksLooks::OnCreate() {
    _rest = _hand->Position();
    _rules->StageShown.Add(this, &JacksLooks::Shown);
    _rules->Thrown.Add(this, &JacksLooks::Tossed);
    _rules->StageCleared.Add(this, &JacksLooks::Cleared);
    _rules->Decided.Add(this, &JacksLooks::Ended);
    for (const auto& stone : _stones) {
        stone->Picked.Add(this, &JacksLooks::Picked);
        stone->Collected.Add(this, &JacksLooks::Landed);
    }
}

void JacksLooks::Shown(int stage) {
    _stageLabel->text = fmt::format("Stage {} of {}", stage + 1, _rules->StageCount());
    Art::Squash(*_stageLabel->Object().Parent(), 0.25f);
    _handAnimator->SetTrigger(HandKey::Hold);
}

void JacksLooks::Tossed() {
    _handAnimator->SetTrigger(HandKey::Toss);
    if (_sound) _sound->PlayOneShot(_toss, 0.6f);
}

void JacksLooks::Picked(JacksStone& stone) {
    MoveHand(stone.Object().Position() + Vec3{0, HoverHeight, -0.15f}, Tuning::HandReachSeconds);
    _handAnimator->SetTrigger(HandKey::Pick);
    if (_sound) _sound->PlayOneShot(_pick, 0.8f);
    Art::PlayEffect(Object(), Art::Effect::Puff, stone.Object().Position(), 0.35f);
}

void JacksLooks::Landed(JacksStone& /*stone*/) {
    Art::Squash(*_bowl, 0.08f);
    if (_sound) _sound->PlayOneShot(_clink, 0.7f);
}

void JacksLooks::Cleared() {
    MoveHand(_rest, ReturnSeconds);
    _handAnimator->SetTrigger(HandKey::Catch);
}

void JacksLooks::Ended(bool won) {
    if (won) {
        if (_confetti) _confetti->Object().SetActive(true);
        return;
    }
    Start(Missed());
}

Routine JacksLooks::Missed() {
    // The stones still on the mat are why: they wobble in place.
    for (const auto& stone : _ground->JacksOnGround()) {
        // Only stones without a bowl slot wobble: one already picked has a slot of 0 or more, even
        // if it is still listed.
        if (stone->BowlSlot() < 0) Art::Animate(*stone->Object().Parent(), Clip{}.Roll(Curve::Swing(-14, 14, 0.35f)));
    }
    _ballAnimator->SetTrigger(BallKey::Drop);
    MoveHand(_rest + Vec3{0.25f, 0, -0.1f}, ReturnSeconds * 2);
    _handAnimator->SetTrigger(HandKey::Miss);
    // The wait equals the time the `Drop` clip takes to bring the ball to the mat, so the thud and
    // puff fall on the impact.
    co_await Seconds(BallDropSeconds);
    if (_sound) _sound->PlayOneShot(_thud);
    Art::PlayEffect(Object(), Art::Effect::Puff, _ballLanding->Position(), 0.7f);
}

void JacksLooks::MoveHand(Vec3 to, float seconds) {
    // A second tap can come while the hand is still travelling, and the old move would pull
    // against the new one.
    Tween::CancelAll(*_hand);
    Tween::Move(*_hand, to, seconds).Ease(Ease::OutQuad);
}

}  // namespace Jacks
