/*
 * Drives start-up from the boot scene to the running game as a chain of callbacks. OnCreate starts
 * the country lookup and attribution, and a frame later the hub and remote configuration are
 * brought up. The end of the first fetch leads to the main scene being loaded. The main scene then
 * counts as loaded either when the game's start event fires or, where there is none, on the first
 * frame of a tracker object; DestroyAfterMainSceneLoad waits for that signal.
 */
#include "services/hub/KestriumInitializer.h"

#include <clocale>

#include "services/hub/Kestrium.h"
#include "services/user/IOSATTConversionManager.h"
#include "services/user/IPLocation.h"

namespace {

constexpr const char* HostTypeName = "Managers.MiniGameSystemManager";
constexpr const char* LevelManagerTypeName = "Managers.LevelManager";
constexpr const char* SessionTypeName = "Managers.LevelManager+SessionData";
/// Real seconds that the first level waits for the ad service to start, so that its consent dialog can come first.
constexpr double AdStartPatienceSeconds = 2;

}  // namespace

void KestriumInitializer::OnCreate() {
    // Numbers and dates are written and read in the one invariant form from here on.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    IPLocation::FetchCountry(*this);
    if (Kestrium* hub = Kestrium::Instance()) hub->InitializeAppTrackingManager();
    RegisterAppAttribution();
    Start(RequestATTRoutine([this] { ContinueStartUp(); }));
}

// Puts the rest of start-up off by one frame; an empty callback is allowed.
Routine KestriumInitializer::RequestATTRoutine(Action onComplete) {
    co_await NextFrame();
    if (onComplete) onComplete();
}

void KestriumInitializer::RequestATT(Action onComplete) { Start(RequestATTRoutine(std::move(onComplete))); }

void KestriumInitializer::RegisterAppAttribution() {
    IOSATTConversionManager::SkAdNetworkRegisterAppForNetworkAttribution();
}

void KestriumInitializer::ContinueStartUp() {
    // Subscribed before remote configuration starts, so that a fetch which ends quickly is not
    // missed.
    RCManager::FetchingCompleted.Add(this, &KestriumInitializer::RCManagerOnFetchingCompleted);
    Kestrium* hub = Kestrium::Instance();
    if (!hub) return KestriumLogger::LogError("There is no service hub in the boot scene");
    hub->Initialize();
    hub->InitializeRemoteConfig();
    World::Current().KeepAcrossLoads(Object());
}

void KestriumInitializer::RCManagerOnFetchingCompleted(bool) {
    // Later fetches must not load the main scene again.
    RCManager::FetchingCompleted.Remove(this, &KestriumInitializer::RCManagerOnFetchingCompleted);
    World::Current().SceneLoaded.Add(this, &KestriumInitializer::OnSceneLoaded);
    _hasMiniGameSystem = GameBindings::HasType(HostTypeName);
    if (_hasMiniGameSystem) {
        // The presence of this property tells which of the two event names the game offers. If the
        // chosen event isn't registered, the pointer stays null and OnSceneLoaded falls back to
        // the tracker.
        _isOldMGSystem = GameBindings::HasProperty(SessionTypeName, "IsMiniGame");
        _eventInfo = _isOldMGSystem ? GameBindings::FindEvent(LevelManagerTypeName, "LevelSessionStarted")
                                    : GameBindings::FindEvent(HostTypeName, "MiniGameStarted");
        if (_eventInfo) _eventInfo->add(*this, [this] { OnLoadedWithMGSystem(); });
    }
    Start(LoadMainScene());
}

Routine KestriumInitializer::LoadMainScene() {
    // A consent dialog is answered before the first level starts, so that play never begins beneath it. An ad
    // service that doesn't start in time holds nothing up.
    const double patience = Time::RealNow() + AdStartPatienceSeconds;
    co_await Until([patience] {
        // Once the ad service is up, the deadline no longer counts. If it starts after 1.5 seconds
        // with a dialog due, the wait lasts until the dialog is answered, even past 2 seconds.
        if (Kestrium::AdManager->IsMoPubSdkInitialized()) return !Kestrium::GDPRManager->ShouldShowConsentDialog();
        return Time::RealNow() >= patience;
    });
    World::Current().LoadScene(_mainSceneName);
}

void KestriumInitializer::OnLoadedWithMGSystem() {
    // Clearing the pointer as it is used makes the removal happen once.
    if (_eventInfo) std::exchange(_eventInfo, nullptr)->remove(*this);
    RaiseMainSceneLoaded();
}

void KestriumInitializer::RaiseMainSceneLoaded() {
    // Both paths can end here, the event and the tracker, so the check keeps the signal from being
    // raised twice.
    if (!IsMainSceneLoaded()) MainSceneLoaded().Raise();
}

void KestriumInitializer::OnSceneLoaded(const std::string& scene) {
    if (scene != _mainSceneName) return;
    World::Current().SceneLoaded.Remove(this, &KestriumInitializer::OnSceneLoaded);
    // The game's event is still awaited and will raise the signal. If it has already fired, the
    // pointer is null and the tracker is made, which does no harm because of the check above.
    if (_hasMiniGameSystem && _eventInfo) return;
    SceneObject& tracker = World::Current().Root().AddChild("StartTracker");
    World::Current().KeepAcrossLoads(tracker);
    Ref<SceneObject> trackerRef = tracker;
    tracker.Add<BehaviourStartTracker>().Started.Add(this, [this, trackerRef] {
        RaiseMainSceneLoaded();
        if (trackerRef) trackerRef->Destroy();
    });
}

void DestroyAfterMainSceneLoad::OnCreate() {
    // If the signal was raised earlier, this handler runs at once and the check below leaves the
    // component enabled. Otherwise it stays disabled until the signal comes.
    KestriumInitializer::MainSceneLoaded().Add(this, [this] {
        SetEnabled(true);
        Start(DestroyAfterAStep());
    });
    if (!KestriumInitializer::IsMainSceneLoaded()) SetEnabled(false);
}

Routine DestroyAfterMainSceneLoad::DestroyAfterAStep() {
    co_await NextPhysicsStep();
    Object().Destroy();
}
