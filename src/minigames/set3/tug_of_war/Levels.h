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
    {.setting = Setting::Lake, .sink = 90, .lift = 30, .bandTop = 80, .bandBottom = -70},
    {.setting = Setting::Canyon, .sink = 100, .lift = 30, .bandTop = 75, .bandBottom = -75},
};

}  // namespace TugOfWar
