/*
 * Routes analytics calls to three services and holds them back until start-up has ended. The
 * Production manager wraps events and user properties in closures for Gated, which drops them
 * while analytics is disabled; otherwise DoAfterInit runs them or puts them in `_held`. The queue
 * is released when two things have both happened: Initialize has reached its end, and the Firebase
 * handler has raised `Initialized`. Consent and ad revenue go around this gate. The Development
 * manager sends nothing and checks arguments instead.
 */
#include "services/analytics/AnalyticManager.h"

#include "services/analytics/FirebaseUserAnalytics.h"
#include "services/hub/Kestrium.h"

namespace {

// Both managers log these lines, so they sit outside the Production and Development namespaces.
constexpr const char* NoPlatformLine =
    "Kestrium - AnalyticManager - SendEvent (string label, params AnalyticPlatform[] platforms) - You should have "
    "at least one AnalyticPlatform";
constexpr const char* NoPlatformWithValueLine =
    "Kestrium - AnalyticManager - SendEvent (string label, float value, params AnalyticPlatform[] platforms) - You "
    "should have at least one AnalyticPlatform";

}  // namespace

namespace Production {

void AnalyticManager::Initialize() {
    if (Kestrium* hub = Kestrium::Instance()) {
        SceneObject& runner = hub->Object().AddChild("AnalyticManagerCoroutineRunner");
        _coroutineRunner = runner.Add<CoroutineRunner>();
    }
    _gameAnalyticsHandler.Initialize();
    // Must come before the Firebase handler's Initialize, which can raise the event before it
    // returns. `_initializePassed` is still false then, so OnHandlerInitialized just records the
    // fact, and the release happens at the end of this method.
    FirebaseAnalyticsHandler::Initialized.Add(Kestrium::Instance(), [this] { OnHandlerInitialized(); });
    _facebookAnalyticsHandler.Initialize();
    _firebaseAnalyticsHandler.Initialize();
    FirebaseUserAnalytics::SendEstLTVUpdatedEvents(0);
    _initializePassed = true;
    // If the check ended during the calls above, the queue is released now; otherwise the event
    // does it later.
    _isInitialized = _isfirebaseInited;
    if (_isInitialized) OnHandlerInitialized();
}

void AnalyticManager::OnHandlerInitialized() {
    _isfirebaseInited = true;
    _isInitialized = _initializePassed && _isfirebaseInited;
    if (!_isInitialized) return;
    // The queue is emptied before the work runs. `_isInitialized` is already true, so work that
    // makes new calls runs them directly rather than adding to a list being walked, and a repeated
    // event finds nothing to run twice.
    auto held = std::exchange(_held, {});
    for (auto& work : held) work();
}

void AnalyticManager::Gated(Action work) {
    // Tested when the call is made, not when held work runs: a call accepted while enabled is
    // still sent after DisableAnalytics.
    if (!_isEnabled) return;
    DoAfterInit(std::move(work));
}

// Does not look at `_isEnabled`, so an action given here directly runs even while analytics is
// disabled.
void AnalyticManager::DoAfterInit(Action action) {
    if (_isInitialized) return action();
    _held.push_back(std::move(action));
}

void AnalyticManager::DoAfterCondition(std::function<bool()> condition, Action action) {
    // The runner exists only if there was a hub during Initialize; without it the action is
    // dropped silently.
    if (_coroutineRunner)
        CoroutineUtilities::DoAfterCondition(*_coroutineRunner, std::move(condition), std::move(action));
}

void AnalyticManager::DoAfterSecs(float seconds, Action action) {
    if (_coroutineRunner) CoroutineUtilities::DoAfterSeconds(*_coroutineRunner, seconds, std::move(action));
}

// Not gated, so a consent reaches the handlers even while analytics is disabled or still starting.
void AnalyticManager::SetConsentStatus(bool consentStatus) {
    _gameAnalyticsHandler.SetConsentStatus(consentStatus);
    _facebookAnalyticsHandler.SetConsentStatus(consentStatus);
    _firebaseAnalyticsHandler.SetConsentStatus(consentStatus);
}

void AnalyticManager::CheckAndRepairDictionary(AnalyticParameters& parameters) {
    std::erase_if(parameters, [](const auto& entry) {
        if (!std::holds_alternative<std::monostate>(entry.second)) return false;
        KestriumLogger::LogError(
            fmt::format("Value for key \"{}\" is NULL! Extracting from dictionary...", entry.first));
        return true;
    });
}

void AnalyticManager::SendEvent(const std::string& eventName, const AnalyticPlatforms& platforms) {
    // Captures copies, because the closure may run long after the caller's arguments are gone.
    Gated([this, eventName, platforms] {
        if (platforms.empty()) return Log::Error(NoPlatformLine);
        for (AnalyticPlatform platform : platforms) {
            switch (platform) {
                case AnalyticPlatform::GameAnalytics: _gameAnalyticsHandler.SendEvent(eventName); break;
                case AnalyticPlatform::Firebase: _firebaseAnalyticsHandler.SendEvent(eventName); break;
                case AnalyticPlatform::Facebook: _facebookAnalyticsHandler.SendEvent(eventName); break;
            }
        }
    });
}

void AnalyticManager::SendEvent(const std::string& eventName, float value, const AnalyticPlatforms& platforms) {
    Gated([this, eventName, value, platforms] {
        if (platforms.empty()) return Log::Error(NoPlatformWithValueLine);
        // The Firebase overload with a value takes a pointer; this empty list gives it an event
        // with "Value" as its one parameter.
        const AnalyticParameters none;
        for (AnalyticPlatform platform : platforms) {
            switch (platform) {
                case AnalyticPlatform::GameAnalytics: _gameAnalyticsHandler.SendEvent(eventName, value); break;
                case AnalyticPlatform::Firebase: _firebaseAnalyticsHandler.SendEvent(eventName, &none, value); break;
                case AnalyticPlatform::Facebook: _facebookAnalyticsHandler.SendEvent(eventName, none, value); break;
            }
        }
    });
}

void AnalyticManager::SendEvent(const std::string& label, AnalyticParameters parameters) {
    // `mutable` lets the repair edit the closure's own copy. The repair has to come before the
    // sends, or Firebase's Convert would put a marker entry in place of a missing value.
    Gated([this, label, parameters]() mutable {
        CheckAndRepairDictionary(parameters);
        // This service gets the name alone; the parameters go to the other two.
        _gameAnalyticsHandler.SendEvent(label);
        _firebaseAnalyticsHandler.SendEvent(label, &parameters);
        _facebookAnalyticsHandler.SendEvent(label, parameters);
    });
}

void AnalyticManager::SendEvent(const std::string& label, AnalyticParameters parameters, float value) {
    Gated([this, label, parameters, value]() mutable {
        CheckAndRepairDictionary(parameters);
        _gameAnalyticsHandler.SendEvent(label, value);
        _firebaseAnalyticsHandler.SendEvent(label, &parameters, value);
        _facebookAnalyticsHandler.SendEvent(label, parameters, value);
    });
}

void AnalyticManager::SendEvent(const std::string& label, AnalyticParameters parameters,
                                const AnalyticPlatforms& platforms) {
    Gated([this, label, parameters, platforms]() mutable {
        CheckAndRepairDictionary(parameters);
        // An empty list sends nothing, and a service listed twice gets the event twice.
        for (AnalyticPlatform platform : platforms) {
            switch (platform) {
                case AnalyticPlatform::Facebook: _facebookAnalyticsHandler.SendEvent(label, parameters); break;
                case AnalyticPlatform::Firebase: _firebaseAnalyticsHandler.SendEvent(label, &parameters); break;
                case AnalyticPlatform::GameAnalytics: _gameAnalyticsHandler.SendEvent(label); break;
            }
        }
    });
}

void AnalyticManager::SendROASEvent(const std::string& adPlatform, const std::string& adNetwork,
                                    const std::string& adFormat, const std::string& adUnitName, double publisherRevenue,
                                    const std::string& currency, const std::string& precision) {
    _firebaseAnalyticsHandler.SendROASEvent(adPlatform, adNetwork, adFormat, adUnitName, publisherRevenue, currency,
                                            precision);
}

void AnalyticManager::SetCustomDimension(const std::string& label, int value, const AnalyticDimension& dimension) {
    // Goes to Firebase alone, as a user property.
    Gated([this, label, value, dimension] { _firebaseAnalyticsHandler.SetCustomDimension(label, value, dimension); });
}

void AnalyticManager::SetUserProperty(const std::string& propertyLabel, int value, const std::vector<int>& valueList) {
    Gated([this, propertyLabel, value, valueList] {
        _firebaseAnalyticsHandler.SetUserProperty(propertyLabel, value, valueList);
    });
}

void AnalyticManager::SetUserProperty(const std::string& propertyLabel, const std::string& value) {
    Gated([this, propertyLabel, value] { _firebaseAnalyticsHandler.SetUserProperty(propertyLabel, value); });
}

void AnalyticManager::SetUserProperties(std::vector<std::pair<std::string, std::string>> properties) {
    Gated([this, properties] { _firebaseAnalyticsHandler.SetUserProperties(properties); });
}

void AnalyticManager::OnApplicationPause(bool paused) {
    // Held like an event: pauses and resumes during start-up are replayed in order once it ends.
    Gated([this, paused] { _facebookAnalyticsHandler.OnApplicationPause(paused); });
}

}  // namespace Production

namespace Development {
namespace {

// False for a bool and for a missing value, so a parameter of `true` is reported here, although
// the Production manager would send it as "True".
bool IsSendable(const AnalyticValue& value) {
    return std::holds_alternative<std::string>(value) || std::holds_alternative<float>(value) ||
           std::holds_alternative<double>(value) || std::holds_alternative<int>(value) ||
           std::holds_alternative<std::int64_t>(value);
}

}  // namespace

void AnalyticManager::SendEvent(const std::string&, const AnalyticPlatforms& platforms) {
    // Silent before Initialize; whether analytics is enabled plays no part.
    if (_isInitialized && platforms.empty()) Log::Error(NoPlatformLine);
}

void AnalyticManager::SendEvent(const std::string&, float, const AnalyticPlatforms& platforms) {
    if (_isInitialized && platforms.empty()) Log::Error(NoPlatformWithValueLine);
}

void AnalyticManager::SendEvent(const std::string&, AnalyticParameters parameters) {
    if (!_isInitialized) return;
    for (const auto& [key, value] : parameters) {
        if (!IsSendable(value)) Log::Error("SendEvent - Parameter type must be string, float, double, int, long");
    }
}

void AnalyticManager::SendEvent(const std::string&, AnalyticParameters parameters, float) {
    if (!_isInitialized) return;
    for (const auto& [key, value] : parameters) {
        if (!IsSendable(value)) {
            Log::Error("SendEvent with Value - Parameter type must be string, float, double, int, long : {}", key);
        }
    }
}

}  // namespace Development
