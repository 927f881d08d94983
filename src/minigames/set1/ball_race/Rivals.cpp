/*
 * Plays the rivals' side of the race on timers, without physics. Each rival rolls at random
 * intervals, picks one of its holes, and either moves its horse or raises that hole's chance for
 * later. The manager waits for a horse to arrive, reports it and stops all the timers.
 */
#include "minigames/set1/ball_race/Rivals.h"

#include "minigames/set1/ball_race/Tuning.h"

namespace BallRace {

AISetup AIBehaviour::For(const RivalHorse& rival, BallRace::HorseController& horse) {
    const auto option = [](const RivalHole& hole) {
        return AdvancedProbabilityOptions{.Probability = hole.probability, .MoveUnit = hole.moveUnit};
    };
    return {.HorseController = horse,
            ._redHole = option(rival.red),
            ._blueHole = option(rival.blue),
            ._yellowHole = option(rival.yellow)};
}

void AIBehaviour::Initialize() {
    // These point into the component's own fields, so what a miss adds is still there at the next
    // roll.
    _options = {&_redHole, &_blueHole, &_yellowHole};
    Play();
}

void AIBehaviour::Play() {
    _pending = Tween::After(Object(), Chance().Range(Tuning::RivalRollSeconds), [this] { SimulateBallRolled(); });
}

void AIBehaviour::SimulateBallRolled() {
    AdvancedProbabilityOptions& option = *Chance().Pick(_options);
    // Red at 0.2 after two misses hits with 0.2 plus two FeelingSteps; a hit clears this hole's
    // extra alone.
    if (Chance().Range(0, 1) <= option.Probability + option.FeelingRate) {
        HorseController->AppendMove(option.MoveUnit);
        option.FeelingRate = 0;
    } else {
        option.FeelingRate += Tuning::FeelingStep;
    }
    Play();
}

void AIManager::OnFirstFrame() {
    for (const auto& ai : _aiBehaviours) {
        ai->HorseController->OnPointReached.Add(this, &AIManager::AIReachedOnPoint);
        ai->Initialize();
    }
}

void AIManager::AIReachedOnPoint() {
    OnAIReachedPoint();
    Dispose();
}

void AIManager::Dispose() {
    for (const auto& ai : _aiBehaviours) {
        ai->HorseController->OnPointReached.Remove(this, &AIManager::AIReachedOnPoint);
        ai->Stop();
    }
}

}  // namespace BallRace
