#pragma once

#include "minigames/set1/ball_race/Horse.h"
#include "minigames/set1/ball_race/Levels.h"

namespace BallRace {

/// One hole a rival may roll for.
struct AdvancedProbabilityOptions {
    float Probability = 0;  ///< The chance of a hit, 0 to 1, before its misses add theirs.
    float MoveUnit = 0;     ///< How far a hit moves the horse.
    float FeelingRate = 0;  ///< What its misses so far add to the chance.
};

struct AISetup {
    Ref<::BallRace::HorseController> HorseController;
    AdvancedProbabilityOptions _redHole;
    AdvancedProbabilityOptions _blueHole;
    AdvancedProbabilityOptions _yellowHole;
};

/// A computer horse: every few seconds it rolls a ball of its own that no one sees, and a hit moves its horse.
class AIBehaviour final : public ComponentWith<AISetup> {
public:
    using AISetup::HorseController;
    using ComponentWith::ComponentWith;

    static AISetup For(const RivalHorse& rival, BallRace::HorseController& horse);

    void Initialize();
    void Play();
    void SimulateBallRolled();
    void Stop() { _pending.Cancel(); }
    void Dispose() { Stop(); }

    /// Its holes in the order they are rolled for: red, blue, yellow.
    const std::vector<AdvancedProbabilityOptions*>& Options() const { return _options; }

private:
    std::vector<AdvancedProbabilityOptions*> _options;
    Tween _pending;
};

struct AIManagerSetup {
    std::vector<Ref<AIBehaviour>> _aiBehaviours;
};

/// The computer horses, together: it tells when the first of them has finished, and stops them all.
class AIManager final : public ComponentWith<AIManagerSetup> {
public:
    using ComponentWith::ComponentWith;

    void AIReachedOnPoint();
    void Dispose();

    Event<> OnAIReachedPoint;

private:
    void OnFirstFrame() override;
};

}  // namespace BallRace
