/*
 * Turns contacts around the hoop into baskets, shakes, haptics and the figure's reactions. The
 * upper trigger keeps a list of the colliders inside it and switches the lower trigger's object by
 * it; the lower one marks a ball by its pull and raises OnScored. The other receivers trace a
 * contact to a ball through BallOf and ignore the rest.
 */
#include "minigames/set1/basket_shoot/Hoop.h"

namespace BasketShoot {
namespace {

float Strength(const Contact& contact) { return Length(contact.relativeVelocity) * SpeedToStrength; }

}  // namespace

BasketballBehaviour* BallOf(const Collider& collider) { return collider.Object().FindInParents<BasketballBehaviour>(); }

void DownScoreTrigger::OnTriggerEnter(Collider& other) {
    BasketballBehaviour* ball = BallOf(other);
    // A ball that rattles on the rim may come in twice; it is pulled through, and counted, the first time only.
    if (!ball || ball->Physics.ConstantForce->force == PullThrough) return;
    // The pull is also the mark that the check above reads, so it is set before any listener of
    // OnScored runs.
    ball->Physics.ConstantForce->force = PullThrough;
    OnScored();
}

void UpScoreTrigger::OnTriggerEnter(Collider& other) {
    _inside.emplace_back(other);
    Refresh();
}

void UpScoreTrigger::OnTriggerExit(Collider& other) {
    std::erase(_inside, Ref<Collider>{other});
    Refresh();
}

void UpScoreTrigger::OnFrame() {
    if (std::ranges::any_of(_inside, [](const auto& each) { return !each || !each->IsRunning(); })) Refresh();
}

void UpScoreTrigger::Refresh() {
    // Entries that are gone or stopped leave first, since one left behind would keep the lower
    // trigger on with nothing above it.
    std::erase_if(_inside, [](const auto& each) { return !each || !each->IsRunning(); });
    _down->Object().SetActive(!_inside.empty());
}

void HoopTriggerBehaviour::OnCollisionEnter(const Contact& contact) {
    if (!contact.other || !BallOf(*contact.other)) return;
    const float strength = Strength(contact);
    // A shake still going on is left to finish rather than started again.
    if (!Tween::AnyOn(*_pivot)) Tween::Turn(*_pivot, Axis::Right, -2 * strength, ShakeSeconds).Ease(Ease::Shake);
    // A strength of 0.2 is felt as 0.45 and one of 3 as 1, while the shake takes the strength
    // unclamped.
    VibrationManager::TransientVibration(std::clamp(strength, 0.45f, 1.0f), 1);
}

void PanyeTriggerBehaviour::OnCollisionEnter(const Contact& contact) {
    if (!contact.other || !BallOf(*contact.other)) return;
    VibrationManager::TransientVibration(std::clamp(Strength(contact), 0.85f, 1.0f), 0.16f);
}

void HoopWorkerBehaviour::OnCollisionEnter(const Contact& contact) {
    if (!contact.other || !BallOf(*contact.other)) return;
    _animator->SetTrigger(Chance().Below(2) == 0 ? WorkerKey::Second : WorkerKey::First);
}

}  // namespace BasketShoot
