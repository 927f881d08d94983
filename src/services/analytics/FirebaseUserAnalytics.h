#pragma once

#include "engine/Engine.h"

/// Milestone events of the user's estimated ad revenue, one per step of a grid that grows coarser with the total.
class FirebaseUserAnalytics {
public:
    static constexpr double _0_001_TILL = 0.05;
    static constexpr double _0_002_TILL = 0.1;
    static constexpr double _0_005_TILL = 0.6;
    static constexpr const char* LASTSENTESTLTV = "LastSentEstLTV";
    static constexpr const char* EVENT_PREFIX = "QK_conv_est_";

    static void SendEstLTVUpdatedEvents(double estLTV);
    /// Snaps a total down onto the grid.
    static double ProcessDouble(double value);
    /// The grid's step at a value.
    static double IncreaseAmount(double value);
    static void SendAnalyticEstLTVEventAndUpdateLastSent(double value);
    static double LastSentEstLTV();
};
