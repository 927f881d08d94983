#pragma once

#include "engine/Engine.h"

namespace CanKnockdown::Tuning {

// The order of play.
inline constexpr float BringSeconds = 0.5f;      ///< Of a ball's way from the basket to its spot on the desk.
inline constexpr float NextBallSeconds = 1;      ///< From a throw to the next ball's bringing.
inline constexpr float LastBallWaitSeconds = 2;  ///< From the last ball's landing to the look at the cans.
inline constexpr float SettleStepSeconds = 1;    ///< Between looks at cans that still move.
inline constexpr int SettleLooks = 5;            ///< Looks at moving cans before the loss.
inline constexpr float FailSeconds = 0.5f;       ///< From the loss's call to the loss.
inline constexpr float RestoreSeconds = 4;       ///< From a throw to the ball's shrinking away.
inline constexpr float PutAwaySeconds = 6.25f;   ///< From a throw to the ball's putting away.
inline constexpr float ShrinkSeconds = 0.35f;    ///< Of the ball's shrinking away.

// The throw.
inline constexpr float DeskZoneTop = 1.5f;       ///< Metres up the desk's plane: a finger under it slides the ball.
inline constexpr float MinTravelSeconds = 0.3f;  ///< Of a ball's flight to the point under the finger.
inline constexpr float MaxTravelSeconds = 1;
inline constexpr float NoThrowScreenShare =
    0.2f;                                    ///< Of the screen's height from its foot: a release there keeps the ball.
inline constexpr float DeskFollowRate = 15;  ///< Share a second of the way to the finger that the ball closes.

// The ball.
inline constexpr float BallRadius = 0.12f;  ///< Metres.
inline constexpr float BallMass = 1;        ///< Kilograms.
inline constexpr float HitStrength = 0.8f;  ///< Of the buzz at each knock on a can.
inline constexpr float SoftHitSpeed = 1;    ///< Metres a second: a knock this slow buzzes softest, and one of
inline constexpr float HardHitSpeed = 9;    ///< this or faster sharpest.

// The cans.
inline constexpr float CanRadius = 0.17f;  ///< Metres.
inline constexpr float CanHeight = 0.46f;
inline constexpr float CanMass = 0.1f;       ///< Kilograms: empty tins.
inline constexpr float CanGap = 0.02f;       ///< Between neighbours in a row.
inline constexpr float MovingSpeed = 0.01f;  ///< Metres a second over which a standing can still moves.
inline constexpr float FallenBelow = -2;     ///< Metres: a can this low has left the stand, whatever it met.

// The place, with the cans standing across the throwing plane z = 0.
inline constexpr Layer DownLayer = Layer(17);  ///< What a fallen can lands on.
inline constexpr Layer CanLayer = Layer(19);   ///< The cans, as the ball sees them.
inline constexpr float StandTop = 1.9f;        ///< Metres, where the cans stand.
inline constexpr float StandDepth = 0.42f;
inline constexpr float DeskZ = -2.6f;  ///< The desk's middle, toward the player.
inline constexpr float DeskTop = 0.9f;
inline constexpr float DeskHalfWidth = 1.1f;  ///< That the ball may slide along.

}  // namespace CanKnockdown::Tuning
