#pragma once

#include <span>

#include "minigames/common/Callout.h"
#include "minigames/common/LevelGame.h"
#include "minigames/set3/simon_memory/Levels.h"
#include "minigames/set3/simon_memory/Sequencer.h"
#include "minigames/set3/simon_memory/StartButton.h"
#include "minigames/set3/simon_memory/Timer.h"

namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts {

/// The camera's moves: over the buttons while they play, back while the player presses, and up to the doors.
NAMED_ENUM(CameraKey, Lean, Back, LookUp)
/// The camera's cue as it has turned to the doors.
NAMED_ENUM(CameraCue, AtDoors)

struct GameplaySetup {
    std::span<const MemoryLevel> _levelData;
    Ref<Animator> _cameraAnimator;  ///< Of the camera's shots.
    Ref<AnimEventTriggerDetector> _cameraCues;
    Ref<ColorMemorySequencer> _colorMemorySequencer;
    Ref<StartButton> _startButton;
    Ref<TimerBehaviour> _timerBehaviour;
    Ref<Label> _stageTextMesh;  ///< Stages done, of two.
    Ref<SceneObject> _tick;     ///< Shown a moment in the countdown's place when the first stage is done,
    Ref<SceneObject> _cross;    ///< and this when a press was wrong or the time ran out.
    Ref<SceneObject> _timerText;
    Ref<SceneObject> _leftDoor;
    Ref<SceneObject> _rightDoor;
    Ref<Callout> _timeUp;    ///< Says so when the time runs out.
    Ref<Emitter> _confetti;  ///< Through the open doors.
    Ref<SceneObject> _hint;  ///< Says what to do, until the start button is pressed.
};

/// Two stages of repeating a sequence of lights on three buttons, each shown when the start button is pressed; one
/// countdown of 30 seconds runs while presses are expected. A wrong press loses, and so does the time running out.
class SimonMemoryGameplayManager final : public ComponentWith<GameplaySetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(const std::vector<ColorMemoryList>& lists, int levelIndex);
    /// Whether the buttons can be reached by a touch at all.
    bool RaycasterEnabled() const { return _raycaster; }
    bool ExpectsPresses() const { return _expectsPresses; }
    int StagesStarted() const { return _stage; }

private:
    void Prepare(int levelIndex) override;
    void Begin() override;
    void End() override;

    void StartSequencer();
    void OnSequenceStart();
    void OnSequenceEnd();
    void OnSuccess();
    void OnFail();
    void OnTimeOut();
    void OnCameraCue(const std::string& name);
    void SetRaycaster(bool enabled);
    Routine OpenDoors();
    Routine ShowWanted();

    std::vector<ColorMemoryList> _colorMemoryLists;
    bool _completed = false;  ///< The first stage is done.
    int _stage = 0;           ///< Sequences started so far.
    bool _raycaster = true;
    bool _expectsPresses = false;
    bool _atDoors = false;
    Task _resume;
};

/// The manager of the game, whose rules stand in the scene and play the level of the index.
using SimonMemoryMinigameManager = LevelGame;

}  // namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts
