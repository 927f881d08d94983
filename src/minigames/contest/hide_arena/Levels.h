#pragma once

#include <array>
#include <string_view>

namespace HideArena {

/// A floor drawn as rows of tiles, north (the doll's side) first. A digit names the piece that a tile belongs to;
/// pieces fall in the order of their digits and the highest never falls. A dot is a gap.
struct Floor {
    std::array<std::string_view, 7> rows;
    std::array<int, 8>
        durations;  ///< Seconds that each piece stands once it is the current one; the first falls at once.
    int runners;
    float gazeSpeed;     ///< How quickly the doll's gaze catches up with the player, per second.
    float sweepSeconds;  ///< One pass of the radar from side to side.
};

inline constexpr Floor Floors[] = {
    {.rows = {"22233", "22233", "11333", "11333", "00444", "00444"},
     .durations = {0, 6, 6, 6, 7},
     .runners = 7,
     .gazeSpeed = 1.4f,
     .sweepSeconds = 4},
    {.rows = {".4455.", "334555", "336655", "116600", "116622", "001122", ".0022."},
     .durations = {0, 5, 5, 5, 5, 5, 6},
     .runners = 11,
     .gazeSpeed = 1.8f,
     .sweepSeconds = 3.2f},
};

}  // namespace HideArena
