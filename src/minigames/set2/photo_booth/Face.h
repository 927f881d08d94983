#pragma once

#include "engine/input/DragTranslate.h"
#include "engine/input/FingerSelection.h"
#include "minigames/common/Game.h"

namespace PhotoBooth {

struct Boundary {
    float Max = 0;
    float Min = 0;
};

/// The box that a part may be dragged in, axis by axis.
struct PositionLimiter {
    bool LimitX = false, LimitY = false, LimitZ = false;
    Boundary x, y, z;

    Vec3 Clamp(Vec3 position) const;
    bool Holds(Vec3 position) const { return Clamp(position) == position; }
};

struct FaceGroupSetup {
    Ref<SceneObject> _group;  ///< What the finger drags.
    std::vector<Ref<SceneObject>> _rigs;
    Ref<SceneObject> _targetPoint;
    PositionLimiter _positionLimiter;
    float ErrorRate = 0.5f;       ///< How near its place, across the face, a part must come to lock there.
    Ref<Image> _spriteRenderer;   ///< Its halo, which grows under the finger and turns green when it locks.
    Ref<SceneObject> _placeMark;  ///< The outline of its place, gone once it is there.
    float _pickedScale = 1.5f;
    float _pickSeconds = 0.15f;
    float _lockSeconds = 0.15f;
};

/// A part of the face, such as the eyes or the mouth, that a finger drags: it stays in its box, and once it comes
/// near enough its place it moves onto it and locks there for good.
class FaceGroupController final : public ComponentWith<FaceGroupSetup> {
public:
    using ComponentWith::ComponentWith;
    using FaceGroupSetup::ErrorRate;

    /// With true, when the part has come to its place.
    Event<bool> OnRigPointed;

    bool OnPoint() const { return _onPoint; }
    const PositionLimiter& Limits() const { return _positionLimiter; }
    SceneObject& TargetPoint() const { return *_targetPoint; }
    /// Takes the finger's tools away: it can be picked and dragged no more.
    void Dispose();

    /// Apart across the face, whatever the depths.
    static float FlatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2{a} - Vec2{b}); }
    static float EaseInCubic(float x) { return x * x * x; }

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    void SetGroup();
    void OnSelected();
    void OnDeselected();
    void HandlePositionProximity();

    Ref<FingerSelectable> _selectable;
    Ref<DragTranslate> _dragTranslate;
    bool _onPoint = false;
    bool _disposed = false;
};

struct FaceMotionSetup {
    Ref<SceneObject> _group;
    std::vector<Ref<SceneObject>> _eyes;
};

/// Lets the eyes look about now and then, each glance after a second's rest.
class FaceMotionBehaviour final : public ComponentWith<FaceMotionSetup> {
public:
    using ComponentWith::ComponentWith;

    void RandomEyeMotion();

private:
    void OnCreate() override;
};

}  // namespace PhotoBooth
