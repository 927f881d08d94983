/*
 * Runs the breaking stage as a loop over the pieces. Iterate starts the bar and sends the hand to
 * the next piece, a tap stops the bar, and Calculate judges the last colour the arrow reported. A
 * good stop drops the piece and comes back to Iterate after a pause, until no piece is left and
 * the level is won; a red one cracks the candy and loses. OnInstaller must run before the first
 * tap, as it makes these connections.
 */
#include "minigames/set1/candy_challenge/Gameplay.h"
#include "minigames/set1/candy_challenge/Tuning.h"

namespace CandyChallenge {

using namespace Tuning;

void HandBehaviour::SetPosition(int index, Action callback) {
    const SceneObject& target = *_targetPositions.at(std::size_t(index));
    Tween::Move(Object(), target.Position(), ReachSeconds);
    // Both tweens take the same time, so one callback serves for the pair.
    Tween::Rotate(Object(), target.Euler(), ReachSeconds).OnComplete(std::move(callback));
}

void CrackStage::PlayAnimation() {
    _cameraAnimator->SetTrigger(StageMove::Second_Stage);
    _candyContainerAnimator->SetTrigger(StageMove::Second_Stage);
    _rules->Start(ShowBar());
}

Routine CrackStage::ShowBar() {
    co_await Seconds(BarDelay);
    BalanceBarController->Object().SetActive(true);
    Iterate();
}

void CrackStage::OnInstaller() {
    _arrowIndicator->OnArrowStop.Add(&*_rules, [this](BalanceColor color) { OnArrowStop(color); });
    BalanceBarController->Initialize();
    // The colour is read at the moment of the stop. It starts as Red, so a stop before any segment
    // has been reported fails.
    BalanceBarController->BalanceBarBehaviour->OnStop = [this] { Calculate(_balanceColor); };
}

void CrackStage::Iterate() {
    if (_index < int(CandyPieceBehaviours.size())) {
        BalanceBarController->BalanceBarBehaviour->Play();
        _handBehaviour->SetPosition(_index, [this] {
            _handBehaviour->SetToArmature(CandyPieceBehaviours[std::size_t(_index)]->Object());
            // Taps count only once the hand holds the piece, which also keeps _index from moving
            // on before this callback has used it.
            BalanceBarController->Enabled = true;
        });
        return;
    }
    // Reached when _index equals the number of pieces, so an empty list wins at once.
    _rules->OnCompleted(true, WinDelay);
    _handBehaviour->StopAnimator();
}

void CrackStage::Calculate(BalanceColor color) {
    switch (color) {
        // Returns from the method, so Success below is skipped and _index stays on the cracked
        // piece.
        case BalanceColor::Red: return Fail();
        case BalanceColor::Orange: BarPowerColorizer->IterateMax(); break;
        case BalanceColor::Yellow:
        case BalanceColor::LightGreen: BarPowerColorizer->Iterate(); break;
        case BalanceColor::DarkGreen: BarPowerColorizer->Reset(); break;
    }
    Success();
}

void CrackStage::DropAway(SceneObject& piece) {
    // To the game's own root rather than the world's, so that the piece goes when the game does.
    piece.SetParent(*_rules->Object().Parent());
    Tween::MoveLocalY(piece, DropHeight, DropSeconds);
    Tween::TurnLocal(piece, Axis::Up, -90, TurnSeconds);
}

void CrackStage::Success() {
    // Shut before the pause that follows, so a second tap cannot break off another piece.
    BalanceBarController->Enabled = false;
    const Ref<CandyPieceBehaviour> piece = CandyPieceBehaviours[std::size_t(_index)];
    _handBehaviour->Break();
    VibrationManager::TransientVibration(Chance().Range(BreakIntensity), 1);
    // The piece is handed over because _index has moved on by the time the routine drops it.
    _rules->Start(BreakOff(piece));
    ++_index;
}

Routine CrackStage::BreakOff(Ref<CandyPieceBehaviour> piece) {
    // If NextPieceSeconds were 2 and the drop came 0.52 seconds after this, the second wait would
    // be 1.48, so a late frame does not slow the pace.
    const double stopped = Time::Now();
    co_await Seconds(DetachSeconds);
    DropAway(piece->Object());
    // From the stop, not from the drop.
    co_await Seconds(float(stopped + NextPieceSeconds - Time::Now()));
    _handBehaviour->Idle();
    Iterate();
}

void CrackStage::Fail() {
    if (_failed) return;
    _failed = true;
    BalanceBarController->Enabled = false;
    _fullCandy->SetActive(false);
    _handBehaviour->Break();
    const Ref<CandyPieceBehaviour> piece = CandyPieceBehaviours[std::size_t(_index)];
    piece->GetTogether();
    VibrationManager::TransientVibration(1, 1);
    _rules->Start(CrackApart(piece));
}

Routine CrackStage::CrackApart(Ref<CandyPieceBehaviour> piece) {
    co_await Seconds(DetachSeconds);
    DropAway(piece->Object());
    PlayFailText();
    // Iterate is not called again on this path, so the bar stays stopped while the loss is on its
    // way.
    _rules->OnCompleted(false, LossDelay);
}

}  // namespace CandyChallenge
