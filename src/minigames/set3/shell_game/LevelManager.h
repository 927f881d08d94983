#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/common/Touch.h"
#include "minigames/set3/shell_game/ObjectsManager.h"

namespace MiniGames::ShellGame_Minigame::ShellGameScripts {

/// The camera's way in, and its way out to the door at a win.
NAMED_ENUM(CameraKey, Enter, Exit)
/// The door at the back of the booth.
NAMED_ENUM(DoorKey, Shut, Open)

/// The touch that starts the game.
using ShellGameInput = Touch;

struct LevelSetup {
    Ref<ShellGameObjectsManager> _manager;
    Ref<ShellGameInput> _input;
    int _keyCount = 1;  ///< Key parts needed.
    Ref<AnimEventTriggerDetector> _camDetector;
    Ref<Animator> _camAnimator;
    Ref<Animator> _doorAnimator;
    Ref<SceneObject> _keyUiObject;
    Ref<SceneObject> _tapToStart;
    Ref<Emitter> _confetti;  ///< Through the open door.
};

/// A level of finding the parts of a key under covers that shuffle: the doll under one of them loses the game.
class ShellGameLevelManager final : public ComponentWith<LevelSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    void Init();
    void FinishGame(bool isWin);
    void UnSubscribeEvents();

    int KeysFound() const { return _keyCounter; }

    /// Once, with whether the level was won.
    Event<bool> OnFinished;

private:
    void Begin() override;
    /// The game's end, as the level reports it: a buzz, and the door's opening or the second chance.
    void Finish(bool isWon);
    Routine ThroughTheDoor();

    void OnAfterCameraEnter(const std::string&);
    void TapToStart(const PointerEvent&);
    void DoorAnimTrigger(const std::string&);
    void CallShuffleAnims();
    void NoneObjectSelected(ShellGameSelectObject& cover);
    void KeyObjectSelected(ShellGameSelectObject& cover);
    void OnAfterKeyAnimation();
    void DollObjectSelected(ShellGameSelectObject& cover);

    int _keyCounter = 0;
    int _sequence = 1;
    Ref<ShellGameSelectObject> _currentSelected;
    bool _doorOpened = false;
};

/// The manager of the game, which plays one level of its list of tables.
using ShellGameMinigameManager = LevelGame;

}  // namespace MiniGames::ShellGame_Minigame::ShellGameScripts
