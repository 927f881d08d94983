/*
 * Moves the floor through its rows as a chain of routines, each raising one row, waiting, opening
 * its wrong cells and starting the next. GroundController keeps the index and the timing,
 * GroundOrder picks cells by the safe colour, and GroundCell does the moving and switching. Calls
 * that take no row number work on the current index, so it must be advanced first.
 */
#include "minigames/contest/simon_says/Floor.h"

#include "engine/navigation/Navigation.h"
#include "minigames/contest/simon_says/Controller.h"

namespace SimonSays {

void GroundCell::Rise() {
    // Each cell draws its own time, so a row rises unevenly; move and fade share the draw and end
    // together.
    const float seconds = Chance().Range(Tuning::RiseSeconds);
    Tween::MoveLocalY(Object(), Tuning::RisenY, seconds).Ease(Ease::OutCirc);
    Tween::Fade(Object(), 1, seconds);
}

void GroundCell::Lower() {
    Tween::MoveLocalY(Object(), Tuning::LoweredY, Chance().Range(Tuning::LowerSeconds)).Ease(Ease::InBack);
}

void GroundCell::Open() {
    _animator->SetTrigger(Trapdoor::Open);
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

// Calls the given method on every cell of the safe colour, so a row with two such cells shows two
// arrows.
void GroundOrder::ForSafe(void (GroundCell::*action)()) {
    for (const auto& cell : _cells) {
        if (cell->Color() == _trueColor) ((*cell).*action)();
    }
}

Routine GroundController::RiseNextOrderLate() {
    // Checked once per row: a row already under way still runs through its steps after an outcome.
    if (_rules->GameFinished()) co_return;
    // The index starts at -1, so the first call raises row 0. With three rows, the fourth call
    // gets 3, reports the end and breaks the chain.
    const int i = ++_currentGroundOrder;
    if (i >= int(_groundOrderSets.size())) {
        _rules->FinishBroken();
        co_return;
    }
    const GroundOrderSet& row = _groundOrderSets[std::size_t(i)];
    SetIndicator();
    ArrowSet(i);
    row.groundOrder->Rise();
    const bool last = i == int(_groundOrderSets.size()) - 1;
    // A row's front is otherwise opened by the row after it. The last has none, so it opens its
    // own.
    if (last) row.groundOrder->CloseFrontColliders();
    co_await Seconds(Tuning::SettleSeconds);
    CloseFrontColliders(i);
    // The row has risen and the way onto it is open: the runners' ground is where it now stands.
    Navigation::Rebuild();
    _rules->CurrentLevel().AIController().SendRemainAisToRandomOrderPoint(i);
    co_await Seconds(row.duration);
    OpenCurrentOrder();
    // The row behind sinks only now, which leaves runners the whole wait to leave it. Row 0 lowers
    // nothing; row 1 lowers row 0 and the start section.
    if (i >= 1) {
        _groundOrderSets[std::size_t(i - 1)].groundOrder->Lower();
        LowerStartSection();
    }
    co_await Seconds(Tuning::SettleSeconds);
    RiseNextOrder();
}

void GroundController::StopOrder() {
    // Stopped before lowering, or a waiting routine could still raise the next row.
    StopRoutines();
    for (const auto& row : _groundOrderSets) row.groundOrder->Lower();
}

void GroundController::OpenCurrentOrder() { _groundOrderSets.at(std::size_t(_currentGroundOrder)).groundOrder->Open(); }

void GroundController::LowerStartSection() {
    // Called again for each later row; the test skips the move once the section is down.
    if (_startSection->LocalPosition().y > Tuning::LoweredY) {
        Tween::MoveLocalY(*_startSection, Tuning::LoweredY, Tuning::StartLowerSeconds).Ease(Ease::InBack);
    }
}

void GroundController::SetIndicator() {
    const GroundOrderSet& row = _groundOrderSets.at(std::size_t(_currentGroundOrder));
    // The cast drops fractions: a row of 4.5 seconds shows 4.
    _rules->DollController().Indicator_Set(row.groundOrder->TrueColor(), int(row.duration));
}

// Opens the way onto row `order` by switching off the colliders at the front of what lies before
// it.
void GroundController::CloseFrontColliders(int order) {
    if (order == 0) return _rules->CloseStartColliders();
    _groundOrderSets.at(std::size_t(order - 1)).groundOrder->CloseFrontColliders();
}

void GroundController::ArrowSet(int order) {
    if (order >= 1) _groundOrderSets.at(std::size_t(order - 1)).groundOrder->Arrow_Close();
    // On the last row the finish arrow takes the place of the arrows on the safe cells.
    if (order == int(_groundOrderSets.size()) - 1) {
        _finishArrow->SetActive(true);
    } else {
        _groundOrderSets.at(std::size_t(order)).groundOrder->Arrow_Open();
    }
}

}  // namespace SimonSays
