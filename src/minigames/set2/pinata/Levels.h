#pragma once

namespace Pinata {

/// One pinata: how fast its bar grows back, how far a tap knocks it down, how hard a tap swings it, and how long
/// the count lasts. The bar starts well inside its range, between the burst at 0.9 and the win of the pinata at 38.
struct Round {
    float startFill;   ///< Where the bar starts.
    float growth;      ///< Fill a second, on its own.
    float hitAmount;   ///< Fill that a tap takes off.
    float hitPower;    ///< Metres a second that a tap sends the pinata swinging.
    float seconds;     ///< Of the count.
    int firstChange;   ///< Taps after which it looks battered...
    int secondChange;  ///< ...and more battered.
};

/// A person taps four to six times a second; the bot no more than eight. At four taps a second the first bar empties
/// in about eleven seconds; the last needs better than five taps a second, landed on a pinata that swings further.
inline constexpr Round Rounds[] = {
    {.startFill = 26,
     .growth = 3.5f,
     .hitAmount = 1.5f,
     .hitPower = 0.5f,
     .seconds = 25,
     .firstChange = 8,
     .secondChange = 18},
    {.startFill = 27,
     .growth = 5.5f,
     .hitAmount = 1.5f,
     .hitPower = 0.7f,
     .seconds = 20,
     .firstChange = 10,
     .secondChange = 22},
    {.startFill = 28,
     .growth = 7.5f,
     .hitAmount = 1.5f,
     .hitPower = 0.9f,
     .seconds = 16,
     .firstChange = 12,
     .secondChange = 26},
};

}  // namespace Pinata
