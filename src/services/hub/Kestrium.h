#pragma once

#include "ads/AdManager.h"
#include "ads/CrossPromotion.h"
#include "ads/GDPRManager.h"
#include "ads/MoPubAdManagerConfig.h"
#include "engine/Engine.h"
#include "services/analytics/AnalyticManager.h"
#include "services/attribution/AppTracking.h"
#include "services/hub/KestriumLogger.h"
#include "services/remote_config/RemoteConfig.h"
#include "services/user/IOSATTConversionManager.h"
#include "services/user/IPLocation.h"
#include "services/wrappers/Wrappers.h"

/// The build number that the build writes into the game.
class EditorRetrievedData {
public:
    int BuildNumber() const { return _buildNumber; }
    void SetBuildNumber(int buildNumber) { _buildNumber = buildNumber; }

private:
    int _buildNumber = -1;
};

struct KestriumSetup {
    MoPubAdManagerConfig _androidMoPubAdManagerConfig;
    MoPubAdManagerConfig _iosMoPubAdManagerConfig;
    AdditionalNetworkConfig _additionalNetworkConfig;
    CrossPromotionConfig _crossPromotionConfig;  ///< Held for the ad code; nothing reads it.
    AppTrackingManagerConfig _appTrackingManagerConfig;
    QK_AppTrackingConfig _qkAppTrackingConfig;
    RatingSystemConfig _ratingSystemConfig;
    Ref<RCManager> _rCManager;
    Ref<PixelWebView> _pixelWebView;
    std::optional<EditorRetrievedData> _editorRetrievedData;
};

/// The service hub: it owns one live instance of every service, brings them up in a fixed order, and passes the
/// application's pauses, consent changes, the ad SDK's readiness and the player's country on to them. It lives on
/// an object of the boot scene that is kept across scene loads.
class Kestrium final : public ComponentWith<KestriumSetup> {
public:
    using ComponentWith::ComponentWith;

    /// The hub, found in the scene on first use; null when no scene holds one.
    static Kestrium* Instance();

    void Initialize();
    void InitializeRemoteConfig();
    void InitializeAppTrackingManager();

    EditorRetrievedData EditorRetrievedDataAsset() const {
        return _editorRetrievedData.value_or(EditorRetrievedData{});
    }
    ::MoPubAdManagerConfig& AndroidMoPubAdManagerConfig() { return _androidMoPubAdManagerConfig; }
    ::MoPubAdManagerConfig& IOSMoPubAdManagerConfig() { return _iosMoPubAdManagerConfig; }
    const ::AdditionalNetworkConfig& AdditionalNetworkConfig() const { return _additionalNetworkConfig; }
    const ::CrossPromotionConfig& CrossPromotionConfig() const { return _crossPromotionConfig; }
    const ::AppTrackingManagerConfig& AppTrackingManagerConfig() const { return _appTrackingManagerConfig; }
    const ::QK_AppTrackingConfig& QK_AppTrackingConfig() const { return _qkAppTrackingConfig; }
    const ::RatingSystemConfig& RatingSystemConfig() const { return _ratingSystemConfig; }
    static Ref<CoroutineRunner> MopubRoutineRunner();
    static void DoAfterCondition(std::function<bool()> condition, Action action);
    void AppStoreClosed();
    void OnApplicationPause(bool paused);

    static bool Initialized() { return _flags->initialized; }
    static bool Started() { return _flags->started; }

    // The services, made once for the launch in the order below.
    static inline Static<Production::AdManager> AdManager;
    static inline Static<Production::AnalyticManager> AnalyticManager;
    static inline Static<Production::AppTrackingManager> AppTrackingManager;
    static inline Static<::ConversionValuesManager> ConversionValuesManager;
    static inline Static<Production::CrashReportManager> CrashReportManager;
    static inline Static<Production::FirestoreManager> FirestoreManager;
    static inline Static<::FirebaseRCManager> FirebaseRCManager;
    static inline Static<Production::FirebaseAuthManager> FirebaseAuthManager;
    static inline Static<Production::NotificationManager> NotificationManager;
    static inline Static<Production::FCMManager> FCMManager;
    static inline Static<Production::SocialPlatformManager> SocialPlatformManager;
    static inline Static<Production::GDPRManager> GDPRManager;
    static Production::RatingSystem& RatingSystem();
    static ::MoPubAdManagerConfig& MoPubAdManagerConfig();

    static inline StaticEvent<> AppStoreClosedEvent;
    /// After the other services have heard of the pause or the resume.
    static inline StaticEvent<bool> ApplicationPauseStatusChanged;

    void GDPRManager_OnConsentStatusChangedEvent(Consent::Status oldStatus, Consent::Status newStatus, bool canCollect);
    void AdManager_OnSdkInitializedEvent(const std::string& adUnitId);
    void OnSessionChanged();
    void OnLocationObtained(const IPLocation::IPLocationData& data);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    Routine StartRoutine();
    static void MakeManagers();

    struct Flags {
        Ref<Kestrium> instance;
        bool initialized = false;
        bool started = false;
        std::unique_ptr<Production::RatingSystem> ratingSystem;
        ::MoPubAdManagerConfig* activeAdUnits = nullptr;
    };
    static inline Static<Flags> _flags;

    bool _startUpSessionChange = true;
    Ref<CoroutineRunner> _crosspromoRoutineRunner;
    Ref<CoroutineRunner> _secondRoutineRunner;
    Ref<CoroutineRunner> _mopubRoutineRunner;
};
