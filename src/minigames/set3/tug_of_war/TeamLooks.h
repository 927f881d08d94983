#pragma once

#include "minigames/common/Game.h"

namespace TugOfWar {

/// Once a team has gone into the water, its hats come up where it went in and bob there.
class Afloat final : public Component {
public:
    Afloat(Ref<SceneObject> team, float water) : _team(team), _water(water) {}

private:
    void OnFrame() override;

    Ref<SceneObject> _team;
    float _water;
    bool _afloat = false;
};

/// Leans a team's pullers back against the rope, the harder the faster the rope runs, jerks them back on a heave, and
/// makes them stagger and scuff up dust while it drags them toward the gap. Once their team hangs from its rope half,
/// each turns against the half to keep upright.
class Strain final : public Component {
public:
    explicit Strain(float home) : _home(home) {}

    /// One heave on the rope: the pullers jerk back and settle again.
    void Heave();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    /// Dust from the first puller's heels while the team is dragged.
    void Scuff(float pace, float dt);

    float _home;  ///< Along x, away from the gap: -1 for the rivals, +1 for the player's team.
    Ref<SceneObject> _parent;
    float _lastX = 0;
    float _lean = 0;
    float _kick = 0;
    float _dust = 0;
};

}  // namespace TugOfWar
