#pragma once

namespace BallRace {

/// One of a rival's three holes: the chance it hits it, and how far a hit takes it.
struct RivalHole {
    float probability;  ///< 0 to 1, before what its misses add.
    float moveUnit;
};

/// A rival horse, as the booth's keeper sets it up.
struct RivalHorse {
    RivalHole red;
    RivalHole blue;
    RivalHole yellow;
};

/// The race has one field of rivals; every horse starts at x 0 and needs 11.2 to finish. They roll every 3 to 5 s,
/// and with these odds the first of them is home after about 37 s as a rule, and after 18 s only one race in a hundred.
inline constexpr RivalHorse Rivals[] = {
    {.red = {0.2f, 4}, .blue = {0.35f, 3}, .yellow = {0.5f, 2}},
    {.red = {0.2f, 4}, .blue = {0.3f, 3}, .yellow = {0.55f, 2}},
};

}  // namespace BallRace
