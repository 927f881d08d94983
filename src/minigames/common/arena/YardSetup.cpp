/*
 * Bundles the caller's camera and canvas with open-air lighting for the root, in a setup callers
 * can still adjust.
 */
#include "minigames/common/arena/YardSetup.h"

namespace Arena {

GameMechBehaviours::MiniGames::Template::MiniGameSetup YardSetup(Camera& camera, Canvas& canvas, SceneObject& root) {
    return {.camera = camera,
            .canvas = canvas,
            .render = OpenAirLight(root, {.skyHeight = 0.25f, .shadowReach = 55, .fogFrom = 70, .fogTo = 380})};
}

}  // namespace Arena
