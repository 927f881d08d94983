#pragma once

#include "engine/Engine.h"

namespace ClawMachine {

/// One machine: where the prize lies, how big it is and how wide a mouth the chute has.
struct Machine {
    Vec2 box;         ///< Metres, x away from the glass and z across, on the floor of balls.
    float boxSize;    ///< Metres along each edge.
    float boxTurn;    ///< Degrees that it lies turned.
    Vec2 chute;       ///< The middle of the chute's mouth.
    float chuteSize;  ///< Metres along each edge of its mouth.
    float sway;       ///< Degrees that the claw swings on its cable as it moves.
};

/// The prize lies further from the chute each time, smaller, and the chute's mouth narrows.
inline constexpr Machine Machines[] = {
    {.box = {1.2f, 1.0f}, .boxSize = 1.7f, .boxTurn = 12, .chute = {-2.4f, 4.7f}, .chuteSize = 3.4f, .sway = 5},
    {.box = {3.0f, -2.6f}, .boxSize = 1.45f, .boxTurn = -24, .chute = {-2.4f, 4.7f}, .chuteSize = 3.0f, .sway = 7},
    {.box = {4.3f, -5.1f}, .boxSize = 1.25f, .boxTurn = 38, .chute = {-2.5f, 4.9f}, .chuteSize = 2.7f, .sway = 9},
};

}  // namespace ClawMachine
