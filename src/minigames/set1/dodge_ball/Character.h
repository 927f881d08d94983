#pragma once

#include "minigames/common/Touch.h"

namespace DodgeBall {

/// The glove that shows how to lean: it comes in whenever no finger is down.
NAMED_ENUM(TutorialKey, Hidden, Enter, Exit)

struct CharacterSetup {
    Ref<SceneObject> _transform;  ///< What leans: the peg, about its feet.
    Ref<Body> _leanBody;          ///< The part of it that is pushed back when it goes limp.
    Ref<Animator> _pegAnimator;
    float _xRotLimiter = 0;
    float _zRotLimiter = 0;
    float _dodgeSpeed = 0;
    float _camXRotLimit = 0;
    float _cameraSway = 0;
    float _fallForce = 0;
};

/// The player's peg, which a drag leans away: each pixel of the finger's travel pushes the lean's quaternion toward
/// its limit, and the peg and the camera follow at their pace. Two hits make it go limp.
class DodgeBallCharacterController final : public ComponentWith<CharacterSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(Touch& input, SceneObject& camera, Animator& tutorial);
    void Drag(const PointerEvent& event);
    void Select(const PointerEvent&);
    void Release(const PointerEvent&);
    void ActivateRagDoll();
    void Dispose();

    bool IsEnable = false;

private:
    Ref<Touch> _inputManager;
    std::vector<Ref<Body>> _rigidbodies;
    Ref<SceneObject> _camTransform;
    Ref<Animator> _tutorial;
    bool _tutorialHandOpen = true;
};

}  // namespace DodgeBall
