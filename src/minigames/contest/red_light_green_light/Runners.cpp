#include "minigames/contest/red_light_green_light/Runners.h"

namespace RedLightGreenLight {
namespace {

constexpr float StillIdleSpeed = 0.1f;  // Once the race is on, those who stand hardly breathe.
constexpr Between RivalAnimationSpeed{0.3f, 1};
constexpr Between RivalSpeed{8, 12};
constexpr Between DumbSpeed{11, 13};
constexpr Between StartSeconds{0, 0.5f};
constexpr Between RunSeconds{2, 6};
constexpr Between RestSeconds{2, 3};
constexpr Between SecondsUntilShot{0, 1};

}  // namespace

void Runner::Watch(Doll& doll, Lasers lasers) {
    _ebeBehaviour = doll;
    _lasers = std::move(lasers);
    doll.Looking.Add(this, &Runner::EbeOnLookingToPlayer);
    doll.NotLooking.Add(this, &Runner::EbeOnNotLookingToPlayer);
}

void Runner::Dispose() {
    _ebeBehaviour->Looking.RemoveAll(this);
    _ebeBehaviour->NotLooking.RemoveAll(this);
}

void Runner::OnFrame() {
    if (_isRunning) Object().Move(Axis::Right * -_speed * Time::Delta());
}

void Runner::OnTriggerEnter(Collider& other) {
    if (other.Object().Find<RedLightGreenLightFinishCollider>()) Win();
}

void Runner::Win() {
    _isRunning = false;
    _finished = true;
    _animator->SetTrigger("Win");
}

void Runner::GetShot() {
    _isRunning = false;
    _animator->SetTrigger("Fail");
    FindClosestWindow().SendLaser(Object());
}

LaserWindow& Runner::FindClosestWindow() const {
    return *Extensions::Min(
        _lasers, [this](const auto& window) { return Distance(window->Object().Position(), Object().Position()); });
}

void PlayerRunner::Initialize(RedLightGreenLightInputManager& input, Doll& doll, Lasers lasers) {
    Watch(doll, std::move(lasers));
    _inputManager = input;
    input.Selected.Add(this, &PlayerRunner::InputManagerOnSelected);
    input.Released.Add(this, &PlayerRunner::InputManagerOnReleased);
}

void PlayerRunner::Dispose() {
    Runner::Dispose();
    _inputManager->Selected.RemoveAll(this);
    _inputManager->Released.RemoveAll(this);
}

void PlayerRunner::InputManagerOnSelected() {
    if (_isRunning) return;
    if (_ebeLooking) return Fail();
    _isRunning = true;
    _animator->SetTrigger("Run");
    _animator->SetFloat("IdleSpeed", StillIdleSpeed);
}

void PlayerRunner::InputManagerOnReleased() {
    _isRunning = false;
    _animator->SetTrigger("Idle");
}

void PlayerRunner::EbeOnLookingToPlayer() {
    Runner::EbeOnLookingToPlayer();
    if (!_isRunning) return;
    Fail();
    InputManagerOnReleased();
}

void PlayerRunner::OnFrame() {
    Runner::OnFrame();
    // Standing, it keeps to its idle, whatever the last touch asked of it.
    if (!_isRunning && !_finished && !_animator->IsIn(IdleState)) _animator->SetTrigger("Idle");
}

void PlayerRunner::Fail() {
    _finished = true;
    Caught();
    GetShot();
}

void PlayerRunner::Win() {
    if (_finished) return;  // Caught on the very step that reached the line.
    ReachedEnd();
    Runner::Win();
}

void Rival::Initialize(Doll& doll, Lasers lasers) {
    Watch(doll, std::move(lasers));
    const float liveliness = Chance().Range(RivalAnimationSpeed);
    _animator->SetFloat("AnimSpeed", liveliness);
    _animator->SetFloat("IdleSpeed", liveliness);
    _speed = Chance().Range(RivalSpeed);
}

void Rival::ChangeAfter(Between seconds, void (Rival::*change)()) {
    _nextChange.Cancel();
    _nextChange = Tween::After(Object(), Chance().Range(seconds), [this, change] { (this->*change)(); });
}

void Rival::StartRunning() {
    _animator->SetFloat("IdleSpeed", StillIdleSpeed);
    ChangeAfter(StartSeconds, &Rival::Run);
}

void Rival::Run() {
    if (_isRunning || _finished) return;
    _waitForEbe = _ebeLooking;
    if (_waitForEbe) return;
    _isRunning = true;
    _animator->SetTrigger("Run");
    ChangeAfter(RunSeconds, &Rival::Stop);
}

void Rival::Stop() {
    if (!_isRunning || _finished) return;
    _isRunning = false;
    _animator->SetTrigger("Idle");
    ChangeAfter(RestSeconds, &Rival::Run);
}

void Rival::EbeOnLookingToPlayer() {
    Runner::EbeOnLookingToPlayer();
    if (_isRunning && !_finished) Fail();
}

void Rival::EbeOnNotLookingToPlayer() {
    Runner::EbeOnNotLookingToPlayer();
    if (_waitForEbe) Run();
}

void Rival::Fail() {
    _finished = true;
    _nextChange.Cancel();
    Tween::After(Object(), Chance().Range(SecondsUntilShot), [this] { GetShot(); });
}

void Rival::Win() {
    _nextChange.Cancel();
    Runner::Win();
}

void DumbAI::Initialize(Doll& doll, Lasers lasers) {
    Rival::Initialize(doll, std::move(lasers));
    _speed = Chance().Range(DumbSpeed);
}

void DumbAI::Run() {
    Rival::Run();
    _nextChange.Cancel();
}

}  // namespace RedLightGreenLight
