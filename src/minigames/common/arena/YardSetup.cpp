#include "minigames/common/arena/YardSetup.h"

namespace Arena {

GameMechBehaviours::MiniGames::Template::MiniGameSetup YardSetup(MiniGameTypes type, Camera& camera, Canvas& canvas,
                                                                 SceneObject& root) {
    return {.gameType = type,
            .camera = camera,
            .canvas = canvas,
            .render = {.sky = Engine::Sky{.height = 0.25f},
                       .sun = Art::AddSun(root),
                       .shadowDistance = 55,
                       .fog = {.enabled = true, .start = 70, .end = 380}},
            .hasFailScreen = true};
}

}  // namespace Arena
