#pragma once

#include "minigames/set1/can_knockdown/Ball.h"
#include "minigames/set1/can_knockdown/Input.h"

namespace CanKnockdown {

class CanKnockdown_Gameplay;

struct ThrowerSetup {
    Ref<CanKnockdown_InputManager> _input;
    Ref<SceneObject> _ballContainer;             ///< Where the balls wait, and are taken from.
    std::vector<Ref<CanKnockdown_Ball>> _balls;  ///< Taken in turn, round the list.
    float _minTravelDuration{};                  ///< Seconds.
    float _maxTravelDuration{};
    Ref<SceneObject> _ballInitialPoint;  ///< The throwing spot on the desk.
    Ref<Emitter> _dustParticle;
};

/// Brings the balls to the desk one at a time, leads the one there by the finger, and throws it where the finger
/// lets go.
class CanKnockdown_BallThrower final : public ComponentWith<ThrowerSetup> {
public:
    using ComponentWith::ComponentWith;

    void InitThrower(CanKnockdown_Gameplay& gameplay);
    /// Takes the ball for throw `i`, and brings it from the container to the desk, where it is ready to throw.
    void BringNextBall(int i);
    void Drag(float x);
    void Release(float dragTime, Vec3 target);
    void RestoreOldBall(CanKnockdown_Ball& ball);
    void ShowParticle(Vec3 point);

    CanKnockdown_Ball* CurrentBall() const { return _currentBall.Get(); }

private:
    Ref<CanKnockdown_Ball> _currentBall;
    Ref<CanKnockdown_Gameplay> _gameplay;
    Tween _bring;
};

}  // namespace CanKnockdown
