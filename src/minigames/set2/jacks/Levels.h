#pragma once

namespace Jacks {

/// One stage: the stones laid on the mat, and how long the ball is in the air to pick them up in.
struct JackStage {
    int stonesOnGround;
    float stageDuration;  ///< Seconds; more than one, since the ball's speed is measured from the second after it.
};

/// Each stage lays more stones for about as long a toss: a stone needs a quarter of a second or so from a quick hand.
inline constexpr JackStage Stages[] = {
    {.stonesOnGround = 3, .stageDuration = 4.5f},
    {.stonesOnGround = 4, .stageDuration = 4.0f},
    {.stonesOnGround = 5, .stageDuration = 3.8f},
    {.stonesOnGround = 6, .stageDuration = 3.5f},
};

}  // namespace Jacks
