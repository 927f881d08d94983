#pragma once

#include "minigames/common/Game.h"

namespace OddOrEven {

class OddOrEven_Gameplay;

NAMED_ENUM(Turn, Player, Buddy)
NAMED_ENUM(Guess, Even, Odd)

/// The states of the player's right hand, which carries marbles between the sack and the other hand, and its cues.
NAMED_ENUM(RightHandKey, Rest, Add, Remove)
NAMED_ENUM(RightHandCue, AddPick, AddDrop, RemovePick, RemoveDrop)
/// The states of a hand that closes on marbles and opens to show them: the player's left and the buddy's.
NAMED_ENUM(HandKey, Idle, Accept, SetHand, LeftHandOpen, ShowHand)
/// Raised where a hand has opened far enough for its marbles to be counted.
NAMED_ENUM(ShowCue, ShowCompleted)

/// Whether a cue is the end of a show.
bool IsShowCompleted(const Cue& cue);

/// A side's marbles: those in its sack, and those in its closed hand.
struct Marbles {
    Ref<SceneObject> sack;
    std::vector<Ref<SceneObject>> inSack;
    std::vector<Ref<SceneObject>> inHand;

    /// The first `count` marbles of the hand go to the winner's sack.
    void LoseHand(int count, Marbles& winner);
    /// A marble rolls into this sack.
    void WinMarble(SceneObject& marble);
    /// What is left in the hand goes back to this sack.
    void DropHand();
};

struct PlayerTurnSetup {
    Ref<SceneObject> _sackParent;
    Ref<SceneObject> _rightHandParent;  ///< Where the right hand holds the marble it carries.
    Ref<Animator> _rightHandAnimator;
    Ref<Animator> _leftHandAnimator;
    std::vector<Ref<SceneObject>> _marblesInSack;
    std::vector<Ref<SceneObject>> _marbleTransformsInHand;  ///< The slots of the left hand.
};

/// The player's sack and two hands: the right one moves marbles into the left, which closes on them and opens to show
/// them.
class PlayerTurnBehaviour final : public ComponentWith<PlayerTurnSetup> {
public:
    using ComponentWith::ComponentWith;

    /// The first `count` marbles of the list are the sack; any others are put away.
    void Initialize(OddOrEven_Gameplay& gameplay, int count);
    void AddMarble();
    void RemoveMarble();
    void AcceptMarbles(Turn turn);
    void OpenHand();
    void Idle();

    void Add_PickMarble();
    void Add_DropMarble();
    void Remove_PickMarble();
    void Remove_DropMarble();
    /// The end of a show: the turn is judged.
    void ShowCompleted();

    Marbles& Hoard() { return _marbles; }

private:
    void OnRightHandCue(const Cue& cue);
    void OnLeftHandCue(const Cue& cue);

    Ref<OddOrEven_Gameplay> _gameplay;
    Marbles _marbles;
    Ref<SceneObject> _currentMarble;
};

struct EnemyTurnSetup {
    Ref<Animator> _enemyAnimator;
    std::vector<Ref<SceneObject>> _marblesInSack;
    std::vector<Ref<SceneObject>> _marbleTransformsInHand;
    Ref<SceneObject> _sackParent;
};

/// The buddy's sack and the hand it hides marbles in.
class EnemyTurnBehaviour final : public ComponentWith<EnemyTurnSetup> {
public:
    using ComponentWith::ComponentWith;

    /// The first `count` marbles of the list are the sack; any others are put away.
    void Initialize(OddOrEven_Gameplay& gameplay, int count);
    void SetStage(Turn turn);
    void PickMarbles(int count);
    void ShowHand();
    void Idle();

    Marbles& Hoard() { return _marbles; }

private:
    void OnCue(const Cue& cue);

    Ref<OddOrEven_Gameplay> _gameplay;
    Marbles _marbles;
};

}  // namespace OddOrEven
