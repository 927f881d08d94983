/*
 * Plays a single mini-game on its own by lighting the scene, activating the game and reloading the
 * scene when the attempt ends.
 */
#include "framework/minigame/Manipulator.h"

#include "art/Parts.h"
#include "framework/managers/MiniGameSystemManager.h"

namespace GameMechBehaviours::MiniGames::Template {

void Manipulator::OnCreate() {
    if (!Lighting::Current().sun) {
        Lighting::Current().sun = Art::AddSun(Object());
        Lighting::Current().sun->Object().SetName("DirectionalLight");
        Log::Error(
            "Your mini game prefab doesn't have a default lightning. I'm adding one only on runtime so that Game scene "
            "will match this one.");
    }
    // The defaults are recorded once a sun exists and before the game's own settings replace them.
    Managers::MiniGameSystemManager::RecordDefaultRenderSettings();
    Managers::MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*_manager);

    _manager->Finished.Add(this, &Manipulator::StartAfresh);
    // Without a game manager no popup follows a loss, so its opening has to count as the end.
    _manager->RewardedPopupOpening.Add(this, &Manipulator::StartAfresh);
    _manager->ActivateMiniGame(_miniGameLevelIndex, false);
}

void Manipulator::StartAfresh() { World::Current().LoadScene(World::Current().SceneName()); }

}  // namespace GameMechBehaviours::MiniGames::Template
