// Stand-ins for the service layer's operations that the ads use; they are replaced by the service layer.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ads/Consent.h"
#include "ads/MoPubAdManagerConfig.h"
#include "engine/Engine.h"
#include "services/analytics/AnalyticParameters.h"

namespace Vornhale::Kestrium {

namespace Production {
class AdManager;
class GDPRManager;
}  // namespace Production

/// What the stand-ins were handed, in order, for the tests to read.
struct StandInRecord {
    struct Attribution {
        std::string token;
        std::vector<std::string> callbackParameters;  ///< Keys and values in turn.
        bool withGameProgressTracing = false;
    };
    struct Revenue {
        std::string adPlatform, adNetwork, adFormat, adUnitName;
        double publisherRevenue = 0;
        std::string currency, precision;
    };
    std::vector<Attribution> attribution;
    std::vector<Revenue> revenue;
    std::vector<std::pair<std::string, AnalyticParameters>> analyticsManagerEvents;
    std::vector<bool> attributionConsent;
    std::vector<bool> analyticsConsent;
    std::vector<double> estLTVUpdates;
    int rewardedAdGoalViews = 0;
    int interstitialAdGoalViews = 0;
    int lastOpportunityMarks = 0;
};
StandInRecord& StandIns();

struct RatingSystemConfig {
    std::string appleAppID;
};

struct ConversionValuesManager {
    std::uint8_t conversionValue = 0;
};

/// One attribution event.
class AppTrackingEvent {
public:
    explicit AppTrackingEvent(std::string eventToken) : token(std::move(eventToken)) {}
    void addCallbackParameter(const std::string& key, const std::string& value) {
        callbackParameters.push_back(key);
        callbackParameters.push_back(value);
    }

    std::string token;
    std::vector<std::string> callbackParameters;
};

namespace Production {

class AnalyticManager {
public:
    void SendROASEvent(const std::string& adPlatform, const std::string& adNetwork, const std::string& adFormat,
                       const std::string& adUnitName, double publisherRevenue, const std::string& currency,
                       const std::string& precision);
    void SendEvent(const std::string& label, const AnalyticParameters& parameters);
    /// The analytics facade's consent switch.
    void SetConsent(bool canCollect);
};

class AppTrackingManager {
public:
    void TrackEvent(const AppTrackingEvent& record, bool withGameProgressTracing);
    void TrackEvent(const std::string& eventName, const std::map<std::string, std::string>& callbackParams,
                    bool withGameProgressTracing);
    /// The attribution consent event.
    void TrackConsent(bool canCollect);
    std::string GetInterstitialEventId() const { return "int_show"; }
    std::string GetRewardedEventId() const { return "rew_show"; }
    std::string GetInterstitialOpportunityEventId() const { return "int_opp"; }
    std::string GetRewardedOpportunityEventId() const { return "rew_opp"; }
};

class FirestoreManager {
public:
    using Callback = std::function<void(const std::map<std::string, std::any>*)>;
    /// The cloud-document query, which never answers.
    static void GetDocumentFromFireStore(const std::string&, const std::string&, const std::string&, Callback, bool) {}
};

}  // namespace Production

/// The service hub: the one object of the service layer, kept across scene loads.
class Kestrium final : public Component {
public:
    static Kestrium& Instance();
    static Production::AdManager& AdManager();
    static Production::GDPRManager& GDPRManager();
    static ::Vornhale::Kestrium::MoPubAdManagerConfig& MoPubAdManagerConfig();
    static Component& MopubRoutineRunner();
    static Production::AnalyticManager& AnalyticManager();
    static Production::AppTrackingManager& AppTrackingManager();
    static ::Vornhale::Kestrium::ConversionValuesManager& ConversionValuesManager();
    static ::Vornhale::Kestrium::AdditionalNetworkConfig& AdditionalNetworkConfig();
    static ::Vornhale::Kestrium::RatingSystemConfig& RatingSystemConfig();

    static inline StaticEvent<bool> ApplicationPauseStatusChanged;

    /// Makes the hub in its own object, wires the consent handling and applies the remote configuration; then loads
    /// the main scene once the ads have started and the consent dialog is answered, or 2 s have passed.
    static Kestrium& Boot(std::string mainScene);

private:
    void OnCreate() override;
    Routine LoadMainScene(std::string name);
    static void GDPRManager_OnConsentStatusChangedEvent(Consent::Status oldStatus, Consent::Status newStatus,
                                                        bool canCollect);
    static void AdManager_OnSdkInitializedEvent(const std::string& adUnitId);
};

/// The remote values that the next apply reads, by key. Missing keys take their defaults.
std::map<std::string, std::string>& RemoteValues();

class RCClientSetup {
public:
    static void ApplyConfiguration();
};

struct RCDefaultValues {
    static int& InterstitialShowGap();
};

class QK_AppTrackingAnalyticUtility {
public:
    static void SetRewardedAdCount();
    static void SetInterstitialAdCount();
};

class FirebaseUserAnalytics {
public:
    static void SendEstLTVUpdatedEvents(double estLTV);
};

class InGameAnalyticsProvider {
public:
    static void UpdateLastLevelIndex();
};

class IOSATTConversionManager {
public:
    static bool IsInFirstDay();
};

/// The per-user ad counters, kept in the store.
class UserProperties {
public:
    static void Increase_QK_count_RV(int amount);
    static void Increase_QK_count_INT(int amount);
    static void Increase_QK_count_Banner(int amount);
    static void Increase_QK_estLTV_INT(double amount);
    static void Increase_QK_estLTV_RV(double amount);
    static void Increase_QK_estLTV_Banner(double amount);
    static void Increase_QK_undisclosed_INT(int amount);
    static void Increase_QK_undisclosed_RV(int amount);
    static void Increase_QK_undisclosed_Banner(int amount);
    static double QK_estLTV_ALL_DOUBLE();
    static std::string QK_estLTV_ALL();
    static int Count(const std::string& name);
};

class KestriumLogger {
public:
    static void LogError(const std::string& message);
    static void LogError(const std::string& label, const std::string& message);
};

class CoroutineUtilities {
public:
    static Task DoAfterSecondsRealtime(Component& component, float seconds, Action action);
    static Task DoAfterCondition(Component& component, std::function<bool()> condition, Action action);
};

}  // namespace Vornhale::Kestrium
