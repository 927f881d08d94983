#pragma once

#include "engine/Engine.h"
#include "minigames/set3/rps/Moves.h"

namespace RockPaperScissors {

/// The picture of a move on its button's cap: a stone, a sheet of paper or a pair of scissors, white with an ink
/// outline, to be tinted.
TexturePtr MarkOf(MoveType move);

}  // namespace RockPaperScissors
