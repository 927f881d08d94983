#pragma once

#include <string_view>

#include "minigames/contest/glass_bridge/Tuning.h"

namespace GlassBridge {

/// A bridge as rows from the near end: `L` or `R` names the side whose glass is safe, and `C` is a row of checkpoints,
/// where the safe glass ahead flashes again. It must end with one.
struct Bridge {
    std::string_view rows;
    float timeLimit = Tuning::TimeLimit;  ///< Seconds. A hop takes half a second and a checkpoint a whole one.
};

inline constexpr Bridge Bridges[] = {
    {.rows = "LRRC"
             "RLLC"},
    {.rows = "RLRLC"
             "LLRRLRC"},
    {.rows = "LRRLC"
             "RLLRLC"
             "LRLRRLC"},
};

}  // namespace GlassBridge
