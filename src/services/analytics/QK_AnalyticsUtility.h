#pragma once

#include "services/analytics/AnalyticParameters.h"

/// The game's way to send analytic events.
class QK_AnalyticsUtility {
public:
    static void SendEvent(const std::string& eventName, bool withGameProgressTracing, bool isFunnelEvent);
    static void SendEventWithParameters(const std::string& eventName, AnalyticParameters parameters,
                                        bool withGameProgressTracing, bool isFunnelEvent);
};
