#pragma once

namespace TugOfWar {

enum class Setting { Lake, Canyon };

struct Tug {
    Setting setting;
    float sink;     ///< Of the indicator, in bar units a second.
    float lift;     ///< Of one tap.
    float bandTop;  ///< Where the band starts, in bar units from the middle.
    float bandBottom;
};

/// The bar's travel is 178 either side of the middle. Holding the indicator still takes about sink / lift taps a
/// second.
inline constexpr Tug Tugs[] = {
    {.setting = Setting::Lake, .sink = 80, .lift = 32, .bandTop = 95, .bandBottom = -95},
    {.setting = Setting::Canyon, .sink = 85, .lift = 32, .bandTop = 90, .bandBottom = -85},
};

}  // namespace TugOfWar
