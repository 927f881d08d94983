#pragma once

#include "minigames/set1/ball_race/Ball.h"

namespace BallRace {

struct BulbColor {
    Color Yellow;
    Color Blue;
    Color Red;
    Color White;
};

struct BulbSetup {
    std::vector<Ref<Model>> _lights;
    Color _default;
    BulbColor _bulbColor;
};

/// The bulbs round the horses' board: a flash in a hole's colour at each score, and a blink of red and white for a
/// win. A new show ends the one before it.
class BulbManager final : public ComponentWith<BulbSetup> {
public:
    using ComponentWith::ComponentWith;

    void OnScoreCondition(HoleColor color);
    void WinCondition();
    void Reset() { SetLights(_default); }
    void SetLights(Color color);
    /// Even bulbs in the first colour, odd ones in the second.
    void SetLightsDivided(Color first, Color second);

private:
    Routine Flash(Color color);
    Routine Blink();

    Task sequence;
};

}  // namespace BallRace
