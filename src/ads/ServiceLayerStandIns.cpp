// Stand-ins for the service layer's operations that the ads use; they are replaced by the service layer.
#include "ads/ServiceLayerStandIns.h"

#include <charconv>

#include "ads/AdManager.h"
#include "ads/GDPRManager.h"
#include "ads/KestriumUtilityManager.h"

namespace Vornhale::Kestrium {
namespace {

/// What the hub holds for the launch.
struct Hub {
    // Both managers stay null until their accessor is first called, so reach them through
    // Kestrium::AdManager() and Kestrium::GDPRManager(), not through the hub.
    std::unique_ptr<Production::AdManager> ads;
    std::unique_ptr<Production::GDPRManager> consent;
    ::Vornhale::Kestrium::MoPubAdManagerConfig config{
        .InterstitialAdUnits = {{"Interstitial", "local-interstitial"}},
        .RewardedAdUnits = {{"Rewarded", "local-rewarded"}},
        .BannerAdUnits = {{"Banner", "local-banner"}},
    };
    ::Vornhale::Kestrium::AdditionalNetworkConfig networks;
    ::Vornhale::Kestrium::RatingSystemConfig rating;
    Production::AnalyticManager analytics;
    Production::AppTrackingManager tracking;
    ::Vornhale::Kestrium::ConversionValuesManager conversion;
    // OnCreate sets both references and the accessors dereference them unchecked, so boot the hub
    // before calling Instance() or MopubRoutineRunner().
    Ref<Component> runner;
    Ref<Kestrium> instance;
    int interstitialShowGap = 30;
    std::map<std::string, std::string> remote;
    std::string mainScene;
    StandInRecord record;
};
Static<Hub> hub;

/// A component that only hosts routines.
class RoutineHost final : public Component {};

// Reads whole numbers from a comma-separated list, ignoring spaces and skipping parts that don't
// start with a number: "5, x,20" gives 5 and 20. When nothing parses, as for a missing key, the
// result is 6, 16, 36, 61, so callers never get an empty list.
std::vector<int> GapsOf(const std::string& text) {
    std::vector<int> gaps;
    for (std::size_t from = 0; from <= text.size() && !text.empty();) {
        // With no comma left, the end of the text closes the part. For "6,16" the parts start at 0
        // and 2; the second ends at 4, which moves `from` to 5 and ends the loop.
        const std::size_t comma = std::min(text.find(',', from), text.size());
        int value = 0;
        std::string part = text.substr(from, comma - from);
        std::erase(part, ' ');
        if (std::from_chars(part.data(), part.data() + part.size(), value).ec == std::errc{}) gaps.push_back(value);
        from = comma + 1;
    }
    return gaps.empty() ? std::vector<int>{6, 16, 36, 61} : gaps;
}

// A missing key and an empty value look the same to callers, and both mean that nothing was
// configured. The lookup doesn't add the key to the map.
std::string Remote(const std::string& key) {
    const auto value = hub->remote.find(key);
    return value == hub->remote.end() ? std::string{} : value->second;
}

// Only the id of the first unit changes; its other fields and any later units stay as configured.
void ReplaceFirstId(std::vector<MoPubAdManagerConfig::AdInfo>& list, const std::string& id) {
    if (!id.empty() && !list.empty()) list.front().id = id;
}

// Amounts are kept as text. Text that doesn't parse as a number reads as 0.
double StoredDouble(const std::string& key) {
    const std::string text = Store::GetString(key, "0");
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void AddCount(const std::string& key, int amount) { Store::SetInt(key, Store::GetInt(key) + amount); }

// Negative amounts are dropped, so they can't lower a total. The "{}" format writes the shortest
// text that reads back as the same double, so repeated additions lose nothing in storage: 0.25 on
// a stored "1.5" writes "1.75".
void AddValue(const std::string& key, double amount) {
    if (amount < 0) return;
    Store::SetString(key, fmt::format("{}", StoredDouble(key) + amount));
}

// The action is a by-value parameter so that the coroutine frame owns it during the wait; a
// reference could dangle once the caller has returned.
Routine AfterRealSeconds(float seconds, Action action) {
    co_await RealSeconds(seconds);
    action();
}

Routine AfterCondition(std::function<bool()> condition, Action action) {
    co_await Until(condition);
    action();
}

}  // namespace

// Hands out the live record and not a copy, so entries added later show through the same
// reference.
StandInRecord& StandIns() { return hub->record; }

// Hub

Kestrium& Kestrium::Instance() { return *hub->instance; }

Production::AdManager& Kestrium::AdManager() {
    if (!hub->ads) hub->ads = std::make_unique<Production::AdManager>();
    return *hub->ads;
}

Production::GDPRManager& Kestrium::GDPRManager() {
    if (!hub->consent) hub->consent = std::make_unique<Production::GDPRManager>();
    return *hub->consent;
}

::Vornhale::Kestrium::MoPubAdManagerConfig& Kestrium::MoPubAdManagerConfig() { return hub->config; }
Component& Kestrium::MopubRoutineRunner() { return *hub->runner; }
Production::AnalyticManager& Kestrium::AnalyticManager() { return hub->analytics; }
Production::AppTrackingManager& Kestrium::AppTrackingManager() { return hub->tracking; }
::Vornhale::Kestrium::ConversionValuesManager& Kestrium::ConversionValuesManager() { return hub->conversion; }
::Vornhale::Kestrium::AdditionalNetworkConfig& Kestrium::AdditionalNetworkConfig() { return hub->networks; }
::Vornhale::Kestrium::RatingSystemConfig& Kestrium::RatingSystemConfig() { return hub->rating; }

Kestrium& Kestrium::Boot(std::string mainScene) {
    SceneObject& object = World::Current().Root().AddChild("Kestrium");
    World::Current().KeepAcrossLoads(object);
    // Stored before the component is added, because OnCreate reads it to start the scene load.
    hub->mainScene = std::move(mainScene);
    return object.Add<Kestrium>();
}

Routine Kestrium::LoadMainScene(std::string name) {
    constexpr double SettleSeconds = 2;
    const double deadline = Time::RealNow() + SettleSeconds;
    // The deadline bounds the wait when the SDK never starts or the dialog stays open: begun at
    // real time 10, the load goes ahead at the first check from 12 on.
    co_await Until([deadline] {
        // The consent question is asked only once the SDK reports itself initialized, since &&
        // stops at the first false.
        const bool settled = AdManager().IsMoPubSdkInitialized() && !GDPRManager().ShouldShowConsentDialog();
        return settled || Time::RealNow() >= deadline;
    });
    World::Current().LoadScene(name);
}

// The order matters: the listeners are attached before ApplyConfiguration restarts the ads, so an
// event raised during that restart is not missed, and the scene load starts last, when the ads are
// already configured.
void Kestrium::OnCreate() {
    hub->instance = *this;
    // These two calls are made for their side effect: they construct the managers now instead of
    // at some later first use.
    AdManager();
    GDPRManager();
    hub->runner = Object().AddChild("MopubRoutineRunner").Add<RoutineHost>();
    Object().AddChild("KestriumUtilityManager").Add<KestriumUtilityManager>();
    GDPRManager().OnConsentStatusChanged.Add(&Kestrium::GDPRManager_OnConsentStatusChangedEvent);
    AdManager().OnSdkInitializedEvent.Add(&Kestrium::AdManager_OnSdkInitializedEvent);
    App().PauseChanged.Add(this, [](bool paused) { ApplicationPauseStatusChanged(paused); });
    RCClientSetup::ApplyConfiguration();
    Start(LoadMainScene(hub->mainScene));
}

// Either the dialog is shown and the consent event brings the answer later, or consent that
// already holds is applied at once. If neither is the case, nothing is recorded here.
void Kestrium::AdManager_OnSdkInitializedEvent(const std::string&) {
    auto& consent = GDPRManager();
    if (consent.ShouldShowConsentDialog()) return consent.ShowConsentDialog();
    if (consent.CanCollectPersonalInfo()) {
        // The handler ignores both statuses; only the final true has an effect.
        GDPRManager_OnConsentStatusChangedEvent(Consent::Status::Unknown, Consent::Status::Consented, true);
    }
}

void Kestrium::GDPRManager_OnConsentStatusChangedEvent(Consent::Status, Consent::Status, bool canCollect) {
    // Read before the new value is written, or the comparison below could never see a change. With
    // false stored, a first true is tracked and passed to analytics; a second true only reaches
    // analytics.
    const bool stored = IGDPRManager::QK_GDPR_CONSENT();
    IGDPRManager::SetQK_GDPR_CONSENT(canCollect);
    if (stored != canCollect) AppTrackingManager().TrackConsent(canCollect);
    AnalyticManager().SetConsent(canCollect);
}

// Remote configuration

std::map<std::string, std::string>& RemoteValues() { return hub->remote; }
int& RCDefaultValues::InterstitialShowGap() { return hub->interstitialShowGap; }

// Ids, gaps and the on/off switch are all set before Restart(), so that the restart works with the
// new values.
void RCClientSetup::ApplyConfiguration() {
    auto& config = Kestrium::MoPubAdManagerConfig();
    ReplaceFirstId(config.BannerAdUnits, Remote("AU_B"));
    ReplaceFirstId(config.InterstitialAdUnits, Remote("AU_I"));
    ReplaceFirstId(config.RewardedAdUnits, Remote("AU_R"));
    if (const std::string gap = Remote("InterstitialShowGap"); !gap.empty()) {
        // The gap is written through the returned reference, and from_chars leaves it untouched
        // when the text is no number: "45" sets 45, while "soon" keeps the current value.
        std::from_chars(gap.data(), gap.data() + gap.size(), RCDefaultValues::InterstitialShowGap());
    }
    const std::string enabled = Remote("IsMopubEnabled");
    auto& ads = Kestrium::AdManager();
    ads.SetInterstitialParameters(GapsOf(Remote("InterstitialRequestGaps")));
    ads.SetRewardedVideoParameters(GapsOf(Remote("RewardedRequestGaps")));
    // Ads are on by default: a missing key gives an empty string, which matches none of the three
    // spellings that switch them off.
    ads.SetMopubStatus(enabled != "false" && enabled != "False" && enabled != "0");
    ads.Restart();
}

// Analytics and attribution

void Production::AnalyticManager::SendROASEvent(const std::string& adPlatform, const std::string& adNetwork,
                                                const std::string& adFormat, const std::string& adUnitName,
                                                double publisherRevenue, const std::string& currency,
                                                const std::string& precision) {
    hub->record.revenue.push_back({adPlatform, adNetwork, adFormat, adUnitName, publisherRevenue, currency, precision});
}

void Production::AnalyticManager::SendEvent(const std::string& label, const AnalyticParameters& parameters) {
    hub->record.analyticsManagerEvents.emplace_back(label, parameters);
}

void Production::AnalyticManager::SetConsent(bool canCollect) { hub->record.analyticsConsent.push_back(canCollect); }

void Production::AppTrackingManager::TrackEvent(const AppTrackingEvent& record, bool tracing) {
    hub->record.attribution.push_back({record.token, record.callbackParameters, tracing});
}

// Takes the event name as the token and flattens the map into alternating keys and values. The map
// iterates in key order, so b=2 and a=1 arrive as a, 1, b, 2.
void Production::AppTrackingManager::TrackEvent(const std::string& eventName,
                                                const std::map<std::string, std::string>& callbackParams,
                                                bool tracing) {
    AppTrackingEvent record{eventName};
    for (const auto& [key, value] : callbackParams) record.addCallbackParameter(key, value);
    TrackEvent(record, tracing);
}

void Production::AppTrackingManager::TrackConsent(bool canCollect) {
    hub->record.attributionConsent.push_back(canCollect);
}

// Each view counts in the in-memory record and in the store. Rewarded and interstitial views add
// to one points total, 25 and 10 each, so two videos and one interstitial make 60.
void QK_AppTrackingAnalyticUtility::SetRewardedAdCount() {
    ++hub->record.rewardedAdGoalViews;
    AddCount("QK_AdGoal_RV", 1);
    AddCount("QK_AdGoal_Points", 25);
}

void QK_AppTrackingAnalyticUtility::SetInterstitialAdCount() {
    ++hub->record.interstitialAdGoalViews;
    AddCount("QK_AdGoal_INT", 1);
    AddCount("QK_AdGoal_Points", 10);
}

void FirebaseUserAnalytics::SendEstLTVUpdatedEvents(double estLTV) { hub->record.estLTVUpdates.push_back(estLTV); }
void InGameAnalyticsProvider::UpdateLastLevelIndex() { ++hub->record.lastOpportunityMarks; }
bool IOSATTConversionManager::IsInFirstDay() { return true; }

// User properties

void UserProperties::Increase_QK_count_RV(int amount) { AddCount("QK_count_RV", amount); }
void UserProperties::Increase_QK_count_INT(int amount) { AddCount("QK_count_INT", amount); }
void UserProperties::Increase_QK_count_Banner(int amount) { AddCount("QK_count_Banner", amount); }
void UserProperties::Increase_QK_estLTV_INT(double amount) { AddValue("QK_estLTV_INT", amount); }
void UserProperties::Increase_QK_estLTV_RV(double amount) { AddValue("QK_estLTV_RV", amount); }
void UserProperties::Increase_QK_estLTV_Banner(double amount) { AddValue("QK_estLTV_Banner", amount); }
void UserProperties::Increase_QK_undisclosed_INT(int amount) { AddCount("QK_undisclosed_INT", amount); }
void UserProperties::Increase_QK_undisclosed_RV(int amount) { AddCount("QK_undisclosed_RV", amount); }
void UserProperties::Increase_QK_undisclosed_Banner(int amount) { AddCount("QK_undisclosed_Banner", amount); }
// The name is the store key itself, such as "QK_count_RV". The QK_estLTV_ totals are stored as
// text and are read through StoredDouble instead.
int UserProperties::Count(const std::string& name) { return Store::GetInt(name); }

// The total is summed from the three formats on each call and is not stored, so it can't drift
// from its parts.
double UserProperties::QK_estLTV_ALL_DOUBLE() {
    return StoredDouble("QK_estLTV_INT") + StoredDouble("QK_estLTV_RV") + StoredDouble("QK_estLTV_Banner");
}

// Rounds to six decimals, so 0.0123456789 gives "0.012346"; use the double for further arithmetic.
std::string UserProperties::QK_estLTV_ALL() { return fmt::format("{:.6f}", QK_estLTV_ALL_DOUBLE()); }

// Logging and waiting

void KestriumLogger::LogError(const std::string& message) { Log::Error("Kestrium -> {}", message); }

void KestriumLogger::LogError(const std::string& label, const std::string& message) {
    Log::Info("Kestrium - {} -> {}", label, message);
}

// The wait runs on the given component, and the returned task is the caller's handle for stopping
// it.
Task CoroutineUtilities::DoAfterSecondsRealtime(Component& component, float seconds, Action action) {
    return component.Start(AfterRealSeconds(seconds, std::move(action)));
}

// Whatever the condition and the action capture by reference must stay alive until the wait is
// over.
Task CoroutineUtilities::DoAfterCondition(Component& component, std::function<bool()> condition, Action action) {
    return component.Start(AfterCondition(std::move(condition), std::move(action)));
}

}  // namespace Vornhale::Kestrium
