/*
 * Runs the tug from the chosen level to the fall of the losing side. `Prepare` picks the level and
 * must come before `Begin`, which shows it and waits for the bar's first click. From then on each
 * frame tests for an end before it moves the teams, the camera and the pullers' speed. Once an end
 * is found `_completed` stops that work, and the `Fall` routine plays the rest on timers and
 * reports the result.
 */
#include "minigames/set3/tug_of_war/Rules.h"

namespace TugOfWar {

using namespace Tuning;

void TugOfWarGameplayManager::Prepare(int levelIndex) {
    _currentLevel = &LevelAt(_levelList, levelIndex);
    RenderSettings& render = Game().Render();
    render.sun = _currentLevel->Light;
    render.sky = _currentLevel->Sky;
    render.fog.color = _currentLevel->Sky.horizon;
    for (const auto& level : _levelList) {
        level.Environment->SetActive(false);
        level.StrengthBarBehaviour->Object().SetActive(false);
    }
}

void TugOfWarGameplayManager::Begin() {
    _currentLevel->Environment->SetActive(true);
    // `Initialize` subscribes to this bar's first click, so the bar has to be set before it is
    // called.
    StrengthBarBehaviour = _currentLevel->StrengthBarBehaviour;
    _currentLevel->StrengthBarBehaviour->Object().SetActive(true);
    Initialize();
}

void TugOfWarGameplayManager::End() {
    // The game's own tweens only: those of the screens, the balloons and the haptics go on.
    Tween::CancelAllWithin(Game().Object());
}

void TugOfWarGameplayManager::Initialize() {
    _rivalPullers->SetManualSpeed();
    StrengthBarBehaviour->OnFirstClick.Add(this, &TugOfWarGameplayManager::OnFirstClick);
}

void TugOfWarGameplayManager::OnFirstClick() {
    _rivalPullers->StopManuelSpeed();
    ShakeRope();
    _activated = true;
}

void TugOfWarGameplayManager::ShakeRope() {
    Tween::MoveY(*_rope, Chance().Range(ShakeHeight), Chance().Range(ShakeSeconds));
    // Only the sideways tween starts the next round; the height tween has its own random length
    // and may end sooner or later.
    Tween::MoveX(*_rope, Chance().Range(ShakeSideways), Chance().Range(ShakeSeconds)).OnComplete([this] {
        ShakeRope();
    });
}

void TugOfWarGameplayManager::OnFrame() {
    if (!_activated || _completed) return;
    const Vec3 flag = _flag->Position();
    // The flag takes its height and depth from the shaking rope but keeps its own x.
    _flag->SetPosition({flag.x, _rope->Position().y - FlagDrop, _rope->Position().z});
    if (CheckEnd()) return;
    Drift(Time::Delta());
    FollowWithCamera();
    SetPullingSpeed();
}

void TugOfWarGameplayManager::Drift(float dt) {
    const float s = EnemySpeed;
    Vec3 own = _ownTeam->Position(), rivals = _rivals->Position();
    float ownTarget = own.x + dt * s, rivalsTarget = rivals.x + dt * s;
    // The sign flips inside the band: with a negative speed both teams head for +x there, toward
    // the rivals' edge, and for -x outside it. `RivalsShare` scales the rivals' step only inside
    // the band.
    if (StrengthBarBehaviour->OnIndicating()) {
        ownTarget = own.x - dt * s;
        rivalsTarget = rivals.x - RivalsShare * dt * s;
    }
    rivalsTarget = std::clamp(rivalsTarget, RivalsBackLimit, RivalsFrontLimit);
    const float closing = Clamp01(dt * Closing);
    own.x = Lerp(own.x, ownTarget, closing);
    rivals.x = Lerp(rivals.x, rivalsTarget, closing);
    _ownTeam->SetPosition(own);
    _rivals->SetPosition(rivals);
}

void TugOfWarGameplayManager::CameraTo(const CameraView& view, float seconds) {
    Tween::MoveLocal(*Camera, view.position, seconds);
    Tween::RotateLocal(*Camera, view.euler, seconds);
}

void TugOfWarGameplayManager::FollowWithCamera() {
    const float rivals = _rivals->Position().x, own = _ownTeam->Position().x;
    // Between `BehindUnderX` and `OverheadFromX` the view is left alone, so a team hovering near
    // one limit does not make the camera flip. The view from behind can only follow the overhead
    // one, as `_overheadView` starts false.
    if (rivals >= OverheadFromX && !_overheadView) {
        CameraTo(_views.overhead, OverheadSeconds);
        _overheadView = true;
        _dangerView = false;
    } else if (rivals <= BehindUnderX && _overheadView) {
        CameraTo(_views.behind, ViewSeconds);
        _overheadView = false;
        _dangerView = false;
    }
    // Tested last, so that danger overrides a move begun above in the same frame. `_dangerView` is
    // cleared only by a change between the other two views.
    if (own <= DangerUnderX && !_dangerView) {
        Tween::CancelAll(*Camera);
        CameraTo(_views.danger, ViewSeconds);
        _dangerView = true;
    }
}

void TugOfWarGameplayManager::SetPullingSpeed() {
    const float rivals = _rivals->Position().x;
    // `_onSpeeding` lets each crossing of the limit act once, so the step up and the step down
    // alternate.
    if (rivals >= PullingFromX && !_onSpeeding) {
        _rivalPullers->SetAnimationSpeed(PullingStep);
        _onSpeeding = true;
    } else if (rivals < PullingFromX && _onSpeeding) {
        _rivalPullers->SetAnimationSpeed(-PullingStep);
        _onSpeeding = false;
    }
}

bool TugOfWarGameplayManager::CheckEnd() {
    // The loss is tested first, so that it wins a tie.
    if (_ownTeam->Position().x <= LossX) {
        Lose();
    } else if (_rivals->Position().x >= WinX) {
        Win();
    } else {
        return false;
    }
    _completed = true;
    return true;
}

void TugOfWarGameplayManager::Lose() {
    // The flag goes to the half that holds, not the one that falls with the losers.
    _flag->SetParent(*_fakeRopes.PlayerRope);
    _rivalPullers->SetManualSpeed();
    Start(Fall(*_ownTeam, *_fakeRopes.EnemyRope, *_fakeRopes.PlayerRope, *_ownPullers, *_rivalPullers, false));
}

void TugOfWarGameplayManager::Win() {
    _flag->SetParent(*_fakeRopes.EnemyRope);
    Tween::CancelAll(*Camera);
    CameraTo(_views.danger, ViewSeconds);
    Start(Fall(*_rivals, *_fakeRopes.PlayerRope, *_fakeRopes.EnemyRope, *_rivalPullers, *_ownPullers, true));
}

Routine TugOfWarGameplayManager::Fall(SceneObject& team, SceneObject& falling, SceneObject& holding,
                                      TeamController& fallers, TeamController& holders, bool won) {
    StrengthBarBehaviour->Dispose();
    _rope->SetActive(false);
    falling.SetActive(true);
    holding.SetActive(true);
    team.SetParent(falling);

    // The winners' rope half is let go a moment later than the losers' is pulled over.
    const float tilt = won ? 1 : -1;
    // The delay applies to the falling half's turn, and only when the player wins; on a loss it
    // turns at once.
    const float letGo = won ? WinTiltDelay : 0;
    Tween::RotateZ(falling, tilt * FallTilt, TiltSeconds).Ease(Ease::OutBounce).Delay(letGo);
    Tween::MoveLocalX(team, won ? RivalsSlide : OwnSlide, won ? RivalsSlideSeconds : OwnSlideSeconds);
    Tween::MoveLocalY(team, SlideDown, SlideDownSeconds);
    co_await Seconds(FinishAfter);
    fallers.SetOnFinish();
    holders.SetManualSpeed();

    // `FinishAfter` has already passed, so taking it off makes this wait end just as the first
    // turn does, delay included, before the swing starts on the same half.
    co_await Seconds(letGo + TiltSeconds - FinishAfter);
    Tween::RotateZ(falling, tilt * SwingTilt, TiltSeconds).PingPong(SwingLoops);
    VibrationManager::ContinuousHaptic(CutBuzz, 1, CutBuzzSeconds);
    Tween::MoveY(*_cutter, CutterY, CutSeconds);

    // The half drops only when the blade's move is over, and the result is reported as the drop
    // begins.
    co_await Seconds(CutSeconds);
    Tween::MoveLocalY(falling, DropY, DropSeconds);
    Tween::MoveY(holding, SlackY, SlackSeconds);
    holders.DisposeAll();
    OnCompleted(won);
    VibrationManager::TransientVibration(1, 1);
}

void TugOfWarGameplayManager::OnCompleted(bool won) {
    // Splash 0 is for a win and 1 for a loss; a level without particles skips both.
    if (_currentLevel->HasParticle) _currentLevel->Splash[won ? 0 : 1]->Play();
    Finish(won);
}

}  // namespace TugOfWar
