#pragma once

#include "engine/paint/Painters.h"
#include "minigames/common/CandyChallengeInputManager.h"
#include "minigames/common/FingerTravel.h"
#include "minigames/common/Game.h"

namespace CandyChallenge {

/// The three scratches that the needle's tip leaves: dashed and dark on the outline, pale off it.
struct Painters {
    Ref<ProximityPainter> _hitNearbyDash;
    Ref<ProximityPainter> _hitNearbyBlack;
    Ref<ProximityPainter> _hitNearbyNormal;

    void OnTrueArea() { Set(true, false); }
    void OnFalseArea() { Set(false, true); }
    void OnNoArea() { Set(false, false); }

private:
    void Set(bool outline, bool off) {
        _hitNearbyDash->SetEnabled(outline);
        _hitNearbyBlack->SetEnabled(outline);
        _hitNearbyNormal->SetEnabled(off);
    }
};

struct CandyPieceSetup {
    Ref<SceneObject> OtherPiece;  ///< The matching half, which cracks away from this one.
};

/// One breakable piece of the candy, outside the shape.
class CandyPieceBehaviour final : public ComponentWith<CandyPieceSetup> {
public:
    using CandyPieceSetup::OtherPiece;
    using ComponentWith::ComponentWith;

    /// The needle went through here: the two halves split apart.
    void OnFail();
    /// The other half comes along wherever this one goes.
    void GetTogether();
};

/// A piece of candy inside the shape and the one outside it, as rigid bodies.
struct CandyPieces {
    Ref<Body> Inside;
    Ref<Body> Outside;

    /// Lets both fall, the outside one pushed back twice as hard.
    void OnFail();
};

struct CandyBehaviourSetup {
    std::vector<CandyPieces> _candyPieces;
};

/// A candy that falls apart as loose bodies, for a level that would rather drop its pieces than crack them.
class CandyBehaviour final : public ComponentWith<CandyBehaviourSetup> {
public:
    using ComponentWith::ComponentWith;

    std::vector<CandyPieces>& Pieces() { return _candyPieces; }
};

struct PinBehaviourSetup {
    Painters _painters;
    LayerMask _layerMask;     ///< The shape's outline.
    LayerMask _outLayerMask;  ///< The candy outside it.
    Ref<Image> _targetSprite;
    Ref<Image> _warningImage;
    Ref<SceneObject> _fullPiece;
    float _thresholdChange{};
};

/// The needle's tip. It looks straight down, paints as it scratches, and fails when it has spent too long
/// scratching the candy off the outline.
class PinBehaviour final : public ComponentWith<PinBehaviourSetup> {
public:
    using ComponentWith::ComponentWith;

    Action OnFail;
    bool EnableRay = false;
    bool Moving() const { return _moving; }
    float OffOutlineSeconds() const { return _timer; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OffOutline(const RayHit& hit, float dt);
    void HapticTick(float dt, Between intensity, Between sharpness);
    void TintMarker(Color goal, float dt);

    Vec3 _lastTransformPos{0};
    bool _moving = false;
    float _timer = 0;
    float _vibrationFrequency = 0;
    bool _completed = false;
};

struct PinControllerSetup {
    Ref<CandyChallenge::PinBehaviour> PinBehaviour;
    Ref<CandyChallengeInputManager> _inputManager;
    Ref<Emitter> _particleSystem;  ///< Crumbs.
    Ref<SceneObject> _needleBody;  ///< The needle, which follows the finger.
    Ref<SceneObject> _pinParent;   ///< Lifts the needle off the candy.
    Ref<SceneObject> _targetWithoutLerp;
    Ref<SceneObject> _targetSprite;
    float ControlLerpSensitivity{};
    /// Of the needle's space, per screen pixel of the finger's travel: it goes against the finger, as if the finger
    /// dragged the candy under it.
    float _stepSize{};
    TravelBounds _bounds;
    float threshold{};  ///< How far the needle goes between two bursts of crumbs.
    float _markerHeight{};
};

/// Moves the needle by the finger's travel, smoothly, and puts it down while the finger touches.
class PinController final : public ComponentWith<PinControllerSetup> {
public:
    using ComponentWith::ComponentWith;
    using PinControllerSetup::PinBehaviour;

    bool Enabled = false;

    /// Takes the needle back to where it started; the wait ends when it is there.
    Wait ResetPosition();
    void Dispose();
    void Move(const PointerEvent& data);
    void OnObjectSelected();
    void OnObjectRelease();
    void MoveTargetWithLerpAndroid();
    void MoveTargetWithLerpIphone();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void SmoothTo(float smoothTime);

    FingerTravel _travel{-_stepSize, _bounds};
    Vec3 _currentEulerAngles{0};
    Vec3 _charModelPos{0};
    Vec3 _initialPosition{0};
    Vec3 lastPos{0};
    void (PinController::*MoveTargetMethod)() = &PinController::MoveTargetWithLerpAndroid;
};

}  // namespace CandyChallenge
