/*
 * Moves the runners and decides who is caught and who finishes. The shared base keeps whether the
 * doll is looking, moves a running runner each frame and turns contact with the finish into a win.
 * The player runs while touching, and fails by running or pressing during a look. Rivals alternate
 * Run and Stop through one pending tween, and put off a start that falls on red until the next
 * green.
 */
#include "minigames/contest/red_light_green_light/Runners.h"

namespace RedLightGreenLight {

using namespace Tuning;

void Runner::Watch(Doll& doll, Lasers lasers) {
    _ebeBehaviour = doll;
    _lasers = std::move(lasers);
    doll.Looking.Add(this, &Runner::EbeOnLookingToPlayer);
    doll.NotLooking.Add(this, &Runner::EbeOnNotLookingToPlayer);
}

void Runner::Dispose() {
    // Watch may not have been called yet, and then there is nothing to unhook.
    if (!_ebeBehaviour) return;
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
    _animator->SetTrigger(RunnerKey::Win);
}

void Runner::GetShot() {
    _isRunning = false;
    _animator->SetTrigger(RunnerKey::Fail);
    FindClosestWindow().SendLaser(Object());
}

LaserWindow& Runner::FindClosestWindow() const {
    // Needs at least one window, since the result is dereferenced.
    return *Extensions::Min(
        _lasers, [this](const auto& window) { return Distance(window->Object().Position(), Object().Position()); });
}

void PlayerRunner::Initialize(RedLightGreenLightInputManager& input, Doll& doll, Lasers lasers) {
    Watch(doll, std::move(lasers));
    _inputManager = input;
    input.Pressed.Add(this, &PlayerRunner::InputManagerOnSelected);
    input.Released.Add(this, &PlayerRunner::InputManagerOnReleased);
}

void PlayerRunner::Dispose() {
    Runner::Dispose();
    if (!_inputManager) return;
    _inputManager->Pressed.RemoveAll(this);
    _inputManager->Released.RemoveAll(this);
}

void PlayerRunner::InputManagerOnSelected() {
    if (_isRunning) return;
    // A press while she looks counts as moving, so the player is caught without taking a step.
    if (_ebeLooking) return Fail();
    _isRunning = true;
    _animator->SetTrigger(RunnerKey::Run);
    _animator->SetFloat(RunnerKey::IdleSpeed, StillIdleSpeed);
}

void PlayerRunner::InputManagerOnReleased() {
    _isRunning = false;
    _animator->SetTrigger(RunnerKey::Idle);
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
    if (!_isRunning && !_finished && !_animator->IsIn(RunnerKey::GoalkeeperIdle))
        _animator->SetTrigger(RunnerKey::Idle);
}

void PlayerRunner::Fail() {
    // Set before Caught is raised, so a finish reached in the same step is ignored. The listener
    // disposes this runner, but Dispose keeps the lasers that GetShot needs.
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
    const float liveliness = Chance().Range(RivalLiveliness);
    _animator->SetFloat(RunnerKey::AnimSpeed, liveliness);
    _animator->SetFloat(RunnerKey::IdleSpeed, liveliness);
    _speed = Chance().Range(RivalSpeed);
}

void Rival::ChangeAfter(Between seconds, void (Rival::*change)()) {
    // One change is pending at a time; a new one replaces the old.
    _nextChange.Cancel();
    // Calling through the pointer still picks the override, so &Rival::Run reaches DumbAI::Run.
    _nextChange = Tween::After(Object(), Chance().Range(seconds), [this, change] { (this->*change)(); });
}

void Rival::StartRunning() {
    _animator->SetFloat(RunnerKey::IdleSpeed, StillIdleSpeed);
    ChangeAfter(StartSeconds, &Rival::Run);
}

void Rival::Run() {
    if (_isRunning || _finished) return;
    // Remembers a start that fell on red. The next green calls Run again, which clears the flag
    // and sets off.
    _waitForEbe = _ebeLooking;
    if (_waitForEbe) return;
    _isRunning = true;
    _animator->SetTrigger(RunnerKey::Run);
    ChangeAfter(RunSeconds, &Rival::Stop);
}

void Rival::Stop() {
    if (!_isRunning || _finished) return;
    _isRunning = false;
    _animator->SetTrigger(RunnerKey::Idle);
    ChangeAfter(RestSeconds, &Rival::Run);
}

void Rival::EbeOnLookingToPlayer() {
    Runner::EbeOnLookingToPlayer();
    if (_isRunning && !_finished) Fail();
}

void Rival::EbeOnNotLookingToPlayer() {
    // The base must clear _ebeLooking first, or Run would go back to waiting.
    Runner::EbeOnNotLookingToPlayer();
    if (_waitForEbe) Run();
}

void Rival::Fail() {
    // Blocks Run and Stop from here on. _isRunning stays set, so the rival runs on until GetShot
    // stops it.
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
    // Set after the base call, which draws an ordinary speed.
    _speed = Chance().Range(RecklessSpeed);
}

void DumbAI::Run() {
    Rival::Run();
    // Cancels the Stop that the base has just booked, so the run lasts until the finish or a red
    // light.
    _nextChange.Cancel();
}

}  // namespace RedLightGreenLight
