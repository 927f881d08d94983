#pragma once

#include "engine/Engine.h"
#include "platform/Sdks.h"

/// The store page's address and the application's id, from the settings.
struct RatingSystemConfig {
    std::string appleAppID;
    std::string applicationId;
    std::string storePage;
};

class IRatingSystem {
public:
    virtual ~IRatingSystem() = default;
    virtual void Rate() = 0;
    virtual void OpenRatePage() = 0;
};

class ISocialPlatformManager {
public:
    virtual ~ISocialPlatformManager() = default;
    virtual void Initialize(bool logEnabled) = 0;
    virtual void Authenticate(std::function<void(bool)> callback) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual bool IsLoggedin() const = 0;
    virtual void SetIsLoggedin(bool value) = 0;
    virtual void ReportScore(long long score, const std::string& boardID) = 0;
    virtual void ReportProgress(const std::string& achievementID, double progress) = 0;
    virtual void IncrementAchievement(const std::string& achievementID, int steps) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
    virtual void SignOut() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

class ICrashReportManager {
public:
    virtual ~ICrashReportManager() = default;
    virtual bool IsCrashReportCollectionEnabled() const = 0;
    virtual void SetIsCrashReportCollectionEnabled(bool enabled) = 0;
    virtual void Initialize() = 0;
    virtual void Log(const std::string& message) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& identifier) = 0;
};

/// "market://details?id={0}" for an application id, unless the settings give a store page.
std::string StorePage(const RatingSystemConfig& config, bool withReviewId);

namespace Production {

/// Asks for a review through the store's in-app flow.
class RatingSystem final : public IRatingSystem {
public:
    explicit RatingSystem(RatingSystemConfig config) : _ratingSystemConfig(std::move(config)) {}
    void Rate() override;
    void OpenRatePage() override;

private:
    RatingSystemConfig _ratingSystemConfig;
};

/// Signs in to the leaderboards, and remembers it so that the next start signs in silently.
class SocialPlatformManager final : public ISocialPlatformManager {
public:
    void Initialize(bool logEnabled) override;
    void Authenticate(std::function<void(bool)> callback) override;
    bool IsAuthenticated() const override;
    bool IsLoggedin() const override { return Store::GetInt("SocialPlatformLoggedin", 0) == 1; }
    void SetIsLoggedin(bool value) override { Store::SetInt("SocialPlatformLoggedin", value ? 1 : 0); }
    void ReportScore(long long score, const std::string& boardID) override;
    void ReportProgress(const std::string& achievementID, double progress) override;
    void IncrementAchievement(const std::string&, int) override {}
    void ShowLeaderboards() override;
    void ShowAchievements() override;
    void SignOut() override {}
    void OnApplicationPause(bool paused) override;

    Event<bool> AuthenticateCallback;
    Event<long long, const std::string&, bool> ReportScoreCalback;
    Event<const std::string&, double, bool> ReportProgressCallback;
    Event<const std::string&, int, bool> IncrementAchievementCallback;
};

class CrashReportManager final : public ICrashReportManager {
public:
    bool IsCrashReportCollectionEnabled() const override;
    void SetIsCrashReportCollectionEnabled(bool enabled) override;
    void Initialize() override {}
    void Log(const std::string& message) override;
    void LogException(const std::exception& exception) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& identifier) override;
};

/// Keeps its place in the service layer; only its readiness matters.
class NotificationManager {
public:
    void Initialize();
    static bool IsInitialized() { return _state->isInitialized; }
    /// Subscribes, and also calls at once when the service is ready already.
    template <std::derived_from<Tracked> Owner>
    static void AddInitialized(Owner* owner, Action handler) {
        _state->initialized.Add(owner, handler);
        if (_state->isInitialized) handler();
    }

private:
    struct State {
        bool isInitialized = false;
        Event<> initialized;
    };
    static inline Static<State> _state;
};

class FirebaseAuthManager {
public:
    void Initialize() { _isInited = true; }
    bool IsInited() const { return _isInited; }

private:
    bool _isInited = false;
};

/// The cloud-document query: this platform has none, so the callback never runs.
class FirestoreManager {
public:
    void Initialize() {}
    static void GetDocumentFromFireStore(const std::string&, const std::string&, const std::string&,
                                         std::function<void(const std::map<std::string, std::string>&)>,
                                         bool forceServer = true) {
        (void)forceServer;
    }
};

class FCMManager {
public:
    void Initialize() {}
};

}  // namespace Production

namespace Development {

/// Opens the store page instead of the review flow.
class RatingSystem final : public IRatingSystem {
public:
    explicit RatingSystem(RatingSystemConfig config) : _config(std::move(config)) {}
    void Rate() override { OpenRatePage(); }
    void OpenRatePage() override;

private:
    RatingSystemConfig _config;
};

class CrashReportManager final : public ICrashReportManager {
public:
    bool IsCrashReportCollectionEnabled() const override { return _enabled; }
    void SetIsCrashReportCollectionEnabled(bool enabled) override { _enabled = enabled; }
    void Initialize() override {}
    void Log(const std::string&) override {}
    void LogException(const std::exception&) override {}
    void SetCustomKey(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}

private:
    bool _enabled = true;
};

class FirestoreManager {
public:
    void Initialize() {}
};

class FCMManager {
public:
    void Initialize() {}
};

}  // namespace Development

/// A hidden page that fires the first-start or later-start event of each marketing pixel on it, then goes.
class PixelWebView final : public Component {
public:
    static constexpr const char* PageFile = "localpixel.html";

    void Initialize();
    void HandlePixelTypes(const std::string& htmlFile);
    void OnAnyPixelComplete();
    void DoAfterCondition(std::function<bool()> condition, Action callback);

    /// Reads "FirstTimeOpened" and clears it: true once in the life of the installation.
    static bool FirstTimeOpened();

private:
    void OnPageFinished();
    void RunPixel(bool present, const std::string& script, const char* word, bool& finished, const char* label);
    void Close();

    std::unique_ptr<Platform::WebView> _webView;
    bool _facebookPixelFinished = false;
    bool _snapPixelFinished = false;
    bool _hasFacebook = false;
    bool _hasSnapchat = false;
    bool _pageFinished = false;
    bool _listening = false;
};
