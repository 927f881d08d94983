/*
 * Listens for falls and the verdict and plays the matching show. A fallen rival is popped away by
 * a coroutine of its own, so several can run side by side; the verdict makes the winners cheer.
 */
#include "minigames/set2/obstacle_jump/Looks.h"

#include "art/Effects.h"
#include "minigames/set2/obstacle_jump/Tuning.h"

namespace ObstacleJump {

void RingLooks::OnFirstFrame() {
    _rules->Decided.Add(this, &RingLooks::Show);
    for (const auto& rival : _rivals) {
        rival->OnRagdolled.Add(this, [this, rival] { Start(PopAway(rival)); });
    }
}

Routine RingLooks::PopAway(Ref<ObstacleJumperAI> rival) {
    co_await Seconds(Tuning::LieSeconds);
    // The rival may have been destroyed during the wait, so the reference is tested after each
    // one.
    if (!rival) co_return;
    SceneObject& peg = rival->Object();
    // Freezes the limbs, which physics would otherwise keep moving while the peg shrinks.
    for (const auto& body : peg.FindAllInChildren<Body>()) body->kinematic = true;
    Art::PlayEffect(Object(), Art::Effect::Puff, peg.GetChild("Body/Torso").Position(), 1.6f);
    co_await Tween::Scale(peg, Factors{0}, Tuning::PopSeconds).Ease(Ease::InBack).Done();
    if (rival) peg.SetActive(false);
}

void RingLooks::Show(bool won) {
    if (won) {
        _player->SetTrigger(Art::PegKey::Victory);
        _confetti->SetActive(true);
        return;
    }
    // Only those still on their feet: a limp rival's animator is off.
    for (const auto& rival : _rivals) {
        Animator& animator = rival->Object().Get<Animator>();
        if (animator.IsEnabled()) animator.SetTrigger(Art::PegKey::Victory);
    }
}

}  // namespace ObstacleJump
