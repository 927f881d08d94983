/*
 * Runs the life of the service hub, from finding it in the scene to handing events on to the
 * services. OnCreate claims the single instance and makes the services, Initialize configures them
 * and subscribes to their events, and StartRoutine begins session counting once Initialize has
 * finished. InitializeRemoteConfig then brings up remote configuration. The static accessors work
 * before all this too, giving null, empty or default results until the shared flags are filled in.
 */
#include "services/hub/Kestrium.h"

#include "services/analytics/FirebaseManager.h"
#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/analytics/QK_AnalyticsUtility.h"
#include "services/hub/DeepLinkManager.h"
#include "services/user/SessionCounter.h"

// Looks at each top-level object and then at its children, and remembers the hit, so later calls
// skip the search. A miss is not remembered: the next call searches again.
Kestrium* Kestrium::Instance() {
    Flags& flags = *_flags;
    if (flags.instance) return flags.instance.Get();
    SceneObject& root = World::Current().Root();
    for (int i = 0; i < root.ChildCount(); ++i) {
        SceneObject& top = root.Child(i);
        if (auto* hub = top.Find<Kestrium>() ? top.Find<Kestrium>() : top.FindInChildren<Kestrium>(Search::All)) {
            flags.instance = *hub;
            return hub;
        }
    }
    return nullptr;
}

// Reaches each service through its Static in the order in which the header declares them. Keep the
// two lists in step when adding one.
void Kestrium::MakeManagers() {
    (void)*AdManager;
    (void)*AnalyticManager;
    (void)*AppTrackingManager;
    (void)*ConversionValuesManager;
    (void)*CrashReportManager;
    (void)*FirestoreManager;
    (void)*FirebaseRCManager;
    (void)*FirebaseAuthManager;
    (void)*NotificationManager;
    (void)*FCMManager;
    (void)*SocialPlatformManager;
    (void)*GDPRManager;
}

void Kestrium::OnCreate() {
    Flags& flags = *_flags;
    // Instance() may have found this very hub before its OnCreate ran, so a filled reference alone
    // doesn't mean a duplicate; only a different hub gives way.
    if (flags.instance && flags.instance.Get() != this) return Object().Destroy();  // The first hub stays in charge.
    flags.instance = *this;
    MakeManagers();
    // A hub nested under another object keeps that parent, and so its siblings, across loads. One
    // that sits directly under the world root keeps only its own object, as the root itself must
    // not be passed.
    SceneObject* keep =
        Object().Parent() && Object().Parent() != &World::Current().Root() ? Object().Parent() : &Object();
    World::Current().KeepAcrossLoads(*keep);
    App().PauseChanged.Add(this, &Kestrium::OnApplicationPause);
}

void Kestrium::OnFirstFrame() { Start(StartRoutine()); }

Routine Kestrium::StartRoutine() {
    // Set before the wait, so Started() can be true while Initialized() is still false.
    _flags->started = true;
    co_await Until([] { return Initialized(); });
    SessionCounter::Start();
    // Cleared only after SessionCounter::Start, so that a session change raised inside that call
    // doesn't make OnSessionChanged fetch the configuration again.
    _startUpSessionChange = false;
}

Production::RatingSystem& Kestrium::RatingSystem() {
    Flags& flags = *_flags;
    // A stand-by with default settings serves callers that come before Initialize. Initialize
    // replaces the object, so don't hold the returned reference across that call.
    if (!flags.ratingSystem) flags.ratingSystem = std::make_unique<Production::RatingSystem>(::RatingSystemConfig{});
    return *flags.ratingSystem;
}

::MoPubAdManagerConfig& Kestrium::MoPubAdManagerConfig() {
    Flags& flags = *_flags;
    // Until Initialize picks the active units, callers share one default configuration; changes
    // made to it don't reach the hub's own.
    if (flags.activeAdUnits) return *flags.activeAdUnits;
    static ::MoPubAdManagerConfig none;
    return none;
}

Ref<CoroutineRunner> Kestrium::MopubRoutineRunner() {
    Kestrium* hub = Instance();
    return hub ? hub->_mopubRoutineRunner : Ref<CoroutineRunner>{};
}

void Kestrium::DoAfterCondition(std::function<bool()> condition, Action action) {
    // Without a hub the action is dropped and never runs.
    if (Kestrium* hub = Instance()) CoroutineUtilities::DoAfterCondition(*hub, std::move(condition), std::move(action));
}

void Kestrium::AppStoreClosed() {
    if (AppStoreClosedEvent.HasSubscribers()) AppStoreClosedEvent();
}

void Kestrium::InitializeAppTrackingManager() { AppTrackingManager->Initialize(_appTrackingManagerConfig); }

void Kestrium::Initialize() {
    InGameAnalyticsProvider::Initialize();
    Object().SetName("Kestrium");
    _flags->activeAdUnits = &_androidMoPubAdManagerConfig;
    ConversionValuesManager->Initialize();
    _crosspromoRoutineRunner = Object().AddChild("CoroutineRunner").Add<CoroutineRunner>();
    _secondRoutineRunner = Object().AddChild("CoroutineRunner").Add<CoroutineRunner>();
    _mopubRoutineRunner = Object().AddChild("MopubRoutineRunner").Add<CoroutineRunner>();
    _flags->ratingSystem = std::make_unique<Production::RatingSystem>(_ratingSystemConfig);
    // Consent and ad readiness are subscribed to before analytics starts below; their handlers
    // pass the player's answer on to it.
    GDPRManager->OnConsentStatusChanged.Add(this, &Kestrium::GDPRManager_OnConsentStatusChangedEvent);
    AdManager->OnSdkInitializedEvent.Add(this, &Kestrium::AdManager_OnSdkInitializedEvent);
    SessionCounter::DayCountCalculation();
    SessionCounter::OnSessionCountChanged.Add(this, &Kestrium::OnSessionChanged);
    if (_pixelWebView) _pixelWebView->Initialize();
    // The temporary is made for its constructor alone: what it reads stays in the class's shared
    // state.
    DeepLinkManager{};
    AnalyticManager->Initialize();
    AnalyticManager->EnableAnalytics();
    // A player who declined on an earlier launch is not collected from while the ad service starts.
    if (!Production::GDPRManager::QK_GDPR_CONSENT()) AnalyticManager->SetConsentStatus(false);
    SocialPlatformManager->Initialize(false);
    if (SocialPlatformManager->IsLoggedin()) SocialPlatformManager->Authenticate({});
    CrashReportManager->Initialize();
    FirebaseAuthManager->Initialize();
    FirestoreManager->Initialize();
    NotificationManager->Initialize();
    FCMManager->Initialize();
    // The country lookup starts before this method and may already be done. Subscribing first and
    // then checking covers both cases, and the handler unsubscribes itself, so the country is sent
    // once.
    IPLocation::LocationObtained.Add(this, &Kestrium::OnLocationObtained);
    if (IPLocation::Data().Status == IPLocation::IPLocationData::StatusType::Obtained)
        OnLocationObtained(IPLocation::Data());
    // Comes last because it releases StartRoutine, which relies on everything above being set up.
    _flags->initialized = true;
}

void Kestrium::InitializeRemoteConfig() {
    FirebaseManager::Initialize();
    ::FirebaseRCManager::Initialize();
    ::FirebaseRCManager::Initialized().Add(this, [this] {
        // Waits for the Firebase side to report ready before the configuration manager starts,
        // with RCClientSetup as the code that applies its values.
        if (_rCManager) _rCManager->Initialize(RCClientSetup{});
    });
}

void Kestrium::OnApplicationPause(bool paused) {
    SocialPlatformManager->OnApplicationPause(paused);
    SessionCounter::OnApplicationPause(paused);
    AnalyticManager->OnApplicationPause(paused);
    if (ApplicationPauseStatusChanged.HasSubscribers()) ApplicationPauseStatusChanged(paused);
}

void Kestrium::GDPRManager_OnConsentStatusChangedEvent(Consent::Status, Consent::Status, bool canCollect) {
    // Read before the next line overwrites it. With true stored and true passed, attribution hears
    // nothing, while analytics is still told; only a changed answer reaches TrackUCS.
    const bool stored = Production::GDPRManager::QK_GDPR_CONSENT();
    Production::GDPRManager::SetQK_GDPR_CONSENT(canCollect);
    if (canCollect != stored) AppTrackingManager->TrackUCS(canCollect);
    AnalyticManager->SetConsentStatus(canCollect);
}

void Kestrium::AdManager_OnSdkInitializedEvent(const std::string&) {
    // When the dialog is due, the answer comes later through the consent event, so nothing is
    // passed on yet.
    if (GDPRManager->ShouldShowConsentDialog()) return GDPRManager->ShowConsentDialog();
    // The earlier answer holds either way: a declined one must reach analytics on every launch too.
    GDPRManager_OnConsentStatusChangedEvent(Consent::Status::Unknown, Consent::Status::Unknown,
                                            GDPRManager->CanCollectPersonalInfo());
}

void Kestrium::OnLocationObtained(const IPLocation::IPLocationData& data) {
    IPLocation::LocationObtained.Remove(this, &Kestrium::OnLocationObtained);
    QK_AnalyticsUtility::SendEventWithParameters("CountryObtained", {{"CountryCode", data.Country}}, false, false);
}

void Kestrium::OnSessionChanged() {
    if (_startUpSessionChange) return;
    if (_rCManager) _rCManager->InGameFetch();
}
