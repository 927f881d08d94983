/*
 * Runs one bridge from the first tap to its outcome. Each accepted tap comes back from the
 * contestant as a step, which moves the row index on, glides the contestant to the pane on that
 * side and then judges it: safe glass opens input again, a checkpoint rests and then replays the
 * hints or ends the crossing, and other glass starts the fall. Input stays shut from the step
 * until that verdict, so hops don't overlap. The countdown runs alongside and can end the attempt
 * first.
 */
#include "minigames/contest/glass_bridge/Level.h"

#include "art/Palette.h"

namespace GlassBridge {

using namespace Tuning;

void Level::Prepare(int) {
    Initialize(*_inputManager);
    _cameraFollower->Initialize();
    _cameraFollower->TargetToFollow = PlayerController->Object();
    _countDown->Initialize(TimeLimit);
    _countDown->OnTimeComplete.Add(this, &Level::CountDownEnded);
    // After the contestant's: the first tap, which it ignores, only starts the level.
    _inputManager->Pressed.Add(this, &Level::TapToStart);
}

// The finish swing runs its tweens on the camera's object, which is the scene's and not this
// level's, so they are cancelled here.
void Level::End() { Tween::CancelAll(_cameraFollower->Object()); }

void Level::TapToStart() {
    _inputManager->Pressed.Remove(this, &Level::TapToStart);
    _countDown->SetStartCount(true);
    StartLevel();
    _cameraFollower->Enabled = true;
}

void Level::CountDownEnded() {
    _countDown->OnTimeComplete.Remove(this, &Level::CountDownEnded);
    PlayerController->Dispose();
    BreakAllGlasses();
    PlayerController->ActivateRagDoll();
    Finish(false);
}

void Level::Finish(bool isSuccess) {
    // Time can run out while a fall still waits for its glass to break, and both then arrive here;
    // the first decides.
    if (HasOutcome()) return;
    _countDown->SetStartCount(false);
    if (isSuccess) {
        // The follower stays enabled on a win because the swing works through its offset; a loss
        // stops it where it is.
        _cameraFollower->ConvertToFinish();
        VibrationManager::Vibrate(HapticTypes::Success);
        Won(WinSeconds);
    } else {
        _cameraFollower->Enabled = false;
        VibrationManager::Vibrate(HapticTypes::Failure);
        Lost(LossSeconds);
    }
}

void Level::Initialize(Input& inputManager) {
    if (_leftGlassListInOrder.size() != _rightGlassListInOrder.size())
        Log::Error("Left side and Right side glass bridge is not equal!!!!");
    _totalGoalStepCount = int(_leftGlassListInOrder.size());
    for (const auto& glass : _leftGlassListInOrder) glass->Initialize();
    for (const auto& glass : _rightGlassListInOrder) glass->Initialize();
    PlayerController->StepTaken.Add(this, &Level::TakeStep);
    PlayerController->Initialize(inputManager);
    // -1 stands for the start platform, so the first step lands on row 0.
    _currentIndex = -1;
}

void Level::StartLevel() {
    HintSafeFrom(0);
    PlayerController->IsEnabled = true;
}

// Flashes the safe panes from `row` right to the far end, not just up to the next checkpoint.
void Level::HintSafeFrom(int row) {
    for (auto i = std::size_t(row); i < std::size_t(_totalGoalStepCount); ++i) {
        for (const auto* side : {&_leftGlassListInOrder, &_rightGlassListInOrder}) {
            if (i < side->size() && (*side)[i]->IsSafe) (*side)[i]->Hint(Palette::Green, SafeHintSeconds);
        }
    }
}

void Level::BreakAllGlasses() {
    for (std::size_t i = 0; i < std::size_t(_totalGoalStepCount); ++i) {
        for (const auto* side : {&_leftGlassListInOrder, &_rightGlassListInOrder}) {
            if (i < side->size()) (*side)[i]->PlayBrokeAnim();
        }
    }
}

void Level::TakeStep(Step step) {
    if (_currentIndex + 1 < _totalGoalStepCount) ++_currentIndex;
    PlayerController->IsEnabled = false;
    PlayerController->PlayStepAnim(step);
    const auto& side = step == Step::Right ? _rightGlassListInOrder : _leftGlassListInOrder;
    // A row that one side lacks holds no pane to land on, so the hop is not taken.
    if (std::size_t(_currentIndex) >= side.size()) {
        PlayerController->IsEnabled = true;
        return;
    }
    Glass& target = *side[std::size_t(_currentIndex)];
    CharacterTakeNextStep(target.Object(), [this, &target] { CheckStep(target); });
}

void Level::CharacterTakeNextStep(SceneObject& target, Action action) {
    SceneObject& character = PlayerController->Object();
    const Vec3 from = character.Position();
    Tween::Value(character, from, target.Position(), HopSeconds, [&character](Vec3 at) {
        // Only x and z glide. The height is kept as it is, so the rise of the hop comes from the
        // animation.
        character.SetPosition({at.x, character.Position().y, at.z});
    }).OnComplete([action = std::move(action)] {
        VibrationManager::Vibrate(HapticTypes::SoftImpact);
        action();
    });
}

// Judges a pane once the hop has landed. A checkpoint's second glide leads to the pane already
// underfoot, so it serves as a pause of HopSeconds.
void Level::CheckStep(Glass& glassBehaviour) {
    if (glassBehaviour.IsSafe) {
        PlayerController->IsEnabled = true;
    } else if (glassBehaviour.IsCheckpoint) {
        // A rest on the checkpoint before the glass ahead shows again.
        CharacterTakeNextStep(glassBehaviour.Object(), [this] {
            // With eight rows and checkpoints at 3 and 7, row 3 gives 3 < 7 and play goes on,
            // while row 7 ends the crossing.
            if (_currentIndex < _totalGoalStepCount - 1) {
                HintSafeFrom(_currentIndex);
                PlayerController->IsEnabled = true;
            } else {
                Cross();
            }
        });
    } else {
        Start(Fall(glassBehaviour));
    }
}

void Level::Cross() {
    Tween::RotateY(PlayerController->Object(), 180, TurnSeconds).Ease(Ease::OutCirc);
    PlayerController->Animator->SetTrigger(PlayerKey::Cheer);
    PlayerController->StepTaken.Remove(this, &Level::TakeStep);
    PlayerController->Dispose();
    Finish(true);
}

Routine Level::Fall(Ref<Glass> glassBehaviour) {
    PlayerController->StepTaken.Remove(this, &Level::TakeStep);
    PlayerController->Dispose();
    const auto row = std::size_t(_currentIndex);
    for (const auto* side : {&_leftGlassListInOrder, &_rightGlassListInOrder}) {
        if (row < side->size() && !(*side)[row]->IsSafe) (*side)[row]->Hint(Palette::Red, UnsafeHintSeconds);
    }
    co_await Seconds(BreakSeconds);
    glassBehaviour->PlayBrokeAnim();
    PlayerController->ActivateRagDoll();
    Finish(false);
}

}  // namespace GlassBridge
