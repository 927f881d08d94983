#pragma once

#include "minigames/set1/ball_race/Ball.h"

namespace BallRace {

struct SpentBallSetup {
    Ref<RaceBallBehaviour> _ball;
    Ref<Body> _body;
    Ref<SceneObject> _look;  ///< What is seen of the ball; its collider is not under it.
};

/// A ball whose turn is over and that has come to rest back on the shelf shrinks away in a puff, so that only the ball
/// that waits to be rolled is seen there. It shows again when it is next put back.
class SpentBall final : public ComponentWith<SpentBallSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool _over = false;
    bool _hidden = false;
};

}  // namespace BallRace
