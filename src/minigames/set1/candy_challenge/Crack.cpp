#include "minigames/set1/candy_challenge/Manager.h"

namespace CandyChallenge {
namespace {

constexpr float BarDelay = 1;
constexpr float DetachSeconds = 0.31f;
constexpr float NextPieceSeconds = 1;
constexpr float DropHeight = -3;
constexpr float DropSeconds = 15;
constexpr float TurnSeconds = 0.7f;
constexpr Between BreakIntensity{0.55f, 0.81f};
constexpr float WinDelay = 0.5f;
constexpr float LossDelay = 1.5f;

}  // namespace

void HandBehaviour::SetPosition(int index, Action callback) {
    const SceneObject& target = *_targetPositions.at(std::size_t(index));
    Tween::Move(Object(), target.Position(), ReachSeconds);
    Tween::Rotate(Object(), target.Euler(), ReachSeconds).OnComplete(std::move(callback));
}

void CrackStage::PlayAnimation() {
    _cameraAnimator->SetTrigger("Second_Stage");
    _candyContainerAnimator->SetTrigger("Second_Stage");
    Tween::After(*_owner, BarDelay, [this] {
        BalanceBarController->Object().SetActive(true);
        Iterate();
    });
}

void CrackStage::OnInstaller() {
    _arrowIndicator->OnArrowStop.Add(&*_owner, [this](BalanceColor color) { OnArrowStop(color); });
    BalanceBarController->Initialize();
    BalanceBarController->BalanceBarBehaviour->OnStop = [this] { Calculate(_balanceColor); };
}

void CrackStage::Iterate() {
    if (_index < int(CandyPieceBehaviours.size())) {
        BalanceBarController->BalanceBarBehaviour->Play();
        _handBehaviour->SetPosition(_index, [this] {
            _handBehaviour->SetToArmature(CandyPieceBehaviours[std::size_t(_index)]->Object());
            BalanceBarController->Enabled = true;
        });
        return;
    }
    Manager::Instance().OnCompleted(true, WinDelay);
    _handBehaviour->StopAnimator();
}

void CrackStage::Calculate(BalanceColor color) {
    switch (color) {
        case BalanceColor::Red: return Fail();
        case BalanceColor::Orange: BarPowerColorizer->IterateMax(); break;
        case BalanceColor::Yellow:
        case BalanceColor::LightGreen: BarPowerColorizer->Iterate(); break;
        case BalanceColor::DarkGreen: BarPowerColorizer->Reset(); break;
    }
    Success();
}

void CrackStage::DropAway(SceneObject& piece, SceneObject& into) {
    piece.SetParent(into);
    Tween::MoveLocalY(piece, DropHeight, DropSeconds);
    Tween::TurnLocal(piece, Axis::Up, -90, TurnSeconds);
}

void CrackStage::Success() {
    BalanceBarController->Enabled = false;
    const Ref<CandyPieceBehaviour> piece = CandyPieceBehaviours[std::size_t(_index)];
    _handBehaviour->Break();
    VibrationManager::TransientVibration(Chance().Range(BreakIntensity), 1);
    Tween::After(*_owner, DetachSeconds, [this, piece] { DropAway(piece->Object(), Manager::Instance().Object()); });
    Tween::After(*_owner, NextPieceSeconds, [this] {
        _handBehaviour->Idle();
        Iterate();
    });
    ++_index;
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
    Tween::After(*_owner, DetachSeconds, [this, piece] {
        // To the game's own root rather than the world's, so that the piece goes when the game does.
        DropAway(piece->Object(), Manager::Instance().Object());
        PlayFailText();
        Manager::Instance().OnCompleted(false, LossDelay);
    });
}

}  // namespace CandyChallenge
