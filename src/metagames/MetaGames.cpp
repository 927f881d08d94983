/*
 * Puts the meta-game managers below the game manager and lists the builders of the micro-games. An
 * entry of the list holds only a function that takes a parent object, so making the list builds no
 * game.
 */
#include "metagames/MetaGames.h"

#include "framework/managers/RewardedObjectManager.h"
#include "framework/micro/MicroGameSystemManager.h"
#include "metagames/badges/BadgeSystemManager.h"
#include "metagames/keys/Scene.h"
#include "metagames/offers/Scene.h"
#include "metagames/wheel/Scene.h"

namespace GameMechBehaviours::MetaGames {

void BuildMetaGameManagers(SceneObject& gameManager) {
    gameManager.AddChild("BadgeSystemManager").Add<BadgeSystemManager>();
    gameManager.AddChild("RewardedObjectManager").Add<Managers::RewardedObjectManager>();
    Chestroom::BuildKeysManager(gameManager);
    gameManager.AddChild("MicroGameSystemManager").Add<Managers::MicroGameSystemManager>();
}

MicroGamesPrefabList MicroGamePrefabs() {
    MicroGamesPrefabList list;
    // The bound is inclusive, so the loop needs the enumerators to run from 0 to SashimiItemRW
    // without gaps; a type numbered above it would get no entry.
    for (int number = 0; number <= int(MicroGameTypes::SashimiItemRW); ++number) {
        const auto type = MicroGameTypes(number);
        if (type == MicroGameTypes::Spinner) {
            list.MicroGamePrefabs.push_back({type, MicroMiniGames::Spinner::BuildWheelOfFortune});
        } else {
            // The type is captured by value, because the function outlives this turn of the loop.
            list.MicroGamePrefabs.push_back({type, [type](SceneObject& parent) -> MiniGames::MicroGameManager& {
                                                 return MicroMiniGames::Sashimi::BuildItemOffer(parent, type);
                                             }});
        }
    }
    return list;
}

}  // namespace GameMechBehaviours::MetaGames
