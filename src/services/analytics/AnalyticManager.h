#pragma once

#include "services/analytics/AnalyticHandlers.h"
#include "services/utilities/CoroutineUtilities.h"

namespace Production {

/// The one way to the three analytics services. While disabled it drops everything; until the app-services
/// start-up check has ended it holds what it is given, in order; then it fans each call out to the services.
class AnalyticManager final : public IAnalyticManager {
public:
    void Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }
    void EnableAnalytics() override { _isEnabled = true; }
    void DisableAnalytics() override { _isEnabled = false; }
    bool IsEnabled() const override { return _isEnabled; }
    void SetConsentStatus(bool consentStatus) override;

    void SendEvent(const std::string& eventName, const AnalyticPlatforms& platforms) override;
    void SendEvent(const std::string& eventName, float value, const AnalyticPlatforms& platforms) override;
    void SendEvent(const std::string& label, AnalyticParameters parameters) override;
    void SendEvent(const std::string& label, AnalyticParameters parameters, float value) override;
    void SendEvent(const std::string& label, AnalyticParameters parameters, const AnalyticPlatforms& platforms);
    /// Never dropped and never held.
    void SendROASEvent(const std::string& adPlatform, const std::string& adNetwork, const std::string& adFormat,
                       const std::string& adUnitName, double publisherRevenue, const std::string& currency,
                       const std::string& precision);

    void SetCustomDimension(const std::string& label, int value, const AnalyticDimension& dimension) override;
    void SetCustomDimension01(int, const AnalyticDimension&) override {}
    void SetCustomDimension02(int, const AnalyticDimension&) override {}
    void SetCustomDimension03(int, const AnalyticDimension&) override {}
    void SetUserProperty(const std::string& propertyLabel, int value, const std::vector<int>& valueList) override;
    void SetUserProperty(const std::string& propertyLabel, const std::string& value) override;
    void SetUserProperties(std::vector<std::pair<std::string, std::string>> properties);
    void OnApplicationPause(bool paused) override;

    void DoAfterInit(Action action);
    void DoAfterCondition(std::function<bool()> condition, Action action);
    void DoAfterSecs(float seconds, Action action);

    /// Takes out the entries without a value, saying so for each.
    static void CheckAndRepairDictionary(AnalyticParameters& parameters);

private:
    /// Runs `work` now, holds it, or drops it, as the switches say.
    void Gated(Action work);
    void OnHandlerInitialized();

    GameAnalyticsHandler _gameAnalyticsHandler;
    FirebaseAnalyticsHandler _firebaseAnalyticsHandler;
    FacebookAnalyticsHandler _facebookAnalyticsHandler;
    bool _isEnabled = false;
    bool _isInitialized = false;
    bool _isfirebaseInited = false;
    bool _initializePassed = false;
    std::vector<Action> _held;
    Ref<CoroutineRunner> _coroutineRunner;
};

}  // namespace Production

namespace Development {

/// Works without the services and sends nothing; it only reports calls that would be wrong.
class AnalyticManager final : public IAnalyticManager {
public:
    void Initialize() override { _isInitialized = true; }
    bool IsInitialized() const override { return _isInitialized; }
    void EnableAnalytics() override { _isEnabled = true; }
    void DisableAnalytics() override { _isEnabled = false; }
    bool IsEnabled() const override { return _isEnabled; }
    void SetConsentStatus(bool) override {}
    void SendEvent(const std::string& eventName, const AnalyticPlatforms& platforms) override;
    void SendEvent(const std::string& eventName, float value, const AnalyticPlatforms& platforms) override;
    void SendEvent(const std::string& label, AnalyticParameters parameters) override;
    void SendEvent(const std::string& label, AnalyticParameters parameters, float value) override;
    void SetCustomDimension(const std::string&, int, const AnalyticDimension&) override {}
    void SetCustomDimension01(int, const AnalyticDimension&) override {}
    void SetCustomDimension02(int, const AnalyticDimension&) override {}
    void SetCustomDimension03(int, const AnalyticDimension&) override {}
    void SetUserProperty(const std::string&, int, const std::vector<int>&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void OnApplicationPause(bool) override {}

private:
    bool _isEnabled = false;
    bool _isInitialized = false;
};

}  // namespace Development
