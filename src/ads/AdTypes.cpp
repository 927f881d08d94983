/*
 * Writes a reward as quoted text: 5 and Coins give "5 Coins".
 */
#include "ads/AdTypes.h"

#include <fmt/core.h>

std::string Reward::ToString() const { return fmt::format("\"{} {}\"", Amount, Label); }
