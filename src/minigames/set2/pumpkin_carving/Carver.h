#pragma once

#include "engine/paint/ChangeCounter.h"
#include "engine/paint/Painters.h"
#include "minigames/common/CandyChallengeInputManager.h"

namespace PumpkinCarving {

/// The limits of the tool's target in its frame, in metres.
struct CarverClampValues {
    float xMax = 1, xMin = -1, yMax = 1, yMin = -1;
};

struct CarverSetup {
    Ref<CandyChallengeInputManager> _inputManager;
    Ref<Emitter> _carvedParticle;
    Ref<ChangeCounter> _changeCounter;
    Ref<ProximityPainter> _hitNearby;  ///< Carves round the blade's tip while the finger is down.
    Ref<SceneObject> _targetSprite;    ///< The aiming ring on the pumpkin.
    Ref<SceneObject> _tool;            ///< The tool itself, which follows its target smoothly.
    Ref<SceneObject> _pivot;           ///< Tilts the tool by where its target is.
    Ref<SceneObject> _targetWithoutLerp;
    float ControlLerpSensitivity = 15;
    float _stepSize = 0.01f;  ///< Of the target's travel, a pixel of the finger's.
};

/// The carving tool in its frame before the pumpkin: the finger's travel moves its target, the tool glides after it
/// and tilts, and while the finger is down it stabs in and out and carves.
class CarverController final : public ComponentWith<CarverSetup> {
public:
    using CarverSetup::ControlLerpSensitivity;
    using ComponentWith::ComponentWith;

    void Move(const PointerEvent& event);
    void OnObjectSelected();
    void OnObjectRelease();
    void ChangeCounterOnUpdated();
    void SetClampValues(float xMax, float xMin, float yMax, float yMin);
    void SetObjectPosition(Vec3 position) { _targetWithoutLerp->SetLocalPosition(position); }
    void CancelTween() { Tween::CancelAll(*_tool); }
    void Dispose();
    void SetAngle(float x, float y) { AngleX = x, AngleY = y; }
    void SetPainter(bool on) { _hitNearby->SetEnabled(on); }
    void ResetPosition(Action callback);

    float AngleX = 0;
    float AngleY = 0;
    /// Whether it follows, tilts and answers a press and a release.
    bool Enabled = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void MoveTargetMethod();

    float _xMin = -1, _xMax = 1, _yMin = -1, _yMax = 1;
    Vec3 _currentEulerAngles;
    Vec3 _charModelPos;
    Vec3 vel;
    Vec3 _initialPosition;
    int _lastCount = 0;
    bool _subscribed = false;
};

struct CarverAimSetup {
    LayerMask _layerMask;
    Ref<Image> _targetSprite;
};

/// Turns the aiming ring green while the blade points at the pumpkin, and red while it points past it.
class CarverBehaviour final : public ComponentWith<CarverAimSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnPhysicsStep() override;

    std::optional<RayHit> _hit;
};

}  // namespace PumpkinCarving
