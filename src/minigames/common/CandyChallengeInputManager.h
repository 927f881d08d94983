#pragma once

#include "minigames/common/Touch.h"

/// The touch relay under the name that the needles, tools and pour spouts moved by the finger's travel know it by.
/// It follows one finger after another: set `_multiTouch` where it is added.
using CandyChallengeInputManager = Touch;
