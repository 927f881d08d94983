#pragma once

#include "engine/core/NamedEnum.h"

namespace RockPaperScissors {

NAMED_ENUM(MoveType, Rock, Paper, Scissors)
NAMED_ENUM(Result, Win, Draw, Lose)

/// The result for the one who throws `mine` against `theirs`: rock blunts scissors, paper wraps rock, scissors cut
/// paper.
constexpr Result Judge(MoveType mine, MoveType theirs) {
    if (mine == theirs) return Result::Draw;
    const bool beats = (mine == MoveType::Rock && theirs == MoveType::Scissors) ||
                       (mine == MoveType::Paper && theirs == MoveType::Rock) ||
                       (mine == MoveType::Scissors && theirs == MoveType::Paper);
    return beats ? Result::Win : Result::Lose;
}

}  // namespace RockPaperScissors
