/*
 * Declares the minigame's manager and the race it runs. A race holds its own camera, runners, doll
 * and lasers, while the manager holds what stays the same between races, such as the input, the
 * lights and the warning image. The manager instantiates a race, initializes it and then listens
 * to its events.
 */
#pragma once

#include "minigames/contest/red_light_green_light/Runners.h"
#include "minigames/contest/red_light_green_light/TrafficLight.h"

namespace RedLightGreenLight {

struct LevelSetup {
    Ref<Engine::Camera> Camera;
    Ref<PlayerRunner> PlayerBehaviour;
    Ref<Doll> EbeBehaviour;
    Ref<SceneObject> _aiParent;
    Ref<SceneObject> _laserParent;
};

/// One race: its runners, its doll and its lasers.
class RedLightGreenLightLevel final : public ComponentWith<LevelSetup> {
public:
    using ComponentWith::ComponentWith;
    using LevelSetup::Camera;
    using LevelSetup::EbeBehaviour;
    using LevelSetup::PlayerBehaviour;

    // Must run before the lists below are used, since it fills them.
    void Initialize();

    std::vector<Ref<Rival>> AIs;
    RedLightGreenLight::Lasers Lasers;
};

struct ManagerSetup {
    Ref<RedLightGreenLightInputManager> _zorpishInputManager;
    Ref<SceneObject> _warningImage;
    // Templates rather than objects, picked by level index, so an activation starts from a new
    // instance.
    std::vector<Template<RedLightGreenLightLevel>> Levels;
    std::vector<Ref<TrafficLight>> _trafficLights;
    Ref<EasyTutorialHandler> _easyTutorialHandler;
    Ref<SceneObject> _oldEnvironment;
    Ref<SceneObject> _newEnvironment;
};

/// Hold to run, and stand still whenever the doll looks.
class RedLightGreenLightMinigameManager final : public MiniGameWith<ManagerSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
    void OnJustAfterMiniGameActivated() override;
    void OnJustBeforeMiniGameDeActivated() override;
    void OnJustAfterMiniGameDeActivated() override;

    void OnStarted();
    void OnEbeAboutToLook();
    void OnEbeLooking();
    void OnEbeNotLooking(bool checkWarningImage);
    void OnReachedEnd();
    void OnCaught();
    void EndRace();

    Ref<RedLightGreenLightLevel> _currentLevel;
    // Null until the minigame has been activated, which is why deactivation checks it.
    Ref<PlayerRunner> _playerBehaviour;
    Ref<Doll> _ebeBehaviour;
    Tween _redTween;
};

using Manager = RedLightGreenLightMinigameManager;

}  // namespace RedLightGreenLight
