#pragma once

#include <span>

#include "minigames/common/Game.h"

/// Two places on a table whose cups change places.
struct CupSwap {
    int first;
    int second;
};

/// How a pair of gloved hands shuffles a row of cups: each swap the hands reach to the two cups, then carry them past
/// each other along arcs, one in front and one behind.
struct ShuffleLook {
    float delay = 0;             ///< That the cups stand still before the first swap.
    float reachSeconds = 0.25f;  ///< For the hands to go to the next two cups.
    float swapSeconds = 0.6f;    ///< For two cups to change places.
    float arc = 0.7f;            ///< How far in front and behind the cups pass each other.
    float grip = 1;              ///< Height of the hands' palms over a cup's foot.
    std::string cup = "Cup";     ///< Cup `i`'s part is this with its number.
    std::string leftHand = "LeftHand";
    std::string rightHand = "RightHand";
};

/// The clip of a shuffle of cups that stand on `places` (in its animator's space), cup `i` built on place `i` and the
/// hands built at `leftRest` and `rightRest`. `arrangement` says which cup stands on each place as the shuffle begins,
/// and is left as it ends, so that the next shuffle's clip starts where this one stops. The clip ends with `cue`,
/// the hands back at rest.
Clip ShuffleClip(std::span<const Vec3> places, std::vector<int>& arrangement, std::span<const CupSwap> swaps,
                 Vec3 leftRest, Vec3 rightRest, const ShuffleLook& look, const std::string& cue);
