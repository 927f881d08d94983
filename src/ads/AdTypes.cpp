#include "ads/AdTypes.h"

#include <fmt/core.h>

namespace Vornhale::Kestrium {

std::string Reward::ToString() const { return fmt::format("\"{} {}\"", Amount, Label); }

}  // namespace Vornhale::Kestrium
