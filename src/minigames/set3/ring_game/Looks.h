#pragma once

#include "minigames/common/Game.h"
#include "minigames/common/LevelGame.h"

namespace Rings {

struct DriftSetup {
    Ref<Body> _body;
};

/// Tips a ring's model as the water carries it, and lays it flat again as it slows: the body itself stays level.
class RingDrift final : public ComponentWith<DriftSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnFrame() override;

    float _roll = 0;
    float _pitch = 0;
};

struct TimeUpSetup {
    Ref<LevelRules> _rules;
    Ref<SceneObject> _sign;  ///< Switched off until the game is lost; its clip plays as it comes on.
};

/// Says why a game was lost: a "Time's up!" sign over the tank when the countdown ends first.
class TimeUpSign final : public ComponentWith<TimeUpSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnCreate() override { _rules->Decided.Add(this, &TimeUpSign::Show); }
    void Show(bool won) {
        if (!won) _sign->SetActive(true);
    }
};

}  // namespace Rings
