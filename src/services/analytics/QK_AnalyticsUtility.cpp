#include "services/analytics/QK_AnalyticsUtility.h"

#include "engine/core/Log.h"

// PROVISIONAL: events go to the log until the service layer stands.
void QK_AnalyticsUtility::SendEvent(const std::string& eventName, bool, bool) { Engine::Log::Info(eventName); }

void QK_AnalyticsUtility::SendEventWithParameters(const std::string& eventName, AnalyticParameters, bool, bool) {
    Engine::Log::Info(eventName);
}
