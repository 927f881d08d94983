#include "minigames/contest/simon_says/Controller.h"

namespace SimonSays {
namespace {

constexpr float TutorialSeconds = 0.2f;
constexpr float OutcomeSeconds = 1;
constexpr float FallDepth = 1.5f;
constexpr float FallSeconds = 0.8f;
constexpr Between AnimationSpeed{0.7f, 1.2f};

}  // namespace

void Controller::Init(int levelIndex) {
    MakeInstance(*this);
    GameFinished = false;
    _currentLevel = Object().Instantiate(LevelAt(_levels, levelIndex));
    _joystick->OnFirstTouch.Add(this, &Controller::StartGame);
    _cameraController->Follow_Start(_currentLevel->Player().Object());
    _currentLevel->AIController().Init();
    _currentLevel->AIController().RemainAi_Init();
    _currentLevel->Player().Init(*_joystick);
}

void Controller::StartGame() {
    _joystick->OnFirstTouch.Remove(this, &Controller::StartGame);
    _currentLevel->Player().Movement_Enabled();
    Start(StartGameLate());
}

Routine Controller::StartGameLate() {
    co_await Seconds(TutorialSeconds);
    _tutorial->SetActive(false);
    co_await Seconds(TutorialSeconds);
    _currentLevel->GroundController().RiseNextOrder();
}

void Controller::CloseStartColliders() {
    for (const auto& collider : _startColliders) collider->SetActive(false);
}

void Controller::Finish() {
    if (GameFinished) return;
    GameFinished = true;
    Player::PlayerController& player = _currentLevel->Player();
    player.Movement_Disabled();
    _cameraController->Follow_Stop();
    player.Victory();
    Won(OutcomeSeconds);
}

void Controller::Fail() {
    if (GameFinished) return;
    GameFinished = true;
    Player::PlayerController& player = _currentLevel->Player();
    player.Movement_Disabled();
    _cameraController->Follow_Stop();
    player.Fall();
    Lost(OutcomeSeconds);
}

void Controller::FinishBroken() {
    Tween::After(Object(), BrokenSeconds, [this] {
        if (GameFinished) return;
        GameFinished = true;
        Won(0);
    });
}

namespace Player {

void PlayerController::Fall() {
    _characterAnimator->SetTrigger("Fall");
    Tween::MoveY(Object(), Object().Position().y - FallDepth, FallSeconds);
}

void PlayerController::OnFrame() {
    JoystickPlayer::OnFrame();
    if (Object().Position().y < LostBelow && Controller::HasInstance()) Controller::Instance().Fail();
}

void PlayerController::OnTriggerEnter(Collider& other) {
    if (!Controller::HasInstance()) return;
    if (other.Object().Find<Triggers::FallTrigger>()) Controller::Instance().Fail();
    if (other.Object().Find<Arena::FinishTrigger>()) Controller::Instance().Finish();
}

}  // namespace Player

namespace Ai {

void SimonSaysAiTrigger::OnTriggerEnter(Collider& other) {
    if (!Controller::HasInstance()) return;
    if (other.Object().Find<AiFallTrigger>()) {
        _aiPlayer->Fall();
        Controller::Instance().CurrentLevel().AIController().Ai_SetFall(*_aiPlayer);
    }
    if (other.Object().Find<Arena::FinishTrigger>()) _aiPlayer->Victory();
}

void AiController::RemainAi_Init() {
    for (const auto& runner : _remainAiPlayers) {
        runner->SetRandomAnimSpeed(AnimationSpeed.low, AnimationSpeed.high);
        runner->Init();
    }
}

void AiController::SendRemainAisToRandomOrderPoint(int orderIndex) {
    const auto& points = _orderPoints.at(std::size_t(orderIndex))._points;
    for (std::size_t i = 0; i < _remainAiPlayers.size(); ++i) {
        const int index = i == 0 ? _truePath.at(std::size_t(orderIndex)) : Chance().Below(int(points.size()));
        _remainAiPlayers[i]->SetTarget(*points.at(std::size_t(index)));
    }
}

void AiController::Ai_SetFall(AiPlayer& aiPlayer) {
    const auto found = std::ranges::find_if(_remainAiPlayers, [&](const auto& r) { return r.Get() == &aiPlayer; });
    if (found == _remainAiPlayers.end()) return;
    aiPlayer.DeActivate();
    _remainAiPlayers.erase(found);
}

}  // namespace Ai
}  // namespace SimonSays
