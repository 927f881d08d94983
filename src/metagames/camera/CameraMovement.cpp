/*
 * Sets how much an orthographic camera shows from the number of opened tiles and the shape of the
 * screen, and moves to that size in a short tween.
 */
#include "metagames/camera/CameraMovement.h"

namespace GameMechBehaviours::MetaGames::MergeGems {

void CameraMovement::OnCreate() { _camera = Object().Find<Camera>(); }

float CameraMovement::SizeFor(float openedTileCount, Vec2 screenPixels) {
    // On a 1080 by 1920 screen 4 tiles give 0.5625 * 4 / 5 = 0.45, and so a size of 7 + 8 * 0.45 =
    // 10.6.
    const float t = screenPixels.x / screenPixels.y * openedTileCount / TilesAtFarthest;
    return Lerp(NearestSize, FarthestSize, std::clamp(t, 0.0f, 1.0f));
}

void CameraMovement::ChangeSize(float openedTileCount) {
    const float target = SizeFor(openedTileCount, Screen::Resolution());
    Tween::Value(Object(), _camera->orthographicSize, target, ChangeSeconds,
                 [this](float size) { updateValueExampleCallback(size, 0); });
}

void CameraMovement::updateValueExampleCallback(float val, float) { _camera->orthographicSize = val; }

}  // namespace GameMechBehaviours::MetaGames::MergeGems
