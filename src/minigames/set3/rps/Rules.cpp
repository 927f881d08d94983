/*
 * Runs a match from the camera's opening move to its outcome. The camera's cue plays the opening,
 * whose `Go` turns the buttons on; a press turns them off, starts both hands and leaves `Reveal`
 * to judge the throw after a delay. The player's hand then reports the end of the turn, or either
 * hand reports its last heart gone and `OnLose` closes the match.
 */
#include "minigames/set3/rps/Rules.h"

namespace RockPaperScissors {
namespace {

std::string Named(MoveType move) {
    std::string name{NameOf(move)};
    name.front() = char(std::tolower(name.front()));
    return name;
}

}  // namespace

void RPSLevelManager::Begin() {
    Initialize();
    _cameraCues->AnimEventOccured.Add(this, &RPSLevelManager::OnCameraCue);
    _opening->Go.Add(this, &RPSLevelManager::StartLevel);
    // Triggered after the listeners are in place, so the cue and `Go` find them there.
    _cameraAnimator->SetTrigger(CameraKey::Move);
}

void RPSLevelManager::Initialize() {
    for (const auto& button : _buttons) {
        button->OnSelect.Add(this, &RPSLevelManager::OnSelected);
        button->Initialize();
    }
    PlayerHand->Initialize();
    AIHand->Initialize();
    PlayerHand->OnLoseAll.Add(this, &RPSLevelManager::OnLose);
    // Only the player's hand is listened to, as it reports a turn's end after a win, a loss or a
    // draw alike.
    PlayerHand->OnTurnComplete.Add(this, &RPSLevelManager::Activate);
    AIHand->OnLoseAll.Add(this, &RPSLevelManager::OnLose);
}

void RPSLevelManager::OnCameraCue(const std::string& name) {
    // A name that is no cue parses to an empty optional, which differs from `CameraSet` and is
    // ignored too.
    if (ParseEnum<CameraCue>(name) != CameraCue::CameraSet) return;
    _cameraCues->AnimEventOccured.Remove(this, &RPSLevelManager::OnCameraCue);
    _opening->Play();
}

void RPSLevelManager::StartLevel() {
    _opening->Go.Remove(this, &RPSLevelManager::StartLevel);
    if (!HasOutcome()) SetActivationForButtons(true);
}

void RPSLevelManager::SetActivationForButtons(bool available) {
    for (const auto& button : _buttons) button->SetAvailable(available);
}

void RPSLevelManager::OnFrame() { _turnSign->SetActive(!_buttons.empty() && _buttons.front()->IsAvailable()); }

void RPSLevelManager::OnSelected(RPSButtonBehaviour& button) {
    if (!button.IsAvailable()) return;
    // The buttons go off first: a further press would overwrite the stored moves while `Reveal`
    // still waits to read them.
    SetActivationForButtons(false);
    _say->Hide();
    VibrationManager::Vibrate(HapticTypes::SoftImpact);
    _currentAIMove = Utilities::Extensions::PickRandom(_moves);
    _currentHumanMove = button.GetMoveType();
    PlayerHand->MakeMove(_currentHumanMove);
    AIHand->MakeMove(_currentAIMove);
    _rival->GetAnimator().SetTrigger(NameOf(RivalKey::Think));
    // Kept so that `OnLose` can stop a throw still waiting.
    _pendingResult = Start(Reveal());
}

Routine RPSLevelManager::Reveal() {
    co_await Seconds(_resultLearnDelay);
    const Result result = PlayerResult();
    const std::string mine = Named(_currentHumanMove), theirs = Named(_currentAIMove);
    if (result == Result::Draw) {
        _say->Say(fmt::format("Both threw {}: a draw", mine));
    } else if (result == Result::Win) {
        _say->Say(fmt::format("Your {} beats their {}!", mine, theirs), Palette::Mint);
    } else {
        _say->Say(fmt::format("Their {} beats your {}", theirs, mine), Palette::Coral);
    }
    if (result == Result::Draw) {
        PlayerHand->ShowResult(Result::Draw);
        AIHand->ShowResult(Result::Draw);
        _rival->GetAnimator().SetTrigger(NameOf(RivalKey::Idle));
        co_return;
    }
    const bool playerWins = result == Result::Win;
    PlayerHand->ShowResult(playerWins ? Result::Win : Result::Lose);
    AIHand->ShowResult(playerWins ? Result::Lose : Result::Win);
    _rival->GetAnimator().SetTrigger(NameOf(playerWins ? RivalKey::Groan : RivalKey::Cheer));
}

// `isAI` tells which side ran out of hearts, so true means the player has won and is passed to
// `Finish` as it is.
void RPSLevelManager::OnLose(bool isAI) {
    PlayerHand->OnTurnComplete.Remove(this, &RPSLevelManager::Activate);
    PlayerHand->OnLoseAll.Remove(this, &RPSLevelManager::OnLose);
    AIHand->OnLoseAll.Remove(this, &RPSLevelManager::OnLose);
    SetActivationForButtons(false);
    // A throw begun before the last blow landed is not played out: its result would strike a heart past the last.
    _pendingResult.Stop();
    PlayerHand->EndMatch();
    AIHand->EndMatch();
    _rival->GetAnimator().SetTrigger(NameOf(isAI ? RivalKey::Beaten : RivalKey::Won));
    if (isAI) _confetti->Play();
    VibrationManager::Vibrate(isAI ? HapticTypes::Success : HapticTypes::Failure);
    Finish(isAI);
}

}  // namespace RockPaperScissors
