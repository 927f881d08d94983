#include "minigames/contest/i_have_you/Controller.h"

#include "engine/navigation/Navigation.h"

namespace IHaveYou {
namespace {

constexpr float TutorialSeconds = 0.5f;
constexpr float OutcomeSeconds = 1;
constexpr float FleeDistance = 1;
constexpr Between AnimationSpeed{0.8f, 1.2f};
constexpr int WalkPointTries = 30;

}  // namespace

void Controller::Init(int levelIndex) {
    MakeInstance(*this);
    _currentLevel = Object().Instantiate(LevelAt(_levels, levelIndex));
    _player = _currentLevel->PlayerController();
    _player->Init(*_modularDynamicJoystick);
    _cameraController->Follow_Start(_player->Object());
    _doorsController->FirstOpenGreen();

    AiController& roster = _currentLevel->AIController();
    roster.Init();
    _gamePlayManager->CountdownTimer = _countdownTimer;
    _gamePlayManager->Init();
    _gamePlayManager->EliminateDuration = _currentLevel->EliminateDuration();
    _gamePlayManager->AddPlayerToList(_player->GamePlayer());
    for (const auto& runner : roster.AIPlayers()) _gamePlayManager->AddPlayerToList(runner->GamePlayer());
    _modularDynamicJoystick->OnFirstTouch.Add(this, &Controller::StartGame);
}

void Controller::StartGame() {
    _modularDynamicJoystick->OnFirstTouch.Remove(this, &Controller::StartGame);
    Ref<SceneObject> tutorial = _tutorial;
    Tween::After(Object(), TutorialSeconds, [tutorial] {
        if (tutorial) tutorial->SetActive(false);
    });
    _doorsController->DoorsAnimation_Start();
    _gamePlayManager->GamePlay_Start();
    _player->Movement_Enabled();
}

void Controller::End() {
    _finished = true;
    _doorsController->DoorsAnimation_Stop();
    _miniDoll->Object().SetActive(false);
    _player->Movement_Disabled();
    Tween::CancelAll(Object());
}

void Controller::FinishGame() {
    if (_finished) return;
    End();
    _player->Victory();
    _currentLevel->AIController().RemainAi_Victory();
    Won(OutcomeSeconds);
}

void Controller::FailGame() {
    if (_finished) return;
    _gamePlayManager->StopCount();
    End();
    _player->Fail();
    Lost(OutcomeSeconds);
}

void PlayerController::Eliminate() { Controller::Instance().FailGame(); }

void PlayerController::DollGet() {
    Controller& controller = Controller::Instance();
    controller.GamePlayManager().PlayerHasDoll = true;
    controller.CurrentLevel().AIController().SetNewFleeTarget(Object(), nullptr);
}

void PlayerController::DollGive() { Controller::Instance().GamePlayManager().PlayerHasDoll = false; }

void AiPlayer::Init(AiController& aiController, GamePlayManager& gamePlayManager) {
    _aiController = aiController;
    _gamePlayManager = gamePlayManager;
    Arena::AiPlayer::Init();
}

void AiPlayer::Activate() {
    if (!OnUpdate.Has(this, &AiPlayer::Control_Update)) OnUpdate.Add(this, &AiPlayer::Control_Update);
}

void AiPlayer::DeActivate() {
    Hunt_Stop();
    _agent->Stop();
    _agent->SetEnabled(false);
    OnUpdate.Clear();
    OnFixedUpdate.Clear();
}

void AiPlayer::PatrolAndFlee_Update() {
    if (_fleeTarget && Distance(Object().Position(), _fleeTarget->Position()) < _fleeDistance) {
        if (_agent->IsRunning() && _agent->IsOnNavMesh()) {
            _agent->SetDestination(2.0f * Object().Position() - _fleeTarget->Position());
        }
        return;
    }
    Patroling();
}

void AiPlayer::Patroling() {
    if (!_walkPointSet) SearchWalkPoint();
    if (_walkPointSet) _agent->SetDestination(_walkPoint);
    if (Distance(Flat(Object().Position()), Flat(_walkPoint)) < 1) _walkPointSet = false;
}

void AiPlayer::SearchWalkPoint() {
    for (int i = 0; i < WalkPointTries; ++i) {
        const Vec3 guess = Object().Position() + Chance().InBall() * _wanderRadius;
        if (const auto found = Navigation::SamplePosition(guess, 1)) {
            _walkPoint = *found;
            _walkPointSet = true;
            return;
        }
    }
    _walkPoint = {};
}

void AiPlayer::Hunt_Invoke() {
    const auto& everyone = _gamePlayManager->RemainPlayers();
    if (everyone.empty()) return;
    Ref<IHaveYou::GamePlayer> target = everyone.front();
    float best = 1000;
    for (const auto& other : everyone) {
        if (other.Get() == _gamePlayer.Get()) continue;
        const float distance = Distance(other->Object().Position(), Object().Position());
        if (distance < best) {
            best = distance;
            target = other;
        }
    }
    if (_agent->IsRunning() && _agent->IsOnNavMesh()) _agent->SetDestination(target->Object().Position());
}

void AiPlayer::Fail() {
    _gamePlayer->DisableContact();
    DeActivate();
    _animationController->FailAnim();
    After(3, [this] { Object().SetActive(false); });
}

void AiPlayer::Eliminate() {
    Hunt_Stop();
    _aiController->EliminateAi(*this);
}

void AiPlayer::DollGet() {
    _aiController->SetNewFleeTarget(Object(), this);
    PatrolAndFlee_Stop();
    Hunt_Start();
}

void AiController::Init() {
    _remainAiPlayers = _aiPlayers;
    Controller& controller = Controller::Instance();
    for (const auto& runner : _remainAiPlayers) {
        runner->Init(*this, controller.GamePlayManager());
        runner->SetRandomAnimSpeed(AnimationSpeed.low, AnimationSpeed.high);
    }
}

void AiController::EliminateAi(AiPlayer& ai) {
    ai.Fail();
    std::erase_if(_remainAiPlayers, [&](const auto& r) { return r.Get() == &ai; });
}

void AiController::SetNewFleeTarget(SceneObject& target, AiPlayer* aiHasDoll) {
    for (const auto& runner : _remainAiPlayers) {
        if (runner.Get() == aiHasDoll) continue;
        runner->PatrolAndFlee_Stop();
        runner->PatrolAndFlee_Start(_patrolPoints, target, FleeDistance);
    }
}

void AiController::RemainAi_Victory() {
    for (const auto& runner : _remainAiPlayers) {
        runner->DeActivate();
        runner->Victory();
    }
}

}  // namespace IHaveYou
