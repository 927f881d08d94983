/*
 * Declares one handler for each of three analytics services, translating similar calls into what
 * each SDK takes. The handlers share no base class, so the caller picks one by its type and calls
 * its `Initialize` before expecting events to arrive. The Firebase handler announces the end of
 * its start-up through `Initialized`, while the Facebook one deals with it in a private callback.
 */
#pragma once

#include <optional>

#include "platform/Sdks.h"
#include "services/analytics/FirebaseManager.h"
#include "services/analytics/IAnalyticManager.h"

namespace Production {

/// Design events: names, and a number at most.
class GameAnalyticsHandler {
public:
    void Initialize();
    void SetConsentStatus(bool consent);
    void SendEvent(const std::string& name);
    void SendEvent(const std::string& name, float value);
    void SetCustomDimension01(int value, const AnalyticDimension& dimension) { SetDimension(1, value, dimension); }
    void SetCustomDimension02(int value, const AnalyticDimension& dimension) { SetDimension(2, value, dimension); }
    void SetCustomDimension03(int value, const AnalyticDimension& dimension) { SetDimension(3, value, dimension); }

private:
    // `slot` is 1 to 3, as the three methods above pass it; nothing is set when `Bucket` finds no
    // name for `value`.
    void SetDimension(int slot, int value, const AnalyticDimension& dimension);
};

/// Events with typed parameters, and user properties. Until the start-up check has succeeded it drops what it
/// is given, and holds on to the latest consent.
class FirebaseAnalyticsHandler {
public:
    void Initialize();
    void SetConsentStatus(bool consent);
    void SendEvent(const std::string& name);
    // `parameters` must not be null: null logs an error and sends nothing.
    void SendEvent(const std::string& label, const AnalyticParameters* parameters);
    // Null `parameters` is accepted here; `value` is added under the key "Value".
    void SendEvent(const std::string& label, const AnalyticParameters* parameters, float value);
    void SendROASEvent(const std::string& adPlatform, const std::string& adNetwork, const std::string& adFormat,
                       const std::string& adUnitName, double publisherRevenue, const std::string& currency,
                       const std::string& precision);
    void SetUserProperty(const std::string& label, int value, const std::vector<int>& valueList);
    void SetCustomDimension(const std::string& label, int value, const AnalyticDimension& dimension);
    void SetUserProperties(const std::vector<std::pair<std::string, std::string>>& properties);
    void SetUserProperty(const std::string& label, const std::string& value);

    // Shared by all instances, and raised when the check has ended, even if it failed.
    static inline StaticEvent<> Initialized;

private:
    void Handle_InitializeFinish(FirebaseInitializeStatus status);
    Platform::EventParameters Convert(const AnalyticParameters& parameters) const;

    bool _initialized = false;
    // Keeps a second Initialize from subscribing twice.
    bool _initCalled = false;
    // The latest consent given before the SDK was ready; empty once it has been passed on.
    std::optional<bool> _consentStatus;
};

/// The social network's app events.
class FacebookAnalyticsHandler {
public:
    void Initialize();
    void SetConsentStatus(bool consent);
    void SendEvent(const std::string& name);
    void SendEvent(const std::string& label, const AnalyticParameters& parameters, std::optional<float> value = {});
    void OnApplicationPause(bool paused);

private:
    void InitCallback();
};

}  // namespace Production
