#include "metagames/MetaGames.h"

#include "framework/managers/RewardedObjectManager.h"
#include "framework/micro/MicroGameSystemManager.h"
#include "metagames/badges/BadgeSystemManager.h"
#include "metagames/keys/Scene.h"
#include "metagames/wheel/Scene.h"

namespace GameMechBehaviours::MetaGames {

void BuildMetaGameManagers(SceneObject& gameManager) {
    gameManager.AddChild("BadgeSystemManager").Add<BadgeSystemManager>();
    gameManager.AddChild("RewardedObjectManager").Add<Managers::RewardedObjectManager>();
    Chestroom::BuildKeysManager(gameManager);
    gameManager.AddChild("MicroGameSystemManager").Add<Managers::MicroGameSystemManager>();
}

MicroGamesPrefabList MicroGamePrefabs() {
    return {{
        {MicroGameTypes::Spinner, MicroMiniGames::Spinner::BuildWheelOfFortune},
    }};
}

}  // namespace GameMechBehaviours::MetaGames
