#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Event.h"

/// What the service layer needs of each outside SDK, in its own words. Every answer comes later, on the main
/// thread, as a phone's SDK would give it; `local/` makes each of them work on a desktop.
namespace Platform {

using EventValue = std::variant<std::int64_t, double, std::string>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;
using TextPairs = std::vector<std::pair<std::string, std::string>>;

/// The design-event analytics service: event names, with a number at most.
class DesignEventService {
public:
    virtual ~DesignEventService() = default;
    virtual void Start() = 0;
    virtual void SetSubmission(bool enabled) = 0;
    virtual void Send(const std::string& name, std::optional<float> value) = 0;
    virtual void SetDimension(int slot, const std::string& value) = 0;
};

/// The app-services SDK: its start-up check, event analytics with typed parameters, remote configuration and
/// crash reports.
class AppServices {
public:
    virtual ~AppServices() = default;
    /// Calls back with whether every dependency is there, and the check's own word for the result.
    virtual void CheckDependencies(std::function<void(bool available, std::string result)> done) = 0;

    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetAnalyticsCollection(bool enabled) = 0;
    /// The two standard ad-revenue events go out with these parameters, whatever the collection switch says.
    virtual void LogAdImpression(const std::string& name, const EventParameters& parameters) = 0;

    /// The values activated by now: those of an earlier launch until a fetch is activated.
    virtual std::map<std::string, std::string> ActivatedValues() const = 0;
    virtual void FetchRemoteValues(std::function<void(bool ok, std::string error)> done) = 0;
    /// Makes the last fetched values the activated ones, and keeps them for the next launch.
    virtual void ActivateRemoteValues(std::function<void(bool ok)> done) = 0;

    virtual void CrashLog(const std::string& message) = 0;
    virtual void CrashException(const std::string& message) = 0;
    virtual void CrashKey(const std::string& key, const std::string& value) = 0;
    virtual void CrashUser(const std::string& id) = 0;
    virtual void SetCrashCollection(bool enabled) = 0;
    virtual bool CrashCollection() const = 0;
};

/// The social network's app-event SDK.
class AppEventService {
public:
    virtual ~AppEventService() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual void Log(const std::string& name, std::optional<float> valueToSum, const EventParameters& parameters) = 0;
    virtual void SetAdvertiserIdCollection(bool enabled) = 0;
};

struct Attribution {
    std::string trackerToken;
    std::string trackerName;
    std::string deviceId;
};

struct AttributionEvent {
    std::string token;
    std::optional<double> revenue;
    std::string currency;
    TextPairs callbackParameters;
    TextPairs partnerParameters;
    std::string transactionId;
    std::string callbackId;
};

/// The attribution SDK.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    virtual void Start(const std::string& appToken, std::function<void(const Attribution&)> changed) = 0;
    virtual std::optional<Attribution> CurrentAttribution() const = 0;
    virtual void Track(const AttributionEvent& event) = 0;
    /// Calls back once with the device's advertising id, or the empty text.
    virtual void AskAdvertisingId(std::function<void(std::string id)> done) = 0;
};

/// The store's in-app review flow. An empty error means it went well.
class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual void RequestFlow(std::function<void(std::string error)> done) = 0;
    virtual void LaunchFlow(std::function<void(std::string error)> done) = 0;
    /// Hands an address to the system, as a store page or a web page.
    virtual void OpenAddress(const std::string& address) = 0;
};

/// The social platform's leaderboards and achievements.
class SocialService {
public:
    virtual ~SocialService() = default;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(std::function<void(bool success)> done) = 0;
    virtual void ReportScore(long long score, const std::string& board, std::function<void(bool sent)> done) = 0;
    virtual void ReportProgress(const std::string& achievement, double progress,
                                std::function<void(bool sent)> done) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
};

/// A page in a tiny web view, for the marketing pixels.
class WebView {
public:
    virtual ~WebView() = default;
    /// Loads a page that ships with the game; `pageFinished` or `pageError` follows.
    virtual void Load(const std::string& shippedFile) = 0;
    virtual void SetFrame(int x, int y, int width, int height) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Calls back with the page's result code, "0" when it went well.
    virtual void RunScript(const std::string& script, std::function<void(std::string code)> done) = 0;

    std::function<void()> pageFinished;
    std::function<void(std::string error)> pageError;
};

/// The SDKs of the running launch: the local ones unless a test or a port puts others in.
struct Sdks {
    std::unique_ptr<DesignEventService> design;
    std::unique_ptr<AppServices> appServices;
    std::unique_ptr<AppEventService> appEvents;
    std::unique_ptr<AttributionService> attribution;
    std::unique_ptr<ReviewService> review;
    std::unique_ptr<SocialService> social;
    std::function<std::unique_ptr<WebView>()> makeWebView;

    static Sdks& Current();
};

/// Runs `action` at the start of the next frame: how an SDK's answer comes back to the main thread.
void Later(Engine::Action action);

/// The ad network reports each impression here, with the country that it served it in.
inline Engine::StaticEvent<const std::string&> AdImpressionTracked;

}  // namespace Platform
