#pragma once

#include "engine/Engine.h"

namespace GameMechBehaviours::MetaGames::MergeGems {

/// Widens an orthographic camera as more tiles open, so that a board of any size fits the screen's shape.
class CameraMovement final : public Component {
public:
    static constexpr float NearestSize = 7;
    static constexpr float FarthestSize = 15;
    static constexpr float TilesAtFarthest = 5;  ///< On a square screen.
    static constexpr float ChangeSeconds = 0.2f;

    /// Starts a change toward the size for that many opened tiles; an earlier change runs on beside it.
    void ChangeSize(float openedTileCount);
    /// The size that the change ends at.
    static float SizeFor(float openedTileCount, Vec2 screenPixels);
    void updateValueExampleCallback(float val, float ratio);

private:
    void OnCreate() override;

    Ref<Camera> _camera;
};

}  // namespace GameMechBehaviours::MetaGames::MergeGems
