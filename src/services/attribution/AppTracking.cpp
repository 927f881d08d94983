/*
 * Passes attribution events to the platform SDK and turns ad shows into goal events. Initialize
 * starts the SDK and waits in a coroutine for the first attribution, whose values go into the user
 * properties. The TrackEvent overloads and TrackUCS end in a single method that translates the
 * app's record into the SDK's event. The ad counters keep their totals in the Store, so progress
 * towards the goals carries over between sessions.
 */
#include "services/attribution/AppTracking.h"

#include "engine/core/Printable.h"
#include "platform/Sdks.h"
#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/hub/Kestrium.h"
#include "services/user/UserProperties.h"
#include "services/utilities/DictionaryUtilities.h"

namespace Production {
namespace {

// Both parameters are taken by value so that they live in the coroutine's frame; references would
// dangle once the starting call has returned.
Routine WaitThen(std::function<bool()> condition, Action callback) {
    co_await Until([&condition] { return condition(); });
    callback();
}

}  // namespace

void AppTrackingManager::Initialize(const AppTrackingManagerConfig& appTrackingManagerConfig) {
    // _isInitilized turns true only when an attribution is there, which can take many frames.
    // _started covers that wait, so a second call can't start the SDK again.
    if (_isInitilized || _started) return;
    _started = true;
    // Stored before the SDK starts, so the event ids can be read while the attribution is still
    // pending.
    _config = appTrackingManagerConfig;
    auto& sdk = *Platform::Sdks::Current().attribution;
    sdk.Start(_config->appToken,
              [this](const Platform::Attribution& attribution) { OnAttributionChanged(attribution); });
    // The callback above reports changes, while this wait picks up an attribution the SDK already
    // holds. Both may run for the same one, which merely sets the same three properties again.
    DoAfterCondition([] { return Platform::Sdks::Current().attribution->CurrentAttribution().has_value(); },
                     [this] {
                         OnAttributionChanged(*Platform::Sdks::Current().attribution->CurrentAttribution());
                         _isInitilized = true;
                     });
}

void AppTrackingManager::OnAttributionChanged(const Platform::Attribution& attribution) {
    UserProperties::SetQK_Tracker(attribution.trackerToken);
    UserProperties::SetQK_TrackerName(attribution.trackerName);
    UserProperties::SetQK_UID(attribution.deviceId);
}

void AppTrackingManager::DoAfterCondition(std::function<bool()> condition, Action callback) {
    // The runner is created on the first wait and shared by later ones.
    if (!_routineObject) {
        Kestrium* hub = Kestrium::Instance();
        SceneObject& runner = hub ? hub->Object().AddChild("AnalyticsRoutineRunner")
                                  : World::Current().Root().AddChild("AnalyticsRoutineRunner");
        // Without the hub as its parent, the runner must be kept across scene loads itself, or a
        // load could end a pending wait.
        if (!hub) World::Current().KeepAcrossLoads(runner);
        _routineObject = runner.Add<CoroutineRunner>();
    }
    _routineObject->Start(WaitThen(std::move(condition), std::move(callback)));
}

void AppTrackingManager::TrackEvent(const AppTrackingEvent& trackingEvent, bool withGameProgressTracing) {
    Platform::AttributionEvent event{.token = trackingEvent.EventToken()};
    if (withGameProgressTracing) {
        const auto tracing = InGameAnalyticsProvider::GetGameProgressTracingParameters();
        // Only these keys are passed on, in this order. Some can be absent, such as LevelIndex
        // when no level is current, and are then left out.
        for (const char* key : {"LevelIndex", "LevelTag", "TriggerAction", "PrevOppLevelIndex"}) {
            const auto found = DictionaryUtilities::Find(tracing, std::string{key});
            if (found != tracing.end()) event.callbackParameters.emplace_back(key, TextOf(found->second));
        }
    }
    // Revenue goes out only together with a currency: an amount of 1.99 with an empty currency
    // code is dropped, while an amount of 0 with a code is sent.
    if (!trackingEvent.Currency().empty() && trackingEvent.Revenue()) {
        event.revenue = trackingEvent.Revenue();
        event.currency = trackingEvent.Currency();
    }
    const auto& callbacks = trackingEvent.CallbackList();
    // The list alternates keys and values, so each step takes two entries. Writing the bound as i
    // + 1 also copes with an empty list, where size() - 1 would wrap round to a huge number.
    for (std::size_t i = 0; i + 1 < callbacks.size(); i += 2)
        event.callbackParameters.emplace_back(callbacks[i], callbacks[i + 1]);
    const auto& partners = trackingEvent.PartnerList();
    for (std::size_t i = 0; i + 1 < partners.size(); i += 2)
        event.partnerParameters.emplace_back(partners[i], partners[i + 1]);
    event.transactionId = trackingEvent.TransactionId();
    event.callbackId = trackingEvent.CallbackId();
    Platform::Sdks::Current().attribution->Track(event);
}

void AppTrackingManager::TrackEvent(const std::string& eventName, const CallbackParams& callbackParams,
                                    bool withGameProgressTracing) {
    // The name given here serves as the event token.
    AppTrackingEvent record{eventName};
    for (const auto& [key, value] : callbackParams) record.addCallbackParameter(key, value);
    TrackEvent(record, withGameProgressTracing);
}

void AppTrackingManager::TrackUCS(bool status) {
    // Without a config or an id there is no token to send under, so the status is dropped
    // silently.
    if (!_config || _config->ucsId.empty()) return;
    AppTrackingEvent record{_config->ucsId};
    record.addCallbackParameter("ok", status ? "1" : "0");
    TrackEvent(record, false);
}

}  // namespace Production

namespace {

// The points are added before the check, so the very ad that reaches a threshold also triggers its
// goal.
void CountAd(const char* counterKey, int points) {
    Store::SetInt(counterKey, Store::GetInt(counterKey, 0) + 1);
    QK_AppTrackingAnalyticUtility::AddAppTrackingAdGoalPoints(points);
    QK_AppTrackingAnalyticUtility::CheckAndSendAppTrackingAdGoalEvent();
}

const QK_AppTrackingConfig& GoalConfig() {
    // Used while there is no hub; static, so that the returned reference outlives the call.
    static const QK_AppTrackingConfig defaults;
    Kestrium* hub = Kestrium::Instance();
    return hub ? hub->QK_AppTrackingConfig() : defaults;
}

}  // namespace

void QK_AppTrackingAnalyticUtility::SetInterstitialAdCount() {
    CountAd("QK_AD_INT_COUNT", GoalConfig().InterstitialPoint);
}

void QK_AppTrackingAnalyticUtility::SetRewardedAdCount() { CountAd("QK_AD_REW_COUNT", GoalConfig().RewardedPoint); }

void QK_AppTrackingAnalyticUtility::CheckAndSendAppTrackingAdGoalEvent() {
    const auto& thresholds = GoalConfig().GoalThresholdArray;
    // Starts at the first goal not yet sent and can send several in one pass: from index 0 with
    // 410 points and thresholds 250, 400 and 600, goals 0 and 1 go out and the stored index
    // becomes 2. The thresholds must ascend, because the stored index only counts goals sent and
    // doesn't record which ones.
    for (int index = GetAppTrackingAdGoalIndex(); index < int(thresholds.size()); ++index) {
        if (GetAppTrackingAdGoalPoints() >= thresholds[std::size_t(index)]) {
            AdGoalEvent(index);
            AddAppTrackingAdGoalIndex();
        }
    }
}

void QK_AppTrackingAnalyticUtility::AdGoalEvent(int goalIndex) {
    const auto& config = GoalConfig();
    const std::string* tokens[] = {&config.AdGoal1ID, &config.AdGoal2ID, &config.AdGoal3ID};
    // There are tokens for three goals only. A fourth threshold would send nothing here, yet the
    // caller would still advance the stored index.
    if (goalIndex < 0 || goalIndex >= 3) return;
    Kestrium::AppTrackingManager->TrackEvent(AppTrackingEvent{*tokens[goalIndex]}, false);
}

void QK_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent(const std::string& eventToken,
                                                                 bool withGameProgressTracing,
                                                                 const CallbackParams& parameters) {
    if (eventToken.empty()) {
        return KestriumLogger::LogError(
            fmt::format("Send App Tracking Analytic error \"EVENT TOKEN IS EMPTY\" - while sending {}", eventToken));
    }
    // A standard exception from building or tracking the event is logged here and doesn't reach
    // the game code that asked for it.
    try {
        AppTrackingEvent record{eventToken};
        for (const auto& [key, value] : parameters) record.addCallbackParameter(key, value);
        Kestrium::AppTrackingManager->TrackEvent(record, withGameProgressTracing);
    } catch (const std::exception&) {
        KestriumLogger::LogError(
            fmt::format("Send App Tracking Analytic exception - while sending {}", Printable(eventToken)));
    }
}
