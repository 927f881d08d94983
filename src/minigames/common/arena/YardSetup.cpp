#include "minigames/common/arena/YardSetup.h"

namespace Arena {

GameMechBehaviours::MiniGames::Template::MiniGameSetup YardSetup(MiniGameTypes type, Camera& camera, Canvas& canvas,
                                                                 SceneObject& root) {
    return {.gameType = type,
            .camera = camera,
            .canvas = canvas,
            .render = OpenAirLight(root, {.skyHeight = 0.25f, .shadowReach = 55, .fogFrom = 70, .fogTo = 380}),
            .hasFailScreen = true};
}

}  // namespace Arena
