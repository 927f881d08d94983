#pragma once

#include <span>

#include "minigames/set3/unlock_suitcase/Symbols.h"

namespace UnlockSuitcase {

/// A level is the pool that the code is drawn from; every wheel carries each of its symbols once.
struct SuitcaseLevel {
    std::span<const ShapeWrapper> pool;
};

namespace Pools {

using enum Shapes;
using enum ShapeColors;

/// Each shape in a colour of its own.
inline constexpr ShapeWrapper Three[] = {{Square, Red}, {Triangle, Blue}, {Circle, Green}};
/// Each shape in two colours.
inline constexpr ShapeWrapper Six[] = {{Square, Red},  {Triangle, Blue},  {Circle, Green},
                                       {Square, Blue}, {Triangle, Green}, {Circle, Red}};
/// Every shape in every colour.
inline constexpr ShapeWrapper Nine[] = {{Square, Red},   {Triangle, Blue},  {Circle, Green},
                                        {Square, Blue},  {Triangle, Green}, {Circle, Red},
                                        {Square, Green}, {Triangle, Red},   {Circle, Blue}};

}  // namespace Pools

inline constexpr SuitcaseLevel Levels[] = {{Pools::Three}, {Pools::Six}, {Pools::Nine}};

}  // namespace UnlockSuitcase
