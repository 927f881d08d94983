#pragma once

#include "engine/Engine.h"
#include "services/hub/ReadinessEvent.h"

/// The app-services SDK's remote-configuration client: a snapshot of the values in force, fetches that always go
/// to the source, and typed getters with defaults.
class FirebaseRCManager {
public:
    static void Initialize();
    static bool IsInited() { return _state->isInited; }
    /// A handler added once the client is ready runs at once.
    static ReadinessEvent& Initialized() { return _state->initialized; }
    /// After every fetch: true when fresh values were activated.
    static inline StaticEvent<bool> FetchCompleted;

    static void FetchConfigAsync();
    static void UpdateCurrentConfig();
    static std::string GetStringValue(const std::string& key, const std::string& defaultValue);
    static double GetDoubleValue(const std::string& key, double defaultValue);
    static long long GetLongValue(const std::string& key, long long defaultValue);
    static bool GetBooleanValue(const std::string& key, bool defaultValue);
    static std::string ConfigID() { return GetStringValue("ConfigID", "FirstTime"); }
    static bool HasConfigInCache() { return !_state->currentConfig.empty(); }
    static std::string ConfigOrigin() { return HasConfigInCache() ? "RemoteValue" : "LocalConfig"; }

private:
    struct State {
        ReadinessEvent initialized;
        bool isInited = false;
        bool starting = false;
        std::map<std::string, std::string> currentConfig;
    };
    static inline Static<State> _state;
};

/// The ad defaults used when remote configuration does not give a value.
class RCDefaultValues {
public:
    struct Data {
        std::vector<int> InterstitalRequestGaps{6, 16, 36, 61};
        std::vector<int> RewardedRequestGaps{6, 16, 36, 61};
        int InterstitialShowGap = 30;
        bool IsMopubEnabled = true;
    };

    static const std::vector<int>& InterstitialRequestGaps() { return _data->InterstitalRequestGaps; }
    static const std::vector<int>& RewardedRequestGaps() { return _data->RewardedRequestGaps; }
    static bool IsMopubEnabled() { return _data->IsMopubEnabled; }
    /// Seconds of real time between two interstitials at the least.
    static int InterstitialShowGap() { return _data->InterstitialShowGap; }
    static void SetInterstitialShowGap(int seconds) { _data->InterstitialShowGap = seconds; }

private:
    static inline Static<Data> _data;
};

namespace ABTRConfig {

/// Lists in remote values.
class Utilities {
public:
    static constexpr const char* STRINGSEPERATOR = "\",\"";
    static std::vector<int> CSVToIntegerArray(const std::string& text);
    static std::vector<float> CSVToFloatArray(const std::string& text);
    static std::vector<bool> CSVToBoolArray(const std::string& text);
    static std::vector<long long> CSVToLongArray(const std::string& text);
    /// "\"B\",\"M\",\"V\"" gives B, M and V.
    static std::vector<std::string> CSVToStringArray(const std::string& text);
    template <class List>
    static std::string ElementsToString(const List& elements) {
        std::string text = "[";
        bool first = true;
        for (const auto& element : elements)
            text += (std::exchange(first, false) ? "" : ", ") + fmt::format("{}", element);
        return text + "]";
    }
};

}  // namespace ABTRConfig

class StringUtilities {
public:
    static bool IsVersionGreaterThanOrEqual(const std::string& thisVersion, const std::string& fromVersion);
    static bool IsVersionLessThanOrEqual(const std::string& thisVersion, const std::string& fromVersion);
};

/// Writes a configuration into the game's settings and the ads', and tags the user with it.
class RCClientSetup {
public:
    void ApplyConfiguration(bool isStartupApply, bool isAppResumeApply);
    void ApplySettingsOnApplicationStart();
    void ApplySettingsOnApplicationResumed() {}

private:
    void ApplyAdSettings();
    void Tag();
};

/// One launch's fetch cycle: the cached values at once, then a fresh configuration if it comes within the window,
/// retries of failed fetches, and a fetch at every new play session.
struct RCManagerSetup {
    int _tryFetchingAgainOnFailCount = 5;
    float _acceptableDelayTimeForFetchingConfig = 2;  ///< Real seconds.
    bool _setDefaultOrCachedOnStartAlways = true;
    /// Seconds to wait for the advertising id before the user counts as not trackable.
    float _advertisingIdPatience = 1;
};

class RCManager final : public ComponentWith<RCManagerSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(RCClientSetup clientSetup);
    void InGameFetch();

    static std::string GetStringSetting(const std::string& key, const std::string& defaultValue) {
        return FirebaseRCManager::GetStringValue(key, defaultValue);
    }
    static int GetIntSetting(const std::string& key, int defaultValue) {
        return int(std::uint32_t(FirebaseRCManager::GetLongValue(key, defaultValue)));
    }
    static long long GetLongSetting(const std::string& key, long long defaultValue) {
        return FirebaseRCManager::GetLongValue(key, defaultValue);
    }
    static float GetFloatSetting(const std::string& key, float defaultValue) {
        return float(FirebaseRCManager::GetDoubleValue(key, defaultValue));
    }
    static double GetDoubleSetting(const std::string& key, double defaultValue) {
        return FirebaseRCManager::GetDoubleValue(key, defaultValue);
    }
    static bool GetBoolSetting(const std::string& key, bool defaultValue) {
        return FirebaseRCManager::GetBooleanValue(key, defaultValue);
    }

    /// Each time a fetch cycle settles: true when a fresh configuration was applied.
    static inline StaticEvent<bool> FetchingCompleted;
    static std::string InCacheConfigId() { return _shared->inCacheConfigId; }
    static std::string UsingConfigId() { return _shared->usingConfigId; }
    static bool IsFetchingCompleted() { return _shared->isFetchingCompleted; }
    /// The one character of "segment_0_25": "0" for no delay, else one a quarter second from "1" on, in UTF-8.
    static std::string QuarterSecondSegment(double seconds);
    /// Start-up settles with the values it has when remote configuration can't start at all.
    static void SettleWithoutClient();

    bool IsFirstSession();
    void OnNotificationsInitialized() { _notificationsInitialized = true; }
    void OnFetchCompleted(bool successful);
    void OverrideAttributes(Action onComplete);
    Task WaitUntilUseConfigAndDo(Action callback);
    void DoAfterCondition(std::function<bool()> condition, Action callback);

private:
    Routine DelayTrackRoutine();
    Routine WaitUntilUseConfigRoutine(Action callback);
    void OnResponseTime(bool successful);
    void ApplySettings(bool isStartUpApply);
    void FetchConfigs();

    struct Shared {
        std::string inCacheConfigId;
        std::string usingConfigId;
        bool isFetchingCompleted = false;
    };
    static inline Static<Shared> _shared;

    RCClientSetup _clientSetup;
    bool _isFirstSessionValue = false;
    int _tryCount = 0;
    bool _delayed = false;
    bool _isAppStartFetch = true;
    double _delayTrackingStartTime = 0;
    bool _notificationsInitialized = false;
    bool _attributesAsked = false;
    Task _waitingForUpdateCoroutine;
};
