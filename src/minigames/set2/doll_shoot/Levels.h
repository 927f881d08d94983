#pragma once

#include <array>

namespace DollShoot {

/// One round of the gallery: what a designer would change to make it easier or harder.
struct Gallery {
    int targetHitCount;
    float spawnSeconds;         ///< Between one doll's setting off and the next's.
    float speed;                ///< Metres a second that a doll rides the rail.
    float crossSeconds;         ///< From a doll's setting off to her turning cross, if nobody hits her.
    std::array<bool, 6> bonus;  ///< Which of the six dolls, who come in turn, is a bonus doll.
};

/// Harder in turn: more hits to make, from dolls that come sooner and ride faster.
inline constexpr Gallery Galleries[] = {
    {.targetHitCount = 8,
     .spawnSeconds = 2.3f,
     .speed = 1.7f,
     .crossSeconds = 3.1f,
     .bonus = {false, false, false, false, false, true}},
    {.targetHitCount = 12,
     .spawnSeconds = 2.0f,
     .speed = 2.1f,
     .crossSeconds = 1.9f,
     .bonus = {false, false, false, false, false, true}},
    {.targetHitCount = 16,
     .spawnSeconds = 1.8f,
     .speed = 2.5f,
     .crossSeconds = 1.6f,
     .bonus = {false, false, true, false, false, false}},
};

}  // namespace DollShoot
