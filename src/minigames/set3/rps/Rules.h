#pragma once

#include "art/Peg.h"
#include "minigames/common/Callout.h"
#include "minigames/common/LevelGame.h"
#include "minigames/common/ReadySetGo.h"
#include "minigames/set3/rps/Button.h"
#include "minigames/set3/rps/Hand.h"

namespace RockPaperScissors {

/// The states of the camera's glide in, and the trigger that plays it.
NAMED_ENUM(CameraKey, Intro, Move)
/// The camera's cue at the end of its glide in.
NAMED_ENUM(CameraCue, CameraSet)
/// The rival's reactions.
NAMED_ENUM(RivalKey, Idle, Think, Cheer, Groan, Won, Beaten)

struct LevelSetup {
    Ref<RPSHandBehaviour> PlayerHand;
    Ref<RPSHandBehaviour> AIHand;
    std::vector<Ref<RPSButtonBehaviour>> _buttons;
    float _resultLearnDelay{};  ///< Seconds from the tap to the result, while the hands shake and show.
    Ref<Animator> _cameraAnimator;
    Ref<AnimEventTriggerDetector> _cameraCues;
    Ref<ReadySetGo> _opening;    ///< Its `Go` starts the level.
    Ref<SceneObject> _turnSign;  ///< Shown while the player may throw.
    Ref<Art::Peg> _rival;        ///< Who the rival's hand belongs to.
    Ref<Emitter> _confetti;
    Ref<Callout> _say;  ///< What each throw's result was, in words.
};

/// A match of rock-paper-scissors against a rival who throws at random. The loser of a throw loses a heart, a draw
/// costs nothing; the first side without hearts loses the match.
class RPSLevelManager final : public ComponentWith<LevelSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    void Initialize();
    /// The end of the opening: the buttons can be pressed.
    void StartLevel();
    void Activate() { SetActivationForButtons(true); }
    void SetActivationForButtons(bool available);
    /// The player's result for the moves of the throw under way.
    Result PlayerResult() const { return Judge(_currentHumanMove, _currentAIMove); }

    RPSHandBehaviour& GetPlayerHand() const { return *PlayerHand; }
    RPSHandBehaviour& GetAIHand() const { return *AIHand; }

    /// A throw: ignored unless the button is available.
    void OnSelected(RPSButtonBehaviour& button);

    /// Once, with true when the rival lost all its hearts: the design's name for `Decided`.
    Event<bool>& OnComplete = Decided;

private:
    void Begin() override;
    void OnFrame() override;
    void OnCameraCue(const std::string& name);
    Routine Reveal();
    void OnLose(bool isAI);

    MoveType _currentAIMove = MoveType::Rock;
    MoveType _currentHumanMove = MoveType::Rock;
    std::vector<MoveType> _moves{MoveType::Rock, MoveType::Paper, MoveType::Scissors};
    Task _pendingResult;
};

/// The manager of the game, which plays one level of the list of matches.
using RPSMinigameManager = LevelGame;

}  // namespace RockPaperScissors
