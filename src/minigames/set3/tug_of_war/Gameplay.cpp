/*
 * Runs the tug from the first click to the losers' fall. Initialize sets the team to manual speed
 * and waits; the first click starts the rope's shaking and sets _activated, which lets OnFrame
 * work. Each frame then tests for an end, drifts both teams along x, and picks the camera's view
 * and the pulling speed from where they stand. An end sets _completed, which stops the frame work,
 * and leaves the rest to Fall, a chain of tweens that reports the result to the manager.
 */
#include "minigames/set3/tug_of_war/Gameplay.h"

#include "minigames/set3/tug_of_war/Manager.h"

namespace TugOfWar {
namespace {

constexpr Between ShakeHeight{4.46f, 4.86f};
constexpr Between ShakeSideways{-0.1f, 0.1f};
constexpr Between ShakeSeconds{0.05f, 0.1f};
constexpr float FlagDrop = 0.45f;
constexpr float PlayerMin = -5, PlayerMax = 100;

struct View {
    Vec3 position;
    Vec3 euler;
};
/// Over the rivals' side, when they are being dragged toward their edge.
constexpr View Overhead{{-21.2f, 36, -29.21f}, {50, 0, 0}};
/// Back down behind the rivals, when they have won some ground back.
constexpr View Behind{{-61.36f, 12.44f, -8.27f}, {22.7f, 72.9f, 0}};
/// High behind the rivals, when the player's team is losing ground, and for the fall.
constexpr View Danger{{-64.36f, 33.5f, -17.61f}, {32.61f, 66.1f, 0}};

constexpr float FallTilt = 85;
constexpr float SwingTilt = 70;
constexpr float TiltSeconds = 2;
constexpr int SwingLoops = 10;
constexpr float CutterY = -12;
constexpr float CutSeconds = 0.25f;
constexpr float DropY = -115;
constexpr float SlackY = 0.95f;
constexpr float FinishDelay = 1.5f;

}  // namespace

void TugOfWarGameplayManager::Initialize() {
    _teamController->SetManualSpeed();
    StrengthBarBehaviour->OnFirstClick.Add(this, &TugOfWarGameplayManager::OnFirstClick);
}

void TugOfWarGameplayManager::OnFirstClick() {
    _teamController->StopManuelSpeed();
    ShakeRope();
    _activated = true;
}

void TugOfWarGameplayManager::ShakeRope() {
    Tween::MoveY(*_rope, Chance().Range(ShakeHeight), Chance().Range(ShakeSeconds));
    // The end of the sideways move starts the next shake, so one call keeps the rope shaking. The
    // two moves draw their lengths separately, so the upward one may end sooner or later.
    Tween::MoveX(*_rope, Chance().Range(ShakeSideways), Chance().Range(ShakeSeconds)).OnComplete([this] {
        ShakeRope();
    });
}

void TugOfWarGameplayManager::OnFrame() {
    if (!_activated || _completed) return;
    const Vec3 flag = _flag->Position();
    // The flag keeps its own x and takes height and depth from the rope. This comes before
    // CheckEnd, which may hand the flag to a rope half.
    _flag->SetPosition({flag.x, _rope->Position().y - FlagDrop, _rope->Position().z});
    if (CheckEnd()) return;
    Drift(Time::Delta());
    FollowWithCamera();
    SetPullingSpeed();
}

void TugOfWarGameplayManager::Drift(float dt) {
    const float s = _tugConfigs.EnemySpeed;
    Vec3 enemy = _enemyTeam->Position(), player = _playerTeam->Position();
    float enemyTarget = enemy.x + dt * s, playerTarget = player.x + dt * s;
    // Both teams head for +x, the winning side, unless OnIndicating returns true. Then both head
    // for -x, the player's team at half the rate, so the gap between them changes.
    if (StrengthBarBehaviour->OnIndicating()) {
        enemyTarget = enemy.x - dt * s;
        playerTarget = player.x - 0.5f * dt * s;
    }
    playerTarget = std::clamp(playerTarget, PlayerMin, PlayerMax);
    const float closing = Clamp01(dt * _speed);
    enemy.x = Lerp(enemy.x, enemyTarget, closing);
    player.x = Lerp(player.x, playerTarget, closing);
    _enemyTeam->SetPosition(enemy);
    _playerTeam->SetPosition(player);
}

void TugOfWarGameplayManager::CameraTo(Vec3 position, Vec3 euler, float seconds) {
    Tween::Move(*Camera, position, seconds);
    Tween::Rotate(*Camera, euler, seconds);
}

void TugOfWarGameplayManager::FollowWithCamera() {
    const float player = _playerTeam->Position().x, enemy = _enemyTeam->Position().x;
    // The gap between 7 and 6 stops the view from flickering: at 6.5 the current one stays,
    // whichever it is.
    if (player >= 7 && !_playerCameraActive) {
        CameraTo(Overhead.position, Overhead.euler, 0.75f);
        _playerCameraActive = true;
        _enemyCameraActive = false;
    } else if (player <= 6 && _playerCameraActive) {
        CameraTo(Behind.position, Behind.euler, 0.5f);
        _playerCameraActive = false;
        _enemyCameraActive = false;
    }
    // Tested last, so that it overrides a view chosen just above, whose tweens it cancels. The
    // flag is cleared only when the player's team crosses 7 or 6 again, so the move isn't
    // restarted each frame.
    if (enemy <= 1 && !_enemyCameraActive) {
        Tween::CancelAll(*Camera);
        CameraTo(Danger.position, Danger.euler, 0.5f);
        _enemyCameraActive = true;
    }
}

void TugOfWarGameplayManager::SetPullingSpeed() {
    const float player = _playerTeam->Position().x;
    // The flag lets each change of speed through once per crossing of 2 instead of every frame.
    if (player >= 2 && !_onSpeeding) {
        _teamController->SetAnimationSpeed(0.4f);
        _onSpeeding = true;
    } else if (player < 2 && _onSpeeding) {
        _teamController->SetAnimationSpeed(-0.4f);
        _onSpeeding = false;
    }
}

bool TugOfWarGameplayManager::CheckEnd() {
    // The loss is tested first, so that it wins a tie.
    if (_enemyTeam->Position().x <= LossX) {
        Lose();
    } else if (_playerTeam->Position().x >= WinX) {
        Win();
    } else {
        return false;
    }
    _completed = true;
    return true;
}

void TugOfWarGameplayManager::Lose() {
    _flag->SetParent(*_fakeRopes.PlayerRope);
    _teamController->SetManualSpeed();
    Fall(*_enemyTeam, *_fakeRopes.EnemyRope, *_fakeRopes.PlayerRope, *_enemyTeamController, *_teamController, -1, -21,
         false);
}

void TugOfWarGameplayManager::Win() {
    _flag->SetParent(*_fakeRopes.EnemyRope);
    Tween::CancelAll(*Camera);
    CameraTo(Danger.position, Danger.euler, 0.5f);
    Fall(*_playerTeam, *_fakeRopes.PlayerRope, *_fakeRopes.EnemyRope, *_teamController, *_enemyTeamController, 1, 27,
         true);
}

void TugOfWarGameplayManager::Fall(SceneObject& team, SceneObject& falling, SceneObject& holding,
                                   TeamController& fallers, TeamController& holders, float tilt, float slide,
                                   bool won) {
    StrengthBarBehaviour->Dispose();
    _rope->SetActive(false);
    falling.SetActive(true);
    holding.SetActive(true);
    // The team must hang from the rope half before the tweens below start, since its slide and
    // drop are in local space and the half's turn has to carry it.
    team.SetParent(falling);

    // The winners' rope half is let go a moment later than the losers' is pulled over.
    Tween rotation = Tween::RotateZ(falling, tilt * FallTilt, TiltSeconds).Ease(Ease::OutBounce);
    if (won) rotation.Delay(1);
    Tween::MoveLocalX(team, slide, won ? 0.75f : 1);
    Tween::MoveLocalY(team, -10, 0.5f);
    Tween::After(team, 0.25f, [&fallers, &holders] {
        fallers.SetOnFinish();
        holders.SetManualSpeed();
    });
    // The stages follow one another: the half tips to 85 degrees, swings back toward 70 while the
    // cutter comes down in 0.25 s, and then drops as the holders' half goes slack. A loss reaches
    // the cutter after 2 s, a win after 3 because of the delay. The lambdas copy tilt and won,
    // which end with this call, but refer to the scene objects and controllers, which must outlive
    // the tweens.
    rotation.OnComplete([this, &falling, &holding, &holders, tilt, won] {
        Tween::RotateZ(falling, tilt * SwingTilt, TiltSeconds).PingPong(SwingLoops);
        VibrationManager::ContinuousHaptic(0.3f, 1, 0.25f);
        Tween::MoveY(*_cutter, CutterY, CutSeconds).OnComplete([this, &falling, &holding, &holders, won] {
            Tween::MoveLocalY(falling, DropY, 1);
            Tween::MoveY(holding, SlackY, 0.15f);
            holders.DisposeAll();
            // Reported as the rope is cut, not after the drop, which still has a second to run;
            // FinishDelay is passed along with the result.
            TugOfWarMinigameManager::Instance()->OnCompleted(won, FinishDelay);
            VibrationManager::TransientVibration(1, 1);
        });
    });
}

}  // namespace TugOfWar
