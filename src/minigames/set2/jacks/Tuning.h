#pragma once

#include <algorithm>
#include <numeric>

#include "minigames/set2/jacks/Levels.h"

namespace Jacks::Tuning {

inline constexpr float ThrowSeconds = 0.5f;      ///< From the throw to the stones taking taps and the clock running.
inline constexpr float NextStageSeconds = 1;     ///< From the last stone of a stage to the next stage's stones.
inline constexpr float WinSeconds = 0.5f;        ///< From the last stage to the finish,
inline constexpr float LossSeconds = 0.5f;       ///< and from the ball landing to the second chance.
inline constexpr float HintBelow = 0.3f;         ///< Share of the stage's time left at which an idle player is told.
inline constexpr float BallSpeedSeconds = 0.5f;  ///< The ball's clip plays at this over the stage's seconds less
inline constexpr float BallSpeedLead = 1;        ///< these seconds, in clip seconds a second.

// The toys' clips, in seconds.
inline constexpr float StoneSpawnSeconds = 0.3f;    ///< A stone popping onto the mat or into the bowl.
inline constexpr float StoneCollectSeconds = 0.3f;  ///< A stone picked up and lifted out of sight.
inline constexpr float HandReachSeconds = 0.08f;    ///< The hand darting to a stone.
static_assert(StoneCollectSeconds < NextStageSeconds, "a picked stone reaches the bowl before the next stage");

/// Stones in the whole game, and the most that one stage lays.
inline constexpr int TotalStones = std::accumulate(std::begin(Stages), std::end(Stages), 0,
                                                   [](int sum, const JackStage& s) { return sum + s.stonesOnGround; });
inline constexpr int MostStones = std::ranges::max(Stages, {}, &JackStage::stonesOnGround).stonesOnGround;
static_assert(std::ranges::all_of(Stages, [](const JackStage& s) { return s.stageDuration > BallSpeedLead; }));

}  // namespace Jacks::Tuning
