/*
 * Runs the level as one throw by the buddy and up to two by the player, who wins by stopping a
 * marble further down the lane. EvaluateResult uses stageIndex to tell which throw it is judging,
 * then sets the next stage or the finish on a delay. CameraZoomIn must name the marble before a
 * result can be taken.
 */
#include "minigames/set1/closest_marble/Rules.h"

#include "minigames/set1/closest_marble/Tuning.h"

namespace ClosestMarble {
namespace {

constexpr float CameraGlideSeconds = 0.6f;

}  // namespace

using namespace Tuning;

void ClosestMarble_Gameplay::InitGameplay() {
    _player->Initialize(*this);
    _buddy->Initialize(*this);
    stageIndex = 0;
    After(FirstStageSeconds, [this] { StartStage(TurnValue::Buddy); });
}

void ClosestMarble_Gameplay::StartStage(TurnValue turn) {
    PutCameraUnder(*_cameraNormalParent);
    if (turn == TurnValue::Buddy) {
        _player->ResetStage();
        _buddy->SetStage();
        return;
    }
    _player->SetStage();
    _tutorial->SetActive(true);
    MarbleReady(stageIndex);
}

void ClosestMarble_Gameplay::CameraZoomIn(SceneObject& ball) {
    _currentBall = ball;
    if (_turn == TurnValue::Player) PutCameraUnder(*_cameraZoomInParent);
}

void ClosestMarble_Gameplay::EvaluateResult() {
    if (!_currentBall || HasOutcome()) return;
    const float z = _currentBall->Position().z;
    auto& lines = _lines;
    if (stageIndex == 0) {
        lines[0]->DrawLine(z, false);
        currentScore = z;
        stageIndex = 1;
        After(NextStageSeconds, [this] { StartStage(TurnValue::Player); });
    } else if (stageIndex == 1) {
        // Strictly further: against a score of 8, a marble at 8.2 beats it and one at 8 does not.
        isClosest = z > currentScore;
        lines[1]->DrawLine(z, isClosest);
        stageIndex = 2;
        if (isClosest) {
            lines[0]->RemoveLine();
            After(NextStageSeconds, [this] { LevelFinished(true); });
        } else {
            After(NextStageSeconds, [this] {
                _lines[1]->RemoveLine();
                StartStage(TurnValue::Player);
            });
        }
    } else {
        isClosest = z > currentScore;
        lines[0]->RemoveLine();
        lines[std::size_t(stageIndex)]->DrawLine(z, isClosest);
        const bool won = isClosest;
        After(NextStageSeconds, [this, won] { LevelFinished(won); });
    }
}

void ClosestMarble_Gameplay::PutCameraUnder(SceneObject& parent) {
    SceneObject& camera = _gameCamera->Object();
    // A glide already under way to this parent is left to finish.
    if (camera.Parent() == &parent) return;
    // Keeping the world pose avoids a jump. The old glide is cancelled before the new tweens are
    // made, or they would be cancelled with it.
    camera.SetParent(parent, Keep::WorldPose);
    Tween::CancelAll(camera);
    Tween::MoveLocal(camera, {}, CameraGlideSeconds).Ease(Ease::InOutSine);
    Tween::RotateLocal(camera, {}, CameraGlideSeconds).Ease(Ease::InOutSine);
}

}  // namespace ClosestMarble
