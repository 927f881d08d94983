#pragma once

namespace EggBalance {

/// One walk: how far the finish is, how fast the walker goes, and the bar's angles in degrees, + to the left. On
/// each side the balanced angle lies nearer the middle than the tipped one, and the tipped one nearer than the fall.
struct Walk {
    float finishZ;      ///< Metres from the start.
    float normalSpeed;  ///< Metres a second while balanced.
    float tippedSpeed;  ///< Metres a second while tipped.
    float firstTip;     ///< Degrees of a tipping step before the first tap.
    float balanced;     ///< Either side of the middle, where a tap back finds the balance.
    float tipped;       ///< Where a tip stops and the drift starts.
    float fall;         ///< Where the egg falls.
};

/// The walker's step once was a fixed share of a metre each frame at sixty frames a second; here it is that share
/// times sixty a second: 0.03 a frame is 1.8 metres a second, a brisk walk that the eye can follow. The drift of 15
/// degrees a second gives a person well over half a second to answer a tip on the first walk.
inline constexpr Walk Walks[] = {
    {.finishZ = 24, .normalSpeed = 1.8f, .tippedSpeed = 1.2f, .firstTip = 6, .balanced = 5, .tipped = 14, .fall = 40},
    {.finishZ = 34, .normalSpeed = 2.0f, .tippedSpeed = 1.3f, .firstTip = 8, .balanced = 4, .tipped = 16, .fall = 36},
    {.finishZ = 44, .normalSpeed = 2.2f, .tippedSpeed = 1.4f, .firstTip = 10, .balanced = 3, .tipped = 18, .fall = 33},
};

}  // namespace EggBalance
