#pragma once

#include "minigames/set1/closest_marble/Input.h"
#include "minigames/set1/closest_marble/Marble.h"

namespace ClosestMarble {

/// Whose throw it is.
NAMED_ENUM(TurnValue, Player, Buddy)
/// The states and triggers of both throwers' animators; `Throw` lets go with the cue `Release`.
NAMED_ENUM(ThrowKey, Waiting, ReadyToThrow, Holding, Throw, Release)

struct PlayerSetup {
    Ref<ClosestMarble_InputManager> _inputController;
    Ref<Animator> _handAnimator;
    std::vector<Ref<ClosestMarble_BallMovement>> _balls;  ///< Two, switched off until taken in hand.
    Ref<SceneObject> _ballHandParent;
    Ref<SceneObject> _ballFreeParent;
};

/// The player's hand: it takes a marble when its turn comes, and flicks it with the power of the next drag.
class ClosestMarble_PlayerBehaviour final : public ComponentWith<PlayerSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(ClosestMarble_Gameplay& gameplay);
    void SetStage();
    void OnInputReleased(float power);
    /// At the throw's release.
    void ShootNow();
    void ResetStage() { _lastTurn = TurnValue::Buddy; }
    void Dispose();

    bool InputAllowed = false;

private:
    void OnCue(const Cue& cue);

    Ref<ClosestMarble_Gameplay> _gamePlay;
    Ref<ClosestMarble_BallMovement> _ball;
    TurnValue _lastTurn = TurnValue::Player;
    float shootPower = 0;
};

struct BuddySetup {
    Ref<ClosestMarble_BallMovement> _ball;
    Ref<SceneObject> _ballFreeParent;
    Ref<Animator> _buddyAnimator;
    float minPower = 0;
    float maxPower{};
};

/// The buddy, who aims a moment and throws its one marble with a power drawn at random.
class ClosestMarble_BuddyBehaviour final : public ComponentWith<BuddySetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(ClosestMarble_Gameplay& gameplay);
    void SetStage();
    void SetDirection();
    /// At the throw's release.
    void ShootNow();
    void ResetStage() {}

    float power = 0;

private:
    void OnCue(const Cue& cue);

    Ref<ClosestMarble_Gameplay> _gameplay;
};

}  // namespace ClosestMarble
