/*
 * Runs one mini-game instance at a time, from the level load to its removal, and passes its events
 * on under static ones. A finished game is held on screen briefly, photographed into the
 * transition background and destroyed, and only then is its end announced; a restart does the same
 * without the wait or the announcement. The chest room borrows the screen in between, so its
 * overlays and light are swapped and later put back. Scene lighting is recorded once, and both
 * overrides and restoring work from that record.
 */
#include "framework/managers/MiniGameSystemManager.h"

#include "engine/core/Guard.h"
#include "framework/GameManager.h"
#include "framework/managers/LevelManager.h"
#include "framework/tutorial/TutorialManager.h"
#include "metagames/keys/ChestRoom.h"
#include "metagames/keys/RewardedKeysManager.h"
#include "services/analytics/QK_AnalyticsUtility.h"
#include "ui/UIManager.h"
#include "ui/overlays/MiniGameDescriptionOverlayUI.h"

namespace Managers {
namespace {

// How long a finished game stays visible before its picture is taken.
constexpr float SnapshotHoldSeconds = 0.5f;

/// What the chest room covers, in the order they close and come back.
constexpr OverlayTypes OverlaysUnderTheChestRoom[] = {
    OverlayTypes::TutorialHandOverlayUI, OverlayTypes::MiniGameDescriptionOverlayUI,
    OverlayTypes::KeySlotsRect3DOverlayUI, OverlayTypes::Floating3DRewardedKeyOverlayUI};

}  // namespace

void MiniGameSystemManager::Initialize(const MiniGamesPrefabList& list) {
    _miniGamePrefabs = list;
    // One texture serves both, so whatever the snapshot camera renders appears in the transition
    // background.
    _backgroundImage->picture = _snapshotCamera->target = Texture::Target(Screen::Resolution());
    // Recorded before a game can change the light, because later fallbacks rely on these values.
    RecordDefaultRenderSettings();
    LevelManager::LevelDataLoaded.Add(this, &MiniGameSystemManager::OnLevelDataLoaded);
    LevelManager::LevelRestarted.Add(this, &MiniGameSystemManager::OnLevelRestarted);
    LevelManager::LevelSessionStarted.Add(this, &MiniGameSystemManager::OnLevelSessionStarted);
    RewardedKeysManager::ChestMiniGameOpening.Add(
        this, [this](const LightProvider& room) { OnOpenLighttAndShadowSettingsOverridable(room); });
    RewardedKeysManager::RewardedGameClosed.Add(this, &MiniGameSystemManager::OnReturnToMinigame);
}

void MiniGameSystemManager::OnLevelDataLoaded(bool restarted) {
    StartMiniGame(LevelManager::Session().MiniGameType, LevelManager::Session().MiniGameLevelIndex, restarted);
}

void MiniGameSystemManager::OnLevelRestarted() {
    // The time is taken while the attempt still counts as running. A game with its own restart
    // system is left in place here; if LevelManager is reloading, DisposeBeforeReload removes it
    // next.
    GetGameplayTime(true, true);
    if (CanRestart() && !(*_current)->HasOwnRestartSystem()) DisposeMiniGame(false, true);
}

void MiniGameSystemManager::DisposeBeforeReload() {
    // Does nothing when OnLevelRestarted has already taken the instance down.
    if (CanRestart()) DisposeMiniGame(false, true);
}

void MiniGameSystemManager::OnLevelSessionStarted() {
    // The still picture covered the change of games; the new game's own camera shows from here on.
    _transitionCamera->Object().SetActive(false);
    // A restart takes the chest room down without its closing; what it covered comes back with the new attempt.
    if (!_toBeClosedOverlaysList.empty() && !RewardedKeysManager::IsRoomOpen()) OnReturnToMinigame();
}

void MiniGameSystemManager::OnOpenLighttAndShadowSettingsOverridable(const LightProvider& overrideable) {
    UIManager& ui = GameManager::UIManager();
    // The open overlays are listed before the first one closes, so closing one can't change what
    // is remembered. Those that were already closed stay closed on the return.
    _toBeClosedOverlaysList.clear();
    for (const OverlayTypes overlay : OverlaysUnderTheChestRoom)
        if (ui.IsOverlayOpen(overlay)) _toBeClosedOverlaysList.push_back(overlay);
    for (const OverlayTypes overlay : _toBeClosedOverlaysList) ui.CloseOverlay(overlay);
    OpenLightAndShadowSettingsOverridedPrefab(overrideable);
}

void MiniGameSystemManager::OnReturnToMinigame() {
    UIManager& ui = GameManager::UIManager();
    // The list is emptied before the overlays open, so a second call brings nothing back twice. If
    // the hand and the key overlay were listed, the hand opens and restarts, then the key layer
    // returns through its own manager.
    for (const OverlayTypes overlay : std::exchange(_toBeClosedOverlaysList, {})) {
        if (overlay == OverlayTypes::Floating3DRewardedKeyOverlayUI) {
            GameManager::RewardedKeysManager().ReopenKeyLayer();
            continue;
        }
        ui.OpenOverlay(overlay);
        if (overlay == OverlayTypes::MiniGameDescriptionOverlayUI)
            UI::Overlays::MiniGameDescriptionOverlayUI::RestartDescription();
        if (overlay == OverlayTypes::TutorialHandOverlayUI) TutorialManager::RestartTutorialHand();
    }
    // Between levels there is no game whose light could be set.
    if (*_current) OpenLightAndShadowSettingsOverridedPrefab(**_current);
}

void MiniGameSystemManager::StartMiniGame(MiniGameTypes type, int miniGameLevel, bool restarted) {
    const MiniGamePrefab* prefab = _miniGamePrefabs.Find(type);
    // The current instance stays empty, which LevelManager::LoadLevel takes as the sign to try the
    // next level.
    if (!prefab) return Log::Error("There is no mini-game template for {}", NameOf(type));
    MiniGameManager& game = prefab->InstantiateHidden(Object());
    *_current = game;
    // The instance is made current and listened to before activation, because activation may raise
    // Started, whose handler reads the current instance.
    Listen(game);
    game.ActivateMiniGame(miniGameLevel, restarted);
}

void MiniGameSystemManager::Listen(MiniGameManager& game) {
    // Captured by value below, so those relays need not look up the current instance.
    const MiniGameTypes type = game.GameType();
    game.Started.Add(this, &MiniGameSystemManager::OnMiniGameStarted);
    game.FrontMicroGameStarted.Add(this, [type] { FrontMicroGameStarted(type); });
    game.FrontMicroGameFinished.Add(this, &MiniGameSystemManager::OnFrontMicroGameFinished);
    game.EndMicroGameStarted.Add(this, [type] { EndMicroGameStarted(type); });
    game.EndMicroGameFinished.Add(this, [type] { EndMicroGameFinished(type); });
    game.RewardedPopupOpening.Add(this, &MiniGameSystemManager::MeasurePlayTime);
    game.Scored.Add(this, [](int amount, const FeedbackList& feedback) { MiniGameScored(amount, feedback); });
    game.SecondaryScored.Add(
        this, [](int amount, const FeedbackList& feedback) { MiniGameSecondaryScored(amount, feedback); });
    game.InGameKeyCollected.Add(this, [](Vec3 place, Quat rotation) { MiniGameInGameKeyCollected(place, rotation); });
    game.Finished.Add(this, &MiniGameSystemManager::OnMiniGameFinished);
    game.RestartedInternally.Add(this, &MiniGameSystemManager::OnRestartedInternally);
}

void MiniGameSystemManager::OnMiniGameStarted() {
    MiniGameStarted((*_current)->GameType());
    if ((*_current)->HideRestartButton()) MiniGameStartedWithHideRestartOption();
}

void MiniGameSystemManager::OnFrontMicroGameFinished() {
    FrontMicroGameFinished((*_current)->GameType());
    // The clock starts here, so the front micro-game is left out of the play time.
    _gamePlayTime = 0;
    _playClockStopped = false;
    _gamePlayStartTime = Time::Now();
}

void MiniGameSystemManager::OnRestartedInternally() {
    (*_current)->HasOwnRestartSystem() ? MiniGameRestartedWithHasOwnRestartOption()
                                       : MiniGameRestartedWithoutOwnRestartOption();
}

void MiniGameSystemManager::OnMiniGameFinished(bool isSuccessful, const AnalyticParameters& parameters) {
    // Measured before the event is sent, which reports this time, and before the hold, which is
    // therefore not counted.
    GetGameplayTime(true, true);
    SendAnalyticEvent(isSuccessful, parameters);
    DisposeMiniGame(true, isSuccessful);
}

void MiniGameSystemManager::SendAnalyticEvent(bool isSuccessful, const AnalyticParameters& parameters) const {
    AnalyticParameters all{{"ScreenName", "Game"}, {"IsSuccess", isSuccessful}, {"m_LevelDuration", _gamePlayTime}};
    for (const auto& parameter : parameters) {
        // The host's own three names win over the game's. The list grows as it is checked, so of
        // two game parameters with one name the first is kept.
        const bool taken = std::ranges::count(all, parameter.first, &AnalyticParameters::value_type::first) > 0;
        if (!taken) all.push_back(parameter);
    }
    QK_AnalyticsUtility::SendEventWithParameters("GD_LevelComplete", std::move(all), true, true);
}

void MiniGameSystemManager::MeasurePlayTime() {
    // Each measurement counts from the start and replaces the last. With a start at 10, a popup at
    // 25 gives 15 and a stop at 40 gives 30; after that the figure is frozen until the next front
    // micro-game finishes.
    if (!_playClockStopped) _gamePlayTime = float(Time::Now() - _gamePlayStartTime);
}

// With both flags false this returns the last measured figure, not the time up to now.
float MiniGameSystemManager::GetGameplayTime(bool reset, bool stopNow) {
    if (stopNow) MeasurePlayTime();
    _playClockStopped |= reset || stopNow;
    return _gamePlayTime;
}

void MiniGameSystemManager::DisposeMiniGame(bool isFinished, bool isSuccessful) {
    MiniGameManager& game = **_current;
    // Makes CanRestart false during the hold, so a restart can't dispose of the same instance a
    // second time.
    _isDisposing = true;
    // Late scores and a second finish are ignored from here on. The end micro-game events stay
    // connected until CompleteDisposal, as deactivation may still raise them.
    for (Event<>* event : {&game.Started, &game.FrontMicroGameStarted, &game.FrontMicroGameFinished,
                           &game.RewardedPopupOpening, &game.RestartedInternally}) {
        event->RemoveAll(this);
    }
    game.Scored.RemoveAll(this);
    game.SecondaryScored.RemoveAll(this);
    game.Finished.RemoveAll(this);

    // A restart finishes within this call, because LevelManager creates the next instance right
    // after it.
    if (!isFinished) return CompleteDisposal(false, isSuccessful);
    Tween::After(Object(), SnapshotHoldSeconds, [this, isSuccessful] { CompleteDisposal(true, isSuccessful); });
}

void MiniGameSystemManager::CompleteDisposal(bool isFinished, bool isSuccessful) {
    MiniGameManager& game = **_current;
    // The picture is taken while the game is still whole, and the transition camera comes on
    // before the game goes, so the screen has something to show.
    Snapshot(game.MiniGameCamera());
    _transitionCamera->Object().SetActive(true);
    // A fault in the game's own hooks must not leave the level sequence without its next step.
    Guarded(game, [&] { game.DeActivateMiniGame(); });
    game.EndMicroGameStarted.RemoveAll(this);
    game.EndMicroGameFinished.RemoveAll(this);
    RestoreDefaultRenderSettings();
    // Cancelled before the object is destroyed, so that no tween is left to act on it.
    Tween::CancelAllWithin(game.Object());
    game.Object().Destroy();
    *_current = nullptr;
    // Cleared before the end is announced, since a listener may load the next level inside that
    // event and make a new instance current.
    _isDisposing = false;

    // Without MiniGameFinished, LevelSessionCompleted is not raised, so a restart books no money
    // and does not advance the level.
    if (!isFinished) return;
    MiniGameFinished(game.GameType(), {isSuccessful});
    if (game.HideRestartButton()) MiniGameFinishedWithHideRestartOption();
}

void MiniGameSystemManager::Snapshot(const Camera& targetCamera) {
    // Copies only the setup part of the game's camera. The UI layer is taken out and the target
    // swapped back to the shared texture, or the picture would go wherever the game's camera
    // draws.
    CameraSetup setup = targetCamera;
    setup.mask = setup.mask.Without(Layer::UI);
    setup.target = _snapshotCamera->target;
    static_cast<CameraSetup&>(*_snapshotCamera) = setup;
    _snapshotCamera->Object().SetPosition(targetCamera.Object().Position());
    _snapshotCamera->Object().SetRotation(targetCamera.Object().Rotation());
    // Renders at once instead of waiting for the next frame, by which time the game is gone.
    _snapshotCamera->RenderNow();
}

void MiniGameSystemManager::RecordDefaultRenderSettings() { *DefaultRenderSettings = Lighting::Current(); }

void MiniGameSystemManager::RestoreDefaultRenderSettings() {
    Lighting& lighting = Lighting::Current();
    lighting.sky = DefaultRenderSettings->sky;
    lighting.sun = DefaultRenderSettings->sun;
    lighting.fog = DefaultRenderSettings->fog;
    // An override with its own sun may have switched the recorded one off.
    if (lighting.sun) lighting.sun->Object().SetActive(true);
}

void MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(const LightProvider& s) {
    // Fallbacks come from the recorded light, not the current one, so going from game to chest
    // room and back doesn't carry one override into the next. Sun, reflection, shadow distance and
    // fog fall back; sky and ambient settings are taken from the provider as they are.
    const Lighting& defaults = *DefaultRenderSettings;
    const Fog fog{true, s.FogMode(), s.FogColor(), s.FogStart(), s.FogEnd(), s.FogStrength()};
    Lighting::Current() = {
        .sky = s.CustomSkyBox(),
        .sun = s.CustomSun() ? s.CustomSun() : defaults.sun,
        .ambientFromSky = s.UseSkyBoxAsEnvironmentLightingSource(),
        .ambientColor = s.AmbientColor(),
        .reflection = s.UseCubemap() ? s.Cubemap() : defaults.reflection,
        .shadowDistance = s.UseCustomShadowDistance() ? s.CustomShadowDistance() : defaults.shadowDistance,
        .fog = s.UseFog() ? fog : defaults.fog,
    };
    // The scene's sun shines only if it is the one chosen, so a custom sun doesn't add a second
    // light.
    if (defaults.sun) defaults.sun->Object().SetActive(Lighting::Current().sun == defaults.sun);
}

}  // namespace Managers
