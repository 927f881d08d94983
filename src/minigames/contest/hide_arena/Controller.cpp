#include "minigames/contest/hide_arena/Controller.h"

namespace HideArena {
namespace {

constexpr float TutorialSeconds = 0.5f;
constexpr float OutcomeSeconds = 1;

}  // namespace

void Controller::Init(int levelIndex) {
    MakeInstance(*this);
    _currentLevel = Object().Instantiate(LevelAt(_levels, levelIndex));
    _player = _currentLevel->Player();
    _player->Init(*_joystick);

    AiController().Init();
    AiController().RemainAi_Activate();

    ArenaController& arena = *_arenaController;
    arena.CameraTransform = GameCamera().Object();
    arena.GroundPieces = _currentLevel->Pieces();
    arena.CountDownTimer = _countdownTimer;
    arena.Doll = _doll;
    _currentLevel->Pieces().front()->FallIndicator_Activate();

    _cameraController->ChangeOffset(arena.CurrentGroundPiece().CameraOffset());
    _cameraController->Follow_Start(_player->Object());
    _doll->SetPace(_currentLevel->GazeSpeed(), _currentLevel->SweepSeconds());
    _doll->SetTargetPoint(_player->Object());
    _player->Movement_Enabled();
    _joystick->OnFirstTouch.Add(this, &Controller::CloseTutorial);
}

void Controller::CloseTutorial() {
    _joystick->OnFirstTouch.Remove(this, &Controller::CloseTutorial);
    Ref<SceneObject> tutorial = _tutorial;
    Tween::After(Object(), TutorialSeconds, [tutorial] {
        if (tutorial) tutorial->SetActive(false);
    });
    _arenaController->FirstOrder();
}

void Controller::OnPlayerFall() {
    _player->Movement_Disabled();
    _player->Fall();
    FailGame();
}

void Controller::OnPlayerBurn() {
    _player->Movement_Disabled();
    _doll->BurnAnim();
    _player->Fail();
    FailGame();
}

void Controller::OnRadarHitThePlayers() { _doll->OpenRays(); }

void Controller::OnNextOrder(Vec3 offset) {
    VibrationManager::Vibrate(HapticTypes::HeavyImpact);
    _cameraController->ChangeOffset(offset);
}

void Controller::SetAiControllerForGrounds(const std::vector<Ref<GroundPiece>>& pieces) {
    std::vector<Ref<SceneObject>> points;
    for (const auto& piece : pieces)
        points.insert(points.end(), piece->PatrolPoints().begin(), piece->PatrolPoints().end());
    AiController().RemainAi_FleeAndPatrol(points, _doll->TargetLookAt());
}

void Controller::FinishGame() {
    if (_isGameFinished) return;
    _isGameFinished = true;
    _player->Movement_Disabled();
    _arenaController->StopCount();
    _doll->Patrol_Stop();
    _doll->BrokeAnim();
    _player->Victory();
    AiController().RemainAi_Victory();
    Won(OutcomeSeconds);
}

void Controller::FailGame() {
    if (_isGameFinished) return;
    _isGameFinished = true;
    _doll->Patrol_Stop();
    _arenaController->StopCount();
    Lost(OutcomeSeconds);
}

namespace Triggers {

void PlayerTrigger::OnTriggerEnter(Collider& other) {
    if (!Controller::HasInstance()) return;
    Controller& controller = Controller::Instance();
    if (other.Object().Find<FallTrigger>()) controller.OnPlayerFall();
    if (other.Object().Find<RayTrigger>()) controller.OnPlayerBurn();
    if (other.Object().Find<RadarTrigger>()) controller.OnRadarHitThePlayers();
}

}  // namespace Triggers

namespace Ai {

void HideArenaAiTrigger::OnTriggerEnter(Collider& other) {
    if (!Controller::HasInstance()) return;
    Controller& controller = Controller::Instance();
    if (other.Object().Find<Triggers::AiFallTrigger>()) {
        controller.AiController().Ai_SetFall(*_aiPlayer);
        _aiPlayer->Fall();
    }
    if (other.Object().Find<Triggers::RayTrigger>()) {
        controller.AiController().Ai_SetFail(*_aiPlayer);
        _aiPlayer->Fail();
    }
    if (other.Object().Find<Triggers::RadarTrigger>()) controller.OnRadarHitThePlayers();
}

void HideArenaAiTrigger::OnTriggerStay(Collider& other) {
    // A runner that was already standing where a fall volume came on falls too.
    if (!Controller::HasInstance() || !other.Object().Find<Triggers::AiFallTrigger>()) return;
    Ai::AiController& roster = Controller::Instance().AiController();
    if (std::ranges::count(roster.RemainAiPlayers(), _aiPlayer) == 0) return;
    roster.Ai_SetFall(*_aiPlayer);
    _aiPlayer->Fall();
}

}  // namespace Ai
}  // namespace HideArena
