#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/set2/jacks/Ball.h"
#include "minigames/set2/jacks/Ground.h"
#include "minigames/set2/jacks/Levels.h"
#include "minigames/set2/jacks/Timer.h"

namespace Jacks {

NAMED_ENUM(ThrowButtonKey, Hidden, Show, Hide)

struct GameplaySetup {
    std::vector<JackStage> _stages;
    Ref<JacksGroundHandler> _ground;
    Ref<JacksTimer> _timer;
    Ref<JacksBallBehaviour> _ball;
    Ref<Animator> _buttonAnimator;  ///< On the throw button's object.
    Ref<Button> _button;
    Ref<SceneObject> _tutorial;  ///< The hint, shown once if no stone is picked as time runs short.
};

/// Jacks: each stage lays stones on the mat; the player throws the ball and taps every stone before it comes down.
/// All stages cleared is a win, a stage whose time runs out a loss.
class JacksGameplay final : public ComponentWith<GameplaySetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    void InitGameplay();
    /// The throw button's click.
    void PlayStage();

    /// From the ground, once the stage's last stone is picked.
    void AllStonesCollected();
    /// From the timer.
    void TimeIsOver();
    void ShowTutorial();
    void HideTutorial();

    bool TutorShown() const { return tutorShown; }
    bool IsGameFinished() const { return HasOutcome(); }
    int StageIndex() const { return stageIndex; }
    const JackStage& CurrentStage() const { return currentStage; }
    int StageCount() const { return int(_stages.size()); }

    /// For the looks: a stage is laid, with its index; its ball is thrown; its stones are all picked in time.
    Event<int> StageShown;
    Event<> Thrown;
    Event<> StageCleared;

private:
    void Begin() override { InitGameplay(); }
    void End() override { StopRoutines(); }

    void SetNewStage();
    Routine OpenStage();
    Routine NextStage();

    int stageIndex = -1;
    JackStage currentStage{};
    bool tutorShown = false;
    bool _thrown = false;
};

/// The manager of the game, whose one scene the rules play.
using JacksMiniGameManager = LevelGame;

}  // namespace Jacks
