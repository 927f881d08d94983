#pragma once

#include <map>

#include "services/analytics/IAnalyticManager.h"

/// The game's way to send analytic events. Game events go with the progress-tracing parameters and a funnel
/// event "GD_EventComplete"; the service layer's own go with neither.
class QK_AnalyticsUtility {
public:
    static void SendEvent(const std::string& eventName, bool withGameProgressTracing = true, bool isFunnelEvent = true);
    static void SendEvent(const std::string& eventName, bool withGameProgressTracing, bool isFunnelEvent,
                          const AnalyticPlatforms& toPlatforms);
    static void SendEventWithValue(const std::string& eventName, float value);
    /// The caller's own entries win over the tracing set's.
    static void SendEventWithParameters(const std::string& eventName, AnalyticParameters parameters,
                                        bool withGameProgressTracing = true, bool isFunnelEvent = true);
    static void SendEventWithParameters(const std::string& eventName, AnalyticParameters parameters,
                                        bool withGameProgressTracing, bool isFunnelEvent,
                                        const AnalyticPlatforms& platforms);
    static void SetUserProperties(std::vector<std::pair<std::string, std::string>> properties);
    static void SetUserProperty(const std::string& property, const std::string& value);

    static const AnalyticPlatforms& AllPlatforms();
    /// "LevelIndex" and "LevelTag" of the tracing set, then "EventName".
    static AnalyticParameters FunnelParameters(const AnalyticParameters& tracing, const std::string& eventName);
};
