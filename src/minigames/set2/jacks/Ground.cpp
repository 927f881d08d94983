/*
 * Lays each stage's stones from one list and moves the picked ones into the bowl. Initialize must
 * come first, since each stone laid is handed the gameplay. _totalCollected is both the index of
 * the next stone to lay and the last bowl place given out, so a stage has to be fully picked
 * before SetGround lays another.
 */
#include "minigames/set2/jacks/Ground.h"

#include "minigames/set2/jacks/Rules.h"

namespace Jacks {

void JacksGroundHandler::Initialize(JacksGameplay& gameplay) {
    _gamePlay = gameplay;
    _currentCollected = _totalCollected = 0;
}

void JacksGroundHandler::SetGround(int stoneCount) {
    // The old listeners go first, so a stone laid again isn't counted twice.
    for (const auto& stone : _jacksOnGround) {
        stone->Collected.Remove(this, &JacksGroundHandler::SpawnOnBowl);
        stone->Evaluate.RemoveAll(this);
    }
    _jacksOnGround.clear();
    _currentCollected = 0;

    for (int i = 0; i < stoneCount; ++i) {
        // After a stage of three, the next starts at stone 3; running past the list throws.
        JacksStone& stone = *_allJacks.at(std::size_t(_totalCollected + i));
        stone.Object().SetParent(*_jackPositionsOnGround.at(std::size_t(i)), Keep::LocalPose);
        Utilities::Extensions::ResetLocalTransform(stone.Object());
        stone.Lay(*_gamePlay);
        stone.Spawn();
        _jacksOnGround.emplace_back(stone);
        stone.Collected.Add(this, &JacksGroundHandler::SpawnOnBowl);
        stone.Evaluate.Add(this, [this, &stone] { EvaluateCollect(stone); });
    }
}

void JacksGroundHandler::SetCollectable(bool collectable) {
    for (const auto& stone : _jacksOnGround) stone->SetCollectable(collectable);
}

void JacksGroundHandler::EvaluateCollect(JacksStone& stone) {
    _gamePlay->HideTutorial();
    ++_currentCollected;
    ++_totalCollected;
    // The place is the stone's from the tap, so that stones picked in quick turn never share one.
    stone.TakeBowlSlot(_totalCollected);
    if (_currentCollected == int(_jacksOnGround.size())) _gamePlay->AllStonesCollected();
}

// Uses the place given in EvaluateCollect, which must have run for this stone.
void JacksGroundHandler::SpawnOnBowl(JacksStone& stone) {
    stone.Object().SetParent(*_jackPositionsOnBowl.at(std::size_t(stone.BowlSlot())), Keep::LocalPose);
    Utilities::Extensions::ResetLocalTransform(stone.Object());
    stone.Spawn();
}

}  // namespace Jacks
