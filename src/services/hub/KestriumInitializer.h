#pragma once

#include "engine/Engine.h"
#include "services/hub/GameBindings.h"
#include "services/hub/ReadinessEvent.h"

struct KestriumInitializerSetup {
    std::string _mainSceneName = "Main";
};

/// The start-up driver of the boot scene: it brings the services up in their order, loads the main scene once
/// remote configuration has settled, and tells the boot scene when the game's first mini-game has started.
class KestriumInitializer final : public ComponentWith<KestriumInitializerSetup> {
public:
    using ComponentWith::ComponentWith;

    /// A handler added after the main scene has started runs at once.
    static ReadinessEvent& MainSceneLoaded() { return _shared->mainSceneLoaded; }
    static bool IsMainSceneLoaded() { return _shared->mainSceneLoaded.Happened(); }

    void RequestATT(Action onComplete);
    void RegisterAppAttribution();

private:
    void OnCreate() override;
    Routine RequestATTRoutine(Action onComplete);
    void ContinueStartUp();
    void RCManagerOnFetchingCompleted(bool);
    Routine LoadMainScene();
    void OnLoadedWithMGSystem();
    void OnSceneLoaded(const std::string& scene);
    void RaiseMainSceneLoaded();

    struct Shared {
        ReadinessEvent mainSceneLoaded;
    };
    static inline Static<Shared> _shared;

    bool _hasMiniGameSystem = false;
    bool _isOldMGSystem = false;
    const GameBindings::StaticEvent* _eventInfo = nullptr;
};

/// Signals its own first frame; a handler added afterwards runs at once.
class BehaviourStartTracker final : public Component {
public:
    ReadinessEvent Started;

private:
    void OnFirstFrame() override { Started.Raise(); }
};

/// Takes its boot-scene object away once the main scene runs.
class DestroyAfterMainSceneLoad final : public Component {
private:
    void OnCreate() override;
    Routine DestroyAfterAStep();
};
