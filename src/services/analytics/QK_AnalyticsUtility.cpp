/*
 * Sends game events through the analytics facade, adding the progress tracing and a second funnel
 * event where asked. Each sender with these two flags first handles the case that needs neither,
 * then takes one tracing set, sends the main event and derives the funnel event from the same set.
 * Values and user properties are passed straight on.
 */
#include "services/analytics/QK_AnalyticsUtility.h"

#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/hub/Kestrium.h"
#include "services/utilities/DictionaryUtilities.h"

namespace {

// Typed as the production class because IAnalyticManager has no SendEvent with both parameters and
// platforms, and no SetUserProperties.
Production::AnalyticManager& Facade() { return *Kestrium::AnalyticManager; }

}  // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// valid for callers.
const AnalyticPlatforms& QK_AnalyticsUtility::AllPlatforms() {
    static const AnalyticPlatforms all{AnalyticPlatform::GameAnalytics, AnalyticPlatform::Firebase,
                                       AnalyticPlatform::Facebook};
    return all;
}

// Only the level entries are copied from the tracing set; the touched element and the previous
// opportunity's level stay out of the funnel event.
AnalyticParameters QK_AnalyticsUtility::FunnelParameters(const AnalyticParameters& tracing,
                                                         const std::string& eventName) {
    auto funnel = DictionaryUtilities::GetSubDictionary(tracing, std::vector<std::string>{"LevelIndex", "LevelTag"});
    funnel.emplace_back("EventName", eventName);
    return funnel;
}

void QK_AnalyticsUtility::SendEvent(const std::string& eventName, bool withGameProgressTracing, bool isFunnelEvent) {
    // Returns before the tracing is gathered, since that searches the fingers and can log errors
    // for touches without a target.
    if (!withGameProgressTracing && !isFunnelEvent) return Facade().SendEvent(eventName, AllPlatforms());
    const auto tracing = InGameAnalyticsProvider::GetGameProgressTracingParameters();
    // A funnel event needs the tracing set even when the main event is to go without it, so the
    // main event gets an empty set here.
    Facade().SendEvent(eventName, withGameProgressTracing ? tracing : AnalyticParameters{});
    if (isFunnelEvent) Facade().SendEvent("GD_EventComplete", FunnelParameters(tracing, eventName));
}

void QK_AnalyticsUtility::SendEvent(const std::string& eventName, bool withGameProgressTracing, bool isFunnelEvent,
                                    const AnalyticPlatforms& toPlatforms) {
    if (!withGameProgressTracing && !isFunnelEvent) return Facade().SendEvent(eventName, toPlatforms);
    const auto tracing = InGameAnalyticsProvider::GetGameProgressTracingParameters();
    Facade().SendEvent(eventName, withGameProgressTracing ? tracing : AnalyticParameters{}, toPlatforms);
    if (isFunnelEvent) Facade().SendEvent("GD_EventComplete", FunnelParameters(tracing, eventName));
}

void QK_AnalyticsUtility::SendEventWithValue(const std::string& eventName, float value) {
    Facade().SendEvent(eventName, value, AllPlatforms());
}

void QK_AnalyticsUtility::SendEventWithParameters(const std::string& eventName, AnalyticParameters parameters,
                                                  bool withGameProgressTracing, bool isFunnelEvent) {
    if (!withGameProgressTracing && !isFunnelEvent) return Facade().SendEvent(eventName, std::move(parameters));
    const auto tracing = InGameAnalyticsProvider::GetGameProgressTracingParameters();
    if (withGameProgressTracing) {
        // SKIP leaves an entry the caller already has: with LevelIndex 7 from the caller and 5
        // from the tracing, the main event carries 7. The funnel event below is built from the
        // tracing set and carries 5.
        DictionaryUtilities::AddRange(parameters, tracing, DictionaryUtilities::ConflictMode::SKIP);
    }
    Facade().SendEvent(eventName, std::move(parameters));
    if (isFunnelEvent) Facade().SendEvent("GD_EventComplete", FunnelParameters(tracing, eventName));
}

void QK_AnalyticsUtility::SendEventWithParameters(const std::string& eventName, AnalyticParameters parameters,
                                                  bool withGameProgressTracing, bool isFunnelEvent,
                                                  const AnalyticPlatforms& platforms) {
    if (!withGameProgressTracing && !isFunnelEvent) {
        return Facade().SendEvent(eventName, std::move(parameters), platforms);
    }
    // Taken once, before either event is sent, so that both describe the same moment even if
    // sending changes the game's state.
    const auto tracing = InGameAnalyticsProvider::GetGameProgressTracingParameters();
    if (withGameProgressTracing) {
        DictionaryUtilities::AddRange(parameters, tracing, DictionaryUtilities::ConflictMode::SKIP);
    }
    Facade().SendEvent(eventName, std::move(parameters), platforms);
    if (isFunnelEvent) Facade().SendEvent("GD_EventComplete", FunnelParameters(tracing, eventName), platforms);
}

void QK_AnalyticsUtility::SetUserProperties(std::vector<std::pair<std::string, std::string>> properties) {
    Facade().SetUserProperties(std::move(properties));
}

void QK_AnalyticsUtility::SetUserProperty(const std::string& property, const std::string& value) {
    Facade().SetUserProperty(property, value);
}
