/*
 * Turns analytics calls into calls on three SDKs, which are looked up through `Sdks()` at each
 * use. The first handler passes names and numbers straight on. The second waits for the outcome of
 * FirebaseManager's check, keeps a consent given before it, and raises `Initialized` on success
 * and failure alike. The third asks its SDK whether it is ready, and fetches the consent once
 * start-up has succeeded. Integer values are sorted by `Bucket`, and where that gives nothing,
 * nothing is sent.
 */
#include "services/analytics/AnalyticHandlers.h"

#include "platform/Sdks.h"
#include "services/hub/Kestrium.h"

namespace Production {
namespace {

Platform::Sdks& Sdks() { return Platform::Sdks::Current(); }

}  // namespace

void GameAnalyticsHandler::Initialize() {
    // The child object is added only when there is a hub; the SDK is started either way.
    if (Kestrium* hub = Kestrium::Instance()) hub->Object().AddChild("GameAnalytics");
    Sdks().design->Start();
}

void GameAnalyticsHandler::SetConsentStatus(bool consent) { Sdks().design->SetSubmission(consent); }
void GameAnalyticsHandler::SendEvent(const std::string& name) { Sdks().design->Send(name, std::nullopt); }
void GameAnalyticsHandler::SendEvent(const std::string& name, float value) { Sdks().design->Send(name, value); }

void GameAnalyticsHandler::SetDimension(int slot, int value, const AnalyticDimension& dimension) {
    if (auto name = Bucket(value, dimension)) Sdks().design->SetDimension(slot, *name);
}

void FirebaseAnalyticsHandler::Initialize() {
    // Subscribes on the first call only, and before the check can be started below, because the
    // event is not repeated for a handler added after the check has ended.
    if (!_initCalled)
        FirebaseManager::OnInitializeFinish.Add(Kestrium::Instance(),
                                                [this](FirebaseInitializeStatus s) { Handle_InitializeFinish(s); });
    const auto status = FirebaseManager::InitializeStatus();
    // The check may have ended before this handler subscribed. Its event will not come again, so
    // the outcome is handled here directly. While the status is Initializing neither branch runs,
    // and the event does the work later.
    if (status == FirebaseInitializeStatus::Initialized || status == FirebaseInitializeStatus::InitializeError) {
        Handle_InitializeFinish(status);
    } else if (status == FirebaseInitializeStatus::None) {
        FirebaseManager::Initialize();
    }
    _initCalled = true;
}

void FirebaseAnalyticsHandler::Handle_InitializeFinish(FirebaseInitializeStatus status) {
    _initialized = status == FirebaseInitializeStatus::Initialized;
    // `_initialized` must be set before this line: SetConsentStatus reads it, and would otherwise
    // store the consent again instead of sending it. After a failed check the consent stays
    // stored.
    if (_initialized && _consentStatus) SetConsentStatus(*std::exchange(_consentStatus, std::nullopt));
    // Raised after a failure too, so that work waiting for the end of the check is released.
    Initialized();
}

void FirebaseAnalyticsHandler::SetConsentStatus(bool consent) {
    if (_initialized) {
        Sdks().appServices->SetAnalyticsCollection(consent);
    } else {
        _consentStatus = consent;
    }
}

void FirebaseAnalyticsHandler::SendEvent(const std::string& name) {
    if (_initialized) Sdks().appServices->LogEvent(name, {});
}

// Keys starting with "m_" keep their numbers as numbers, widened to double or to 64-bit integers;
// other values become text. So an int 5 under "m_score" stays the number 5, and under "score" it
// becomes the text "5".
Platform::EventParameters FirebaseAnalyticsHandler::Convert(const AnalyticParameters& parameters) const {
    Platform::EventParameters converted;
    for (const auto& [key, value] : parameters) {
        if (std::holds_alternative<std::monostate>(value)) {
            KestriumLogger::LogError(fmt::format(
                "FirebaseAnalyticsHandler - SendEvent (string label, Dictionary<string, object> parameters) - "
                "Parameter ({}) is NULL!",
                key));
            // The entry leaves a trace in the event: its key is sent as the value under this fixed
            // name.
            converted.emplace_back("NotExpectedParameterTypeForKey", key);
        } else if (key.starts_with("m_")) {
            if (const auto* d = std::get_if<double>(&value))
                converted.emplace_back(key, *d);
            else if (const auto* f = std::get_if<float>(&value))
                converted.emplace_back(key, double(*f));
            else if (const auto* l = std::get_if<std::int64_t>(&value))
                converted.emplace_back(key, *l);
            else if (const auto* i = std::get_if<int>(&value))
                converted.emplace_back(key, std::int64_t{*i});
            else
                converted.emplace_back(key, TextOf(value));
        } else {
            converted.emplace_back(key, TextOf(value));
        }
    }
    return converted;
}

void FirebaseAnalyticsHandler::SendEvent(const std::string& label, const AnalyticParameters* parameters) {
    if (!parameters) {
        return KestriumLogger::LogError(
            "FirebaseAnalyticsHandler - SendEvent (string label, Dictionary<string, object> parameters) - parameters "
            "can not be null if you use this method. If parameters will be null, then please use "
            "FirebaseAnalyticsHandler.SendEvent(string eventName).");
    }
    // Converted before the readiness check, so missing values are logged even when the event
    // itself is dropped.
    auto converted = Convert(*parameters);
    if (_initialized) Sdks().appServices->LogEvent(label, converted);
}

void FirebaseAnalyticsHandler::SendEvent(const std::string& label, const AnalyticParameters* parameters, float value) {
    // Null is allowed here and means no parameters besides "Value".
    auto converted = parameters ? Convert(*parameters) : Platform::EventParameters{};
    converted.emplace_back("Value", double(value));
    if (_initialized) Sdks().appServices->LogEvent(label, converted);
}

// Logs one ad impression under two event names with the same parameters, without looking at
// `_initialized`.
void FirebaseAnalyticsHandler::SendROASEvent(const std::string& adPlatform, const std::string& adNetwork,
                                             const std::string& adFormat, const std::string& adUnitName,
                                             double publisherRevenue, const std::string& currency,
                                             const std::string& precision) {
    const Platform::EventParameters parameters{
        {"ad_platform", adPlatform}, {"ad_source", adNetwork}, {"ad_format", adFormat}, {"ad_unit_name", adUnitName},
        {"value", publisherRevenue}, {"currency", currency},   {"precision", precision}};
    Sdks().appServices->LogAdImpression("ad_impression", parameters);
    Sdks().appServices->LogAdImpression("custom_ad_impression", parameters);
}

void FirebaseAnalyticsHandler::SetUserProperty(const std::string& label, int value, const std::vector<int>& valueList) {
    if (!_initialized) return;
    std::vector<std::pair<int, int>> thresholds;
    // Pairs each threshold with itself, so that what `Bucket` finds is the threshold's own number,
    // which is then sent as text.
    for (int threshold : valueList) thresholds.emplace_back(threshold, threshold);
    if (auto bucket = Bucket(value, thresholds)) Sdks().appServices->SetUserProperty(label, std::to_string(*bucket));
}

void FirebaseAnalyticsHandler::SetCustomDimension(const std::string& label, int value,
                                                  const AnalyticDimension& dimension) {
    if (!_initialized) return;
    if (auto name = Bucket(value, dimension)) Sdks().appServices->SetUserProperty(label, *name);
}

void FirebaseAnalyticsHandler::SetUserProperties(const std::vector<std::pair<std::string, std::string>>& properties) {
    if (!_initialized) return;
    for (const auto& [name, value] : properties) Sdks().appServices->SetUserProperty(name, value);
}

void FirebaseAnalyticsHandler::SetUserProperty(const std::string& label, const std::string& value) {
    if (_initialized) Sdks().appServices->SetUserProperty(label, value);
}

// Also runs on each return from pause: a ready SDK is told that the app is active again, and one
// that isn't ready gets another attempt to start.
void FacebookAnalyticsHandler::Initialize() {
    if (Sdks().appEvents->IsInitialized()) return Sdks().appEvents->ActivateApp();
    Sdks().appEvents->Initialize([this] { InitCallback(); });
}

void FacebookAnalyticsHandler::InitCallback() {
    if (!Sdks().appEvents->IsInitialized()) return Log::Warning("Failed to Initialize the Facebook SDK");
    Sdks().appEvents->ActivateApp();
    // A consent given before the SDK was ready was dropped by SetConsentStatus, so the present one
    // is asked for here.
    SetConsentStatus(Kestrium::GDPRManager->CanCollectPersonalInfo());
}

void FacebookAnalyticsHandler::SetConsentStatus(bool consent) {
    if (Sdks().appEvents->IsInitialized()) Sdks().appEvents->SetAdvertiserIdCollection(consent);
}

void FacebookAnalyticsHandler::SendEvent(const std::string& name) {
    if (!Sdks().appEvents->IsInitialized()) return Log::Warning("Facebook Analytics not initialized");
    Sdks().appEvents->Log(name, std::nullopt, {});
}

void FacebookAnalyticsHandler::SendEvent(const std::string& label, const AnalyticParameters& parameters,
                                         std::optional<float> value) {
    if (!Sdks().appEvents->IsInitialized()) return Log::Warning("Facebook Analytics not initialized");
    Platform::EventParameters asGiven;
    for (const auto& [key, v] : parameters) {
        // Numbers stay numbers whatever the key is, unlike in Convert. Booleans become "True" or
        // "False", and a missing value becomes empty text.
        if (const auto* d = std::get_if<double>(&v))
            asGiven.emplace_back(key, *d);
        else if (const auto* f = std::get_if<float>(&v))
            asGiven.emplace_back(key, double(*f));
        else if (const auto* l = std::get_if<std::int64_t>(&v))
            asGiven.emplace_back(key, *l);
        else if (const auto* i = std::get_if<int>(&v))
            asGiven.emplace_back(key, std::int64_t{*i});
        else
            asGiven.emplace_back(key, TextOf(v));
    }
    Sdks().appEvents->Log(label, value, asGiven);
}

void FacebookAnalyticsHandler::OnApplicationPause(bool paused) {
    if (paused) return;
    Initialize();
}

}  // namespace Production
