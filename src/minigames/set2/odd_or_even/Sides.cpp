/*
 * Moves the marble objects between sack and hand for both sides and plays the hands' animations.
 * The player's marbles change lists when a cue of the right hand arrives, whereas the buddy's are
 * moved at once in PickMarbles. Marbles holds one side's two lists and carries out what a turn's
 * result asks for. When either hand has finished opening, the news goes through
 * PlayerTurnBehaviour::ShowCompleted to the rules, which judge the turn.
 */
#include "minigames/set2/odd_or_even/Sides.h"

#include "art/Parts.h"

#include "minigames/set2/odd_or_even/Rules.h"
#include "minigames/set2/odd_or_even/Tuning.h"

namespace OddOrEven {
namespace {

/// Keeps the first `count` of the list, and hides the rest.
std::vector<Ref<SceneObject>> Sack(const std::vector<Ref<SceneObject>>& all, SceneObject& sack, int count) {
    std::vector<Ref<SceneObject>> kept;
    for (std::size_t i = 0; i < all.size(); ++i) {
        SceneObject& marble = *all[i];
        // A count of 0 keeps none, and a count beyond the list's size simply keeps them all.
        const bool inPlay = int(i) < count;
        marble.SetActive(inPlay);
        if (!inPlay) continue;
        marble.SetParent(sack, Keep::LocalPose);
        Extensions::ResetLocalTransform(marble);
        kept.push_back(all[i]);
    }
    return kept;
}

// Snaps a marble to the origin of its new place. It leaves the lists alone, so the caller must
// move the entry itself.
void Hold(SceneObject& marble, SceneObject& place) {
    marble.SetParent(place, Keep::LocalPose);
    Extensions::ResetLocalTransform(marble);
}

}  // namespace

bool IsShowCompleted(const Cue& cue) {
    const auto* name = std::get_if<std::string>(&cue);
    // A cue that holds no string, or a name that ShowCue lacks, gives false.
    return name && ParseEnum<ShowCue>(*name) == ShowCue::ShowCompleted;
}

// Hands over marbles from the front of the hand, stopping early if the hand runs out before count
// is reached.
void Marbles::LoseHand(int count, Marbles& winner) {
    for (int i = 0; i < count && !inHand.empty(); ++i) {
        SceneObject& marble = *inHand.front();
        inHand.erase(inHand.begin());
        winner.WinMarble(marble);
    }
}

void Marbles::WinMarble(SceneObject& marble) {
    marble.SetParent(*sack);
    SceneObject& pouch = *sack->Parent();
    // The marble glides to the sack's origin, and the pouch gives a squash when it lands.
    Tween::MoveLocal(marble, {}, Tuning::MarbleMoveSeconds).Ease(Ease::InOutQuad).OnComplete([&marble, &pouch] {
        Extensions::ResetLocalTransform(marble);
        Art::Squash(pouch, 0.12f);
    });
    // Listed at once, while the marble is still on its way, so the sack's list is up to date for
    // the next pick.
    inSack.emplace_back(marble);
}

void Marbles::DropHand() {
    // The hand's list is emptied before its marbles return to this side's own sack, so none is in
    // both lists.
    const auto held = std::exchange(inHand, {});
    for (const auto& marble : held) WinMarble(*marble);
}

// The rules call this before the first turn. It fills the sack with count marbles and subscribes
// to the cues of both hands.
void PlayerTurnBehaviour::Initialize(OddOrEven_Gameplay& gameplay, int count) {
    _gameplay = gameplay;
    _marbles = {.sack = _sackParent, .inSack = Sack(_marblesInSack, *_sackParent, count), .inHand = {}};
    _rightHandAnimator->Cued.Add(this, &PlayerTurnBehaviour::OnRightHandCue);
    _leftHandAnimator->Cued.Add(this, &PlayerTurnBehaviour::OnLeftHandCue);
}

void PlayerTurnBehaviour::OnLeftHandCue(const Cue& cue) {
    if (IsShowCompleted(cue)) ShowCompleted();
}

void PlayerTurnBehaviour::OnRightHandCue(const Cue& cue) {
    const auto* name = std::get_if<std::string>(&cue);
    if (!name) return;
    const auto key = ParseEnum<RightHandCue>(*name);
    // Cues with other names are passed over.
    if (!key) return;
    switch (*key) {
        case RightHandCue::AddPick: Add_PickMarble(); break;
        case RightHandCue::AddDrop: Add_DropMarble(); break;
        case RightHandCue::RemovePick: Remove_PickMarble(); break;
        case RightHandCue::RemoveDrop: Remove_DropMarble(); break;
    }
}

// Starts the trip only; the marble itself moves later, on the pick and drop cues.
void PlayerTurnBehaviour::AddMarble() { _rightHandAnimator->SetTrigger(RightHandKey::Add); }
void PlayerTurnBehaviour::RemoveMarble() { _rightHandAnimator->SetTrigger(RightHandKey::Remove); }
void PlayerTurnBehaviour::AcceptMarbles(Turn) { _leftHandAnimator->SetTrigger(HandKey::Accept); }
void PlayerTurnBehaviour::OpenHand() { _leftHandAnimator->SetTrigger(HandKey::LeftHandOpen); }
void PlayerTurnBehaviour::Idle() { _leftHandAnimator->SetTrigger(HandKey::Idle); }

void PlayerTurnBehaviour::Add_PickMarble() {
    if (_marbles.inSack.empty()) return;
    _currentMarble = _marbles.inSack.back();
    _marbles.inSack.pop_back();
    // The marble may still be gliding home from the last turn, and that tween would go on moving
    // it under its new parent.
    Tween::CancelAll(*_currentMarble);
    Hold(*_currentMarble, *_rightHandParent);
}

void PlayerTurnBehaviour::Add_DropMarble() {
    // Nothing is carried if the sack was empty at the pick.
    if (!_currentMarble) return;
    _marbles.inHand.push_back(_currentMarble);
    // The first marble gets min(1, 5) - 1 = slot 0 of five; any beyond the last slot would share
    // it. The list of slots must not be empty, or the subtraction would wrap round.
    const std::size_t slot = std::min(_marbles.inHand.size(), _marbleTransformsInHand.size()) - 1;
    // The exchange clears the carried marble as it is put down, so a repeated drop does nothing.
    Hold(*std::exchange(_currentMarble, {}), *_marbleTransformsInHand[slot]);
}

void PlayerTurnBehaviour::Remove_PickMarble() {
    if (_marbles.inHand.empty()) return;
    // Taken from the back, so the marbles that remain still fill the slots from the first without
    // a gap.
    _currentMarble = _marbles.inHand.back();
    _marbles.inHand.pop_back();
    Hold(*_currentMarble, *_rightHandParent);
}

void PlayerTurnBehaviour::Remove_DropMarble() {
    if (!_currentMarble) return;
    _marbles.inSack.push_back(_currentMarble);
    Hold(*std::exchange(_currentMarble, {}), *_sackParent);
}

void PlayerTurnBehaviour::ShowCompleted() {
    // Does nothing until Initialize has supplied the rules.
    if (_gameplay) _gameplay->EvaluateStage();
}

void EnemyTurnBehaviour::Initialize(OddOrEven_Gameplay& gameplay, int count) {
    _gameplay = gameplay;
    _marbles = {.sack = _sackParent, .inSack = Sack(_marblesInSack, *_sackParent, count), .inHand = {}};
    _enemyAnimator->Cued.Add(this, &EnemyTurnBehaviour::OnCue);
}

/// The buddy's show ends a turn too: whichever hand opens first has it judged.
void EnemyTurnBehaviour::OnCue(const Cue& cue) {
    if (IsShowCompleted(cue) && _gameplay) _gameplay->Player().ShowCompleted();
}

void EnemyTurnBehaviour::SetStage(Turn turn) {
    // For the buddy's turn NextTurn has already sent Idle.
    if (turn == Turn::Player) _enemyAnimator->SetTrigger(HandKey::Idle);
}

void EnemyTurnBehaviour::PickMarbles(int count) {
    // Stops when the sack is empty, even if count asks for more.
    for (int i = 0; i < count && !_marbles.inSack.empty(); ++i) {
        SceneObject& marble = *_marbles.inSack.back();
        _marbles.inSack.pop_back();
        _marbles.inHand.emplace_back(marble);
        // Stops any glide left over from the last turn before the marble is put in its slot.
        Tween::CancelAll(marble);
        const std::size_t slot = std::min(_marbles.inHand.size(), _marbleTransformsInHand.size()) - 1;
        Hold(marble, *_marbleTransformsInHand[slot]);
        marble.SetActive(true);
        _enemyAnimator->SetTrigger(HandKey::SetHand);
    }
}

void EnemyTurnBehaviour::ShowHand() { _enemyAnimator->SetTrigger(HandKey::ShowHand); }
void EnemyTurnBehaviour::Idle() { _enemyAnimator->SetTrigger(HandKey::Idle); }

}  // namespace OddOrEven
