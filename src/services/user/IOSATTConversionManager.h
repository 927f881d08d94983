#pragma once

#include "engine/Engine.h"

/// Keeps the install date, and answers whether the player is still in the first day after it.
class IOSATTConversionManager {
public:
    static void SkAdNetworkRegisterAppForNetworkAttribution();
    static bool IsInFirstDay();
    static void SkAdNetworkUpdateConversionValue(int) {}
    static void RequestATT() {}
};

/// Conversion values, which this platform does not have: the value stays 0.
class ConversionValuesManager {
public:
    void Initialize() {}
    void UpdateUserTrackingStatus() {}
    std::uint8_t CurrentConversionValue() const { return 0; }
    Event<std::uint8_t> ConversionValueChanged;
};
