#pragma once

#include "minigames/common/CandyChallengeInputManager.h"
#include "minigames/common/FingerTravel.h"

namespace CandyCooking {

struct TargetRaySetup {
    LayerMask _layerMask;     ///< The mould.
    LayerMask _outLayerMask;  ///< Around it.
    Ref<Image> _targetSprite;
    Ref<Image> _filler;       ///< Shows the poured amount as a fill that goes round.
    float TimeSpeed = 0.25f;  ///< Fill for each second poured onto the mould.
};

/// The pour point. While it pours it looks straight down, and whatever lands on the mould fills it.
class TargetRayBehaviour final : public ComponentWith<TargetRaySetup> {
public:
    static constexpr float RayLength = 20;

    using ComponentWith::ComponentWith;

    bool EnableRay = false;
    bool Moving = false;
    /// How much has been poured onto the mould, in the filler's units; it only grows.
    float Arc() const { return _timer * TimeSpeed; }

private:
    void OnPhysicsStep() override;
    void Tint(Color goal);

    float _timer = 0;
    bool _completed = false;
};

struct SugarTubeSetup {
    Ref<CandyChallengeInputManager> _inputManager;
    Ref<Emitter> _particleSystem;  ///< The stream of sugar.
    Ref<TargetRayBehaviour> _rayBehaviour;
    Ref<SceneObject> _rig;   ///< Follows the finger.
    Ref<SceneObject> _tube;  ///< Tips over to pour.
    Ref<SceneObject> _targetWithoutLerp;
    Ref<Image> _targetSprite;
    float ControlLerpSensitivity = 15;
    float _stepSize = 0.01f;  ///< Of the rig's space, per screen pixel of the finger's travel, the way it goes.
    TravelBounds _bounds;
};

/// A tube of sugar that the finger's travel moves over a mould, and that pours while the finger is down.
class SugarTubeController final : public ComponentWith<SugarTubeSetup> {
public:
    static constexpr float TipSeconds = 0.15f;

    using ComponentWith::ComponentWith;

    bool Enabled = false;

    void Move(const PointerEvent& data);
    void OnObjectSelected();
    void OnObjectRelease();
    void ResetPosition(Action callback);
    void Dispose();
    void MoveTargetWithLerp();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    FingerTravel _travel{_stepSize, _bounds};
    Vec3 _charModelPos{0};
    Vec3 _initialPosition{0};
};

}  // namespace CandyCooking
