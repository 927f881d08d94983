/*
 * Ties the round together: Init wires the player, doll, camera and arena to one another, the
 * joystick's first touch starts the countdown, and events from the arena and the player's volume
 * end it. Touching a hole or a laser loses; the arena's last count running out wins. FinishGame
 * and FailGame both return at once when an outcome stands, so a round has one ending.
 */
#include "minigames/contest/hide_arena/Controller.h"

namespace HideArena {
void Controller::Init() {
    _player = CurrentLevel().Player();
    _player->Init(*_joystick);

    AiController().Init();
    AiController().RemainAi_Activate();

    ArenaController& arena = *_arenaController;
    arena.CameraTransform = GameCamera().Object();
    arena.GroundPieces = CurrentLevel().Pieces();
    arena.CountDownTimer = _countdownTimer;
    arena.Doll = _doll;
    arena.Ordered.Add(this, &Controller::SetAiControllerForGrounds);
    arena.NextOrdered.Add(this, &Controller::OnNextOrder);
    arena.LastCountEnded.Add(this, &Controller::FinishGame);
    // The first piece warns before play, because FirstOrder drops it at the first touch with no
    // count of its own.
    CurrentLevel().Pieces().front()->FallIndicator_Activate();

    // The pieces must be handed over by now: the current order is still 0, so this reads the first
    // of them.
    _cameraController->ChangeOffset(arena.CurrentGroundPiece().CameraOffset());
    _cameraController->Follow_Start(_player->Object());
    _doll->SetPace(CurrentLevel().GazeSpeed(), CurrentLevel().SweepSeconds());
    _doll->SetTargetPoint(_player->Object());
    _player->Movement_Enabled();
    _joystick->OnFirstTouch.Add(this, &Controller::CloseTutorial);
}

void Controller::CloseTutorial() {
    // Unhooked at once, so that a later touch cannot run FirstOrder again and drop the first piece
    // twice.
    _joystick->OnFirstTouch.Remove(this, &Controller::CloseTutorial);
    Ref<SceneObject> tutorial = _tutorial;
    Tween::After(Object(), Tuning::TutorialSeconds, [tutorial] {
        if (tutorial) tutorial->SetActive(false);
    });
    _arenaController->FirstOrder();
}

void Controller::OnPlayerEntered(Collider& other) {
    if (other.Object().Find<Triggers::FallTrigger>()) OnPlayerFall();
    if (other.Object().Find<Triggers::RayTrigger>()) OnPlayerBurn();
    if (other.Object().Find<Triggers::RadarTrigger>()) OnRadarHitThePlayers();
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
    if (HasOutcome()) return;
    _player->Movement_Disabled();
    _arenaController->StopCount();
    _doll->Patrol_Stop();
    _doll->BrokeAnim();
    _player->Victory();
    AiController().RemainAi_Victory();
    VibrationManager::Vibrate(HapticTypes::Success);
    Won(Tuning::OutcomeSeconds);
}

void Controller::FailGame() {
    if (HasOutcome()) return;
    _doll->Patrol_Stop();
    _arenaController->StopCount();
    VibrationManager::Vibrate(HapticTypes::Failure);
    Lost(Tuning::OutcomeSeconds);
}

}  // namespace HideArena
