#include "minigames/contest/simon_says/Floor.h"

#include "engine/navigation/Navigation.h"
#include "minigames/contest/simon_says/Controller.h"

namespace SimonSays {
namespace {

constexpr Between RiseSeconds{0.35f, 0.7f};
constexpr Between LowerSeconds{0.45f, 0.7f};
constexpr float StartLowerSeconds = 0.8f;
constexpr float BoardSecondDelay = 1;

}  // namespace

void GroundCell::Rise() {
    const float seconds = Chance().Range(RiseSeconds);
    Tween::MoveLocalY(Object(), RisenY, seconds).Ease(Ease::OutCirc);
    Tween::Fade(Object(), 1, seconds);
}

void GroundCell::Lower() { Tween::MoveLocalY(Object(), LoweredY, Chance().Range(LowerSeconds)).Ease(Ease::InBack); }

void GroundCell::Open() {
    _animator->SetTrigger("Open");
    for (const auto& collider : _closingColliders) collider->SetActive(false);
    _aiFallTrigger->SetActive(true);
    _aiObstacle->SetActive(true);
}

void GroundCell::CloseFrontColliders() {
    for (const auto& collider : _frontColliders) collider->SetActive(false);
}

void GroundOrder::Open() {
    for (const auto& cell : _cells) {
        if (cell->Color() != _trueColor) cell->Open();
    }
}

void GroundOrder::ForSafe(void (GroundCell::*action)()) {
    for (const auto& cell : _cells) {
        if (cell->Color() == _trueColor) ((*cell).*action)();
    }
}

Routine GroundController::RiseNextOrderLate() {
    Controller& controller = Controller::Instance();
    if (controller.GameFinished) co_return;
    const int i = ++_currentGroundOrder;
    if (i >= int(_groundOrderSets.size())) {
        controller.FinishBroken();
        co_return;
    }
    const GroundOrderSet& row = _groundOrderSets[std::size_t(i)];
    SetIndicator();
    ArrowSet(i);
    row.groundOrder->Rise();
    const bool last = i == int(_groundOrderSets.size()) - 1;
    if (last) row.groundOrder->CloseFrontColliders();
    co_await Seconds(SettleSeconds);
    CloseFrontColliders(i);
    // The row has risen and the way onto it is open: the runners' ground is where it now stands.
    Navigation::Rebuild();
    controller.CurrentLevel().AIController().SendRemainAisToRandomOrderPoint(i);
    co_await Seconds(row.duration);
    OpenCurrentOrder();
    if (i >= 1) {
        _groundOrderSets[std::size_t(i - 1)].groundOrder->Lower();
        LowerStartSection();
    }
    co_await Seconds(SettleSeconds);
    RiseNextOrder();
}

void GroundController::StopOrder() {
    StopRoutines();
    for (const auto& row : _groundOrderSets) row.groundOrder->Lower();
}

void GroundController::OpenCurrentOrder() { _groundOrderSets.at(std::size_t(_currentGroundOrder)).groundOrder->Open(); }

void GroundController::LowerStartSection() {
    if (_startSection->LocalPosition().y > GroundCell::LoweredY) {
        Tween::MoveLocalY(*_startSection, GroundCell::LoweredY, StartLowerSeconds).Ease(Ease::InBack);
    }
}

void GroundController::SetIndicator() {
    const GroundOrderSet& row = _groundOrderSets.at(std::size_t(_currentGroundOrder));
    Controller::Instance().DollController().Indicator_Set(row.groundOrder->TrueColor(), int(row.duration));
}

void GroundController::CloseFrontColliders(int order) {
    if (order == 0) return Controller::Instance().CloseStartColliders();
    _groundOrderSets.at(std::size_t(order - 1)).groundOrder->CloseFrontColliders();
}

void GroundController::ArrowSet(int order) {
    if (order >= 1) _groundOrderSets.at(std::size_t(order - 1)).groundOrder->Arrow_Close();
    if (order == int(_groundOrderSets.size()) - 1) {
        _finishArrow->SetActive(true);
    } else {
        _groundOrderSets.at(std::size_t(order)).groundOrder->Arrow_Open();
    }
}

void DollController::Indicator_Set(CellColor color, int second) {
    _boardRenderer->material = CellMaterial(color);
    _currentSecond = second;
    _secondText->text = std::to_string(_currentSecond);
    _animator->SetTrigger("Rise");
    Start(Indicator_SetLate());
}

Routine DollController::Indicator_SetLate() {
    co_await Seconds(BoardSecondDelay);
    _countBack.Stop();
    _countBack = Every(1, 1, [this] { CountBack(); });
}

void DollController::CountBack() {
    // A count that starts at 0 or less ends on its first tick, at 0.
    _currentSecond = std::max(_currentSecond - 1, 0);
    _secondText->text = std::to_string(_currentSecond);
    if (_currentSecond > 0) {
        VibrationManager::Vibrate(HapticTypes::MediumImpact);
        return;
    }
    _countBack.Stop();
    _animator->SetTrigger("Lower");
    VibrationManager::Vibrate(HapticTypes::HeavyImpact);
}

}  // namespace SimonSays
