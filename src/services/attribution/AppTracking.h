/*
 * Defines the attribution event record, the settings, the tracking interface with its two
 * implementations, and the ad goal bookkeeping. A caller fills an AppTrackingEvent and hands it to
 * a manager, which in production translates it for the SDK and in development discards it. The
 * goal utility keeps its counters in the Store and sends its events through the same kind of
 * manager.
 */
#pragma once

#include <map>
#include <optional>

#include "engine/Engine.h"
#include "platform/Sdks.h"

/// The app's own record of one attribution event.
class AppTrackingEvent {
public:
    explicit AppTrackingEvent(std::string eventToken) : eventToken(std::move(eventToken)) {}

    // Sets amount and currency together, because the production manager sends revenue only when
    // both are present.
    void setRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }
    // Key and value go into neighbouring slots, and the production manager reads them back in
    // twos. Pushing one without the other would shift every later pair. A repeated key is kept as
    // a second pair, not replaced.
    void addCallbackParameter(const std::string& key, const std::string& value) {
        callbackList.push_back(key);
        callbackList.push_back(value);
    }
    void addPartnerParameter(const std::string& key, const std::string& value) {
        partnerList.push_back(key);
        partnerList.push_back(value);
    }
    void setTransactionId(std::string id) { transactionId = std::move(id); }
    void setCallbackId(std::string id) { callbackId = std::move(id); }

    const std::string& EventToken() const { return eventToken; }
    const std::string& Currency() const { return currency; }
    const std::string& TransactionId() const { return transactionId; }
    // Empty until setRevenue is called, which keeps an event without revenue distinct from one
    // with an amount of 0.
    std::optional<double> Revenue() const { return revenue; }
    const std::vector<std::string>& PartnerList() const { return partnerList; }
    const std::vector<std::string>& CallbackList() const { return callbackList; }
    const std::string& CallbackId() const { return callbackId; }

private:
    std::string currency;
    std::string eventToken;
    std::string callbackId;
    std::string transactionId;
    std::optional<double> revenue;
    std::vector<std::string> partnerList;
    std::vector<std::string> callbackList;
};

/// The attribution account: the app token and the ad event tokens. Set from the settings.
struct AppTrackingManagerConfig {
    std::string appToken;
    std::string interstitialEventId;
    std::string interstitialOppEventId;
    std::string rewardedEventId;
    std::string rewardedOppEventId;
    // Token for the event TrackUCS sends; while it is empty, that event is skipped.
    std::string ucsId;
};

/// The ad goals: their tokens, points per ad and thresholds.
struct QK_AppTrackingConfig {
    std::string AdGoal1ID;
    std::string AdGoal2ID;
    std::string AdGoal3ID;
    std::string RemoteConfigToken;
    // With the default values, 25 interstitials (25 * 10) or 10 rewarded ads (10 * 25) reach the
    // first threshold of 250, and a mix of both counts towards the same total.
    int InterstitialPoint = 10;
    int RewardedPoint = 25;
    // Running totals, not points per goal: after 250 the second goal needs 150 more. Keep them
    // ascending, with one entry for each goal token above.
    std::vector<int> GoalThresholdArray{250, 400, 600};
};

using CallbackParams = std::vector<std::pair<std::string, std::string>>;

// Lets callers track events and ask for ad event ids without knowing whether anything is really
// sent. The ids are returned as copies, so they don't depend on the manager's config staying
// unchanged.
class IAppTrackingManager {
public:
    virtual ~IAppTrackingManager() = default;
    virtual void Initialize(const AppTrackingManagerConfig& appTrackingManagerConfig) = 0;
    virtual void TrackUCS(bool status) = 0;
    // The parameters are copied into an AppTrackingEvent as callback parameters in the order
    // given; for revenue or partner parameters, use the overload that takes the record.
    virtual void TrackEvent(const std::string& eventName, const CallbackParams& callbackParams,
                            bool withGameProgressTracing) = 0;
    virtual void TrackEvent(const AppTrackingEvent& trackingEvent, bool withGameProgressTracing) = 0;
    virtual std::string GetInterstitialEventId() const = 0;
    virtual std::string GetRewardedEventId() const = 0;
    virtual std::string GetInterstitialOpportunityEventId() const = 0;
    virtual std::string GetRewardedOpportunityEventId() const = 0;
};

namespace Production {

/// The one wrapper around the attribution SDK.
class AppTrackingManager final : public IAppTrackingManager, public Tracked {
public:
    void Initialize(const AppTrackingManagerConfig& appTrackingManagerConfig) override;
    void TrackUCS(bool status) override;
    void TrackEvent(const std::string& eventName, const CallbackParams& callbackParams,
                    bool withGameProgressTracing) override;
    void TrackEvent(const AppTrackingEvent& trackingEvent, bool withGameProgressTracing) override;
    // The four id getters answer with an empty string until Initialize has stored a config, so
    // they may be called at any time.
    std::string GetInterstitialEventId() const override { return _config ? _config->interstitialEventId : ""; }
    std::string GetRewardedEventId() const override { return _config ? _config->rewardedEventId : ""; }
    std::string GetInterstitialOpportunityEventId() const override {
        return _config ? _config->interstitialOppEventId : "";
    }
    std::string GetRewardedOpportunityEventId() const override { return _config ? _config->rewardedOppEventId : ""; }

    // Still false right after Initialize returns; it turns true when the wait for the first
    // attribution ends.
    bool IsInitialized() const { return _isInitilized; }
    // Returns at once; the callback runs later from a coroutine, when the condition holds.
    // Whatever either of them captures by reference must still exist then.
    void DoAfterCondition(std::function<bool()> condition, Action callback);

private:
    void OnAttributionChanged(const Platform::Attribution& attribution);

    bool _isInitilized = false;
    bool _started = false;
    // Empty until the first Initialize, which the getters and TrackUCS check for. Later calls to
    // Initialize don't replace it.
    std::optional<AppTrackingManagerConfig> _config;
    Ref<Component> _routineObject;
};

}  // namespace Production

namespace Development {

/// Keeps the config and answers the ids; sends nothing.
class AppTrackingManager final : public IAppTrackingManager {
public:
    // Unlike the production manager, this takes over the config on every call, so the last one
    // counts.
    void Initialize(const AppTrackingManagerConfig& config) override { _config = config; }
    void TrackUCS(bool) override {}
    void TrackEvent(const std::string&, const CallbackParams&, bool) override {}
    void TrackEvent(const AppTrackingEvent&, bool) override {}
    std::string GetInterstitialEventId() const override { return _config.interstitialEventId; }
    std::string GetRewardedEventId() const override { return _config.rewardedEventId; }
    std::string GetInterstitialOpportunityEventId() const override { return _config.interstitialOppEventId; }
    std::string GetRewardedOpportunityEventId() const override { return _config.rewardedOppEventId; }

private:
    AppTrackingManagerConfig _config;
};

}  // namespace Development

enum class AppTrackingAdGoalEventType { AD_Goal_1, AD_Goal_2, AD_Goal_3 };

/// Attribution events by token, and the ad goals that ad shows earn points towards.
class QK_AppTrackingAnalyticUtility {
public:
    static void SetInterstitialAdCount();
    static void SetRewardedAdCount();
    static void CheckAndSendAppTrackingAdGoalEvent();
    static void AdGoalEvent(int goalIndex);
    // Index of the next goal to send, starting at 0, and thus also the number of goals already
    // passed.
    static int GetAppTrackingAdGoalIndex() { return Store::GetInt("AppTrackingAdGoalIndex", 0); }
    // Total over all counted ads. Reaching a goal subtracts nothing, which is why the thresholds
    // are compared as running totals.
    static int GetAppTrackingAdGoalPoints() { return Store::GetInt("AppTrackingAdGoalPoints", 0); }
    static void AddAppTrackingAdGoalIndex() {
        Store::SetInt("AppTrackingAdGoalIndex", GetAppTrackingAdGoalIndex() + 1);
    }
    static void AddAppTrackingAdGoalPoints(int points) {
        Store::SetInt("AppTrackingAdGoalPoints", GetAppTrackingAdGoalPoints() + points);
    }
    // These two count ads shown per format and are kept apart from the points, so changing the
    // points per ad leaves them as they are.
    static int QK_AD_INT_COUNT() { return Store::GetInt("QK_AD_INT_COUNT", 0); }
    static int QK_AD_REW_COUNT() { return Store::GetInt("QK_AD_REW_COUNT", 0); }
    static void SendAppTrackingAnalyticEvent(const std::string& eventToken, bool withGameProgressTracing,
                                             const CallbackParams& parameters = {});
    static void IntAttEvent() {}
};
