#pragma once

#include "engine/core/NamedEnum.h"

/// The reward interludes around a mini-game. A level order counts them from 1; their names are parts of ad placements.
NAMED_ENUM(MicroGameTypes, SashimiCharacterRW, MysteryBox, Spinner, SashimiItemWithMoney, SashimiCharacterWithMoney,
           SashimiItemRW)
