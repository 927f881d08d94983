/*
 * Declares a race as a level component that ties the runners, the doll, the lights and the result
 * together. LevelSetup brings in the scene's objects; Prepare then fills the two public lists, and
 * Begin passes them to the runners.
 */
#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/contest/red_light_green_light/Runners.h"
#include "minigames/contest/red_light_green_light/TrafficLight.h"

namespace RedLightGreenLight {

struct LevelSetup {
    // This and the next three belong to a single race, so BuildLevel fills them in for each one.
    Ref<PlayerRunner> PlayerBehaviour;
    Ref<Doll> EbeBehaviour;
    Ref<SceneObject> _aiParent;
    Ref<SceneObject> _laserParent;
    // The scene's, the same for every race.
    Ref<RedLightGreenLightInputManager> _zorpishInputManager;
    Ref<SceneObject> _warningImage;
    std::vector<Ref<TrafficLight>> _trafficLights;
    Ref<EasyTutorialHandler> _easyTutorialHandler;
    Ref<SceneObject> _oldEnvironment;
    Ref<SceneObject> _newEnvironment;
};

/// One race, and its rules: hold to run, and stand still whenever the doll looks.
class RedLightGreenLightLevel final : public ComponentWith<LevelSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;
    using LevelSetup::EbeBehaviour;
    using LevelSetup::PlayerBehaviour;

    std::vector<Ref<Rival>> AIs;
    // Qualified because the member has the same name as its type.
    RedLightGreenLight::Lasers Lasers;

private:
    void Prepare(int levelIndex) override;
    void Begin() override;
    void End() override;

    void OnStarted();
    void OnEbeAboutToLook();
    void OnEbeLooking();
    void OnEbeNotLooking(bool checkWarningImage);
    void OnReachedEnd();
    void OnCaught();
    void EndRace();

    // Held so that the flash can be cancelled when she looks or the race ends.
    Tween _redTween;
};

using RedLightGreenLightMinigameManager = LevelGame;

}  // namespace RedLightGreenLight
