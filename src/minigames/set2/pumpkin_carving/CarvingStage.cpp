/*
 * Steps through the queued regions, one Iterate for each: the first comes from Initialize, the
 * rest from the next button. Iterate takes the front region off the queue, sets the bar's target
 * and the tool's limits, and sends the camera there. Counter updates feed the bar meanwhile. An
 * Iterate that finds the queue empty ends the stage and raises OnStageCompleted.
 */
#include "minigames/set2/pumpkin_carving/CarvingStage.h"

#include "minigames/set2/pumpkin_carving/Tuning.h"

namespace PumpkinCarving {

using namespace Tuning;

void CarvingStage::Initialize() {
    // The pen's lines on the face are the carving's starting point, not part of what is carved.
    const Texture& now = *_carved->GetTexture();
    auto reference = std::make_shared<Texture>(now.GetSize());
    std::ranges::copy(now.Texels(), reference->Edit().begin());
    _changeCounter->SetReference(std::move(reference));
    _changeCounter->SetEnabled(true);
    _changeCounter->Updated.Add(this, &CarvingStage::ChangeCounterOnUpdated);
    _initialCameraPosition = _camera->Position();
    Iterate();
    _uiBarManager->NextButton->Clicked.Add(this, &CarvingStage::Iterate);
    _canvas->SetActive(true);
    _carverPivot->SetActive(true);
}

void CarvingStage::Iterate() {
    if (_carvingConstraints.empty()) {
        Dispose();
        OnStageCompleted();
        return;
    }
    CarverController& tool = *_carverController;
    // The last region is still in the queue here. This turn and push must match FramePose(true) in
    // the scene, from which the region's limits are worked out.
    if (_carvingConstraints.size() == 1) {
        tool.SetAngle(LastAngleX, LastAngleY);
        SceneObject& frame = tool.Object();
        frame.SetEuler(frame.Euler() + Vec3{LastRegionPitch, 0, 0});
        frame.Move({0, 0, LastRegionPush});
    }
    // A copy, because pop_front destroys the entry it is read from.
    const CarvingConstraints entry = _carvingConstraints.front();
    _carvingConstraints.pop_front();
    _uiBarManager->Reset();
    _targetCount = entry.TargetCount;
    _uiBarManager->MaxAmount = float(entry.TargetCount);

    const CarverClampValues& clamp = entry.CarverClampValues;
    tool.SetClampValues(clamp.xMax, clamp.xMin, clamp.yMax, clamp.yMin);
    tool.CancelTween();
    tool.Enabled = false;
    tool.SetPainter(false);
    _carverPivot->SetActive(false);

    _cameraFollower->Enabled = false;
    _cameraFollower->SetOffset({entry.CameraOffset.x, entry.CameraOffset.y, 0});
    tool.SetObjectPosition(entry.TargetPosition);

    SceneObject& camera = *_camera;
    Tween::CancelAll(camera);
    // The camera first draws back to where it stood at Initialize. The tool is enabled from there
    // on, but the pivot and the follower are switched on only at the region itself, so that the
    // follower does not pull against the flight.
    Tween::Move(camera, _initialCameraPosition, ToInitialSeconds)
        .OnComplete([this, &camera, &tool, to = entry.CameraPosition] {
            tool.Enabled = true;
            Tween::Move(camera, to, ToRegionSeconds).OnComplete([this] {
                _cameraFollower->Enabled = true;
                _carverPivot->SetActive(true);
            });
        });
    Tween::Rotate(camera, entry.CameraRotation, ToRegionSeconds);
    // The count may already stand past this region's target.
    ChangeCounterOnUpdated();
}

void CarvingStage::ChangeCounterOnUpdated() {
    if (!_completed) _uiBarManager->Fill(float(_changeCounter->Count()));
}

void CarvingStage::Dispose() {
    // Set first, so that later counter updates no longer reach the bar.
    _completed = true;
    _uiBarManager->Dispose();
    _carverController->Dispose();
    _cameraFollower->Enabled = false;
    _changeCounter->SetEnabled(false);
    Tween::CancelAll(*_camera);
    Tween::Move(*_camera, FinishCameraAt, FinishCameraSeconds);
    Tween::Rotate(*_camera, FinishCameraEuler, FinishCameraSeconds);
}

}  // namespace PumpkinCarving
