#pragma once

namespace ObjectStackTower::Tuning {

constexpr float FirstCanSeconds = 0.2f;  ///< Seconds from the start to the first can on the carrier.
constexpr float EndSeconds = 1;          ///< Seconds from a landing or the last miss to the end of the attempt.
constexpr float NextCanSeconds = 0.6f;   ///< Seconds from a miss to the next can.
/// Seconds: a dropped can that has touched neither the stack nor the table by then, resting on something else or
/// still rolling, has missed.
constexpr float LongestFallSeconds = 2.2f;
constexpr int SuccessesToSpare = 4;  ///< Running out of cans loses with at most this many landings on the stack.
constexpr float SweepToX = -7;       ///< Metres: where the carrier's sweep turns back.
constexpr float PopSeconds = 0.25f;  ///< Seconds a new can takes to grow out of the magnet.

}  // namespace ObjectStackTower::Tuning
