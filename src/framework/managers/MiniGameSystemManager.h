#pragma once

#include "framework/managers/LevelResult.h"
#include "framework/minigame/MiniGameManager.h"
#include "framework/minigame/MiniGamePrefab.h"
#include "ui/UITypes.h"

namespace Managers {

struct MiniGameSystemSetup {
    Ref<Camera> _transitionCamera;  ///< Shown between levels, with the background image.
    Ref<Camera> _snapshotCamera;
    Ref<Image> _backgroundImage;
};

/// The host of the mini-games: makes an instance for each attempt, relays what it reports, and takes it down.
class MiniGameSystemManager final : public ComponentWith<MiniGameSystemSetup> {
public:
    using MiniGameManager = GameMechBehaviours::MiniGames::MiniGameManager;
    using LightProvider = GameMechBehaviours::Interfaces::ILightAndShadowSettingsOverridable;

    using ComponentWith::ComponentWith;

    void Initialize(const MiniGamesPrefabList& list);

    /// Empty between levels.
    static Ref<MiniGameManager> CurrentMiniGameManager() { return *_current; }
    /// There is an instance, and it has not yet reported its end.
    bool CanRestart() const { return *_current && !_isDisposing; }
    /// Takes down an instance that a restart has left, because it has its own restart system, before a reload.
    void DisposeBeforeReload();

    /// Game seconds that the attempt has been played. `stopNow` measures and stops the clock; `reset` only stops it.
    float GetGameplayTime(bool reset, bool stopNow);

    static void RecordDefaultRenderSettings();
    static void OpenLightAndShadowSettingsOverridedPrefab(const LightProvider& settingOverridable);

    static inline StaticEvent<MiniGameTypes> FrontMicroGameStarted;
    static inline StaticEvent<MiniGameTypes> FrontMicroGameFinished;
    static inline StaticEvent<MiniGameTypes> EndMicroGameStarted;
    static inline StaticEvent<MiniGameTypes> EndMicroGameFinished;
    static inline StaticEvent<MiniGameTypes> MiniGameStarted;
    /// After the instance is gone.
    static inline StaticEvent<MiniGameTypes, const LevelResult&> MiniGameFinished;
    static inline StaticEvent<> MiniGameStartedWithHideRestartOption;
    static inline StaticEvent<> MiniGameFinishedWithHideRestartOption;
    static inline StaticEvent<> MiniGameRestartedWithoutOwnRestartOption;
    static inline StaticEvent<> MiniGameRestartedWithHasOwnRestartOption;
    static inline StaticEvent<int, const FeedbackList&> MiniGameScored;
    static inline StaticEvent<int, const FeedbackList&> MiniGameSecondaryScored;
    static inline StaticEvent<Vec3, Quat> MiniGameInGameKeyCollected;

private:
    void OnLevelDataLoaded(bool restarted);
    void OnLevelRestarted();
    void OnLevelSessionStarted();
    /// The chest room takes the screen: the overlays over the game close, and the room's light is set.
    void OnOpenLighttAndShadowSettingsOverridable(const LightProvider& overrideable);
    /// The chest room has gone: the overlays it closed come back, and the game's light with them.
    void OnReturnToMinigame();

    void StartMiniGame(MiniGameTypes type, int miniGameLevel, bool restarted);
    void Listen(MiniGameManager& game);
    void OnMiniGameStarted();
    void OnFrontMicroGameFinished();
    void OnMiniGameFinished(bool isSuccessful, const AnalyticParameters& parameters);
    void OnRestartedInternally();
    void SendAnalyticEvent(bool isSuccessful, const AnalyticParameters& parameters) const;

    void DisposeMiniGame(bool isFinished, bool isSuccessful);
    void CompleteDisposal(bool isFinished, bool isSuccessful);
    void Snapshot(const Camera& targetCamera);
    void MeasurePlayTime();
    static void RestoreDefaultRenderSettings();

    static inline Static<Ref<MiniGameManager>> _current;
    static inline Static<Lighting> DefaultRenderSettings;

    MiniGamesPrefabList _miniGamePrefabs;
    std::vector<OverlayTypes> _toBeClosedOverlaysList;  ///< Closed while the chest room is open.
    bool _isDisposing = false;
    float _gamePlayTime = 0;
    double _gamePlayStartTime = 0;
    bool _playClockStopped = false;
};

}  // namespace Managers
