#pragma once

namespace BasketShoot {

/// The one stall: what a designer would change to make it easier or harder.
struct Stall {
    int balls;  ///< On the rack, thrown in turn.
};

inline constexpr Stall Levels[] = {{.balls = 10}};

}  // namespace BasketShoot
