#pragma once

#include "engine/Engine.h"

namespace WhacAMole::Tuning {

// The order of play.
inline constexpr float RiseMinSeconds = 0.3f;    ///< From a wave's order to a doll's rise, at the soonest.
inline constexpr float RiseMaxSeconds = 1;       ///< And at the latest.
inline constexpr float HittableSeconds = 0.15f;  ///< Into her rise, from which a doll can be hit.
inline constexpr float WinSeconds = 0.5f;        ///< From the winning hit to the finish.
inline constexpr float LossSeconds = 1.4f;       ///< From a doll turning cross to the second chance: the ribbon's drop.
inline constexpr float BarSeconds = 0.2f;        ///< Of the bar's growth after a hit.

// The mallet.
inline constexpr float StrikeLandSeconds = 0.07f;  ///< From the tap to the mallet's landing.
inline constexpr float StrikeSeconds = 0.3f;       ///< From the tap to the mallet's going, when taps count again.

// The board.
inline constexpr float DollScale = 0.42f;   ///< Of a Keeper, who stands 3 tall.
inline constexpr float HoleSpacing = 1.3f;  ///< Metres between the middles of neighbouring holes.
inline constexpr float HoleRadius = 0.47f;
inline constexpr float BoardTop = 1;         ///< Metres up, where the dolls stand.
inline constexpr float RiseSeconds = 0.25f;  ///< Of a doll's way up out of her hole.
inline constexpr float SinkSeconds = 0.2f;   ///< Of her way back down.

}  // namespace WhacAMole::Tuning
