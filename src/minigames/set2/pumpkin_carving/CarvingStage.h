#pragma once

#include <deque>

#include "minigames/common/CameraFollower.h"
#include "minigames/set2/pumpkin_carving/Bar.h"
#include "minigames/set2/pumpkin_carving/Carver.h"

namespace PumpkinCarving {

/// The camera that follows the tool over the pumpkin, across and up but never nearer.
using PumpkinCarvingCameraFollower = CameraFollower;

/// One region of the carving: where the camera looks from, where the tool starts and may go, and the count that fills
/// the bar, counted from the start of the game.
struct CarvingConstraints {
    Vec3 CameraPosition;
    Vec3 CameraRotation;
    Vec3 TargetPosition;
    ::PumpkinCarving::CarverClampValues CarverClampValues;
    int TargetCount = 0;
    Vec2 CameraOffset;
};

struct CarvingStageSetup {
    Ref<PumpkinCarvingCameraFollower> _cameraFollower;
    Ref<UIBarManager> _uiBarManager;
    Ref<SceneObject> _canvas;  ///< The bar and its button.
    Ref<SceneObject> _carverPivot;
    Ref<CarverController> _carverController;
    Ref<SceneObject> _camera;
    std::deque<CarvingConstraints> _carvingConstraints;
    Ref<ChangeCounter> _changeCounter;  ///< Of the carved texels of the features, over the whole face.
    Ref<PaintableTexture> _carved;      ///< What it counts on.
};

/// The carving: the camera visits each region, the tool carves it until the bar is full, and the next button moves
/// on; after the last region the camera draws back to the whole pumpkin.
class CarvingStage final : public ComponentWith<CarvingStageSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize();
    void Iterate();
    void ChangeCounterOnUpdated();
    void Dispose();

    /// Once, after the last region.
    Event<> OnStageCompleted;

private:
    int _targetCount = 0;
    Vec3 _initialCameraPosition;
    bool _completed = false;
};

}  // namespace PumpkinCarving
