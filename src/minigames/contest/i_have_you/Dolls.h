#pragma once

#include "minigames/common/Game.h"
#include "minigames/contest/i_have_you/Tuning.h"

namespace IHaveYou {

struct MiniDollSetup {
    float _followSmoothMultiplier = Tuning::MiniDollFollowRate;  ///< Per second.
};

/// The little doll that the holder carries over its head.
class MiniDoll final : public ComponentWith<MiniDollSetup> {
public:
    using ComponentWith::ComponentWith;

    void SetTarget(SceneObject& targetTransform);
    void Drop();

    Event<> OnUpdate;

private:
    void OnFrame() override { OnUpdate(); }
    void Follow_Update();

    Ref<SceneObject> _target;
};

struct DollSetup {
    Ref<SceneObject> _head;
    Ref<SceneObject> _rays;
    /// The game's own object, whose tweens the end of the game cancels: rays fired by the deciding elimination stay.
    Ref<SceneObject> _game;
};

/// The big doll, who watches the holder and strikes whoever holds the little doll when the count runs out.
class Doll final : public ComponentWith<DollSetup> {
public:
    using ComponentWith::ComponentWith;

    static constexpr float RaySeconds = Tuning::RaySeconds;

    void LookAt_Start(SceneObject& lookTarget);
    void LookAt_Stop() { OnUpdate.Remove(this, &Doll::LookAt_Update); }
    void RayFire();

    SceneObject* LookTarget() const { return _lookTarget.Get(); }
    Event<> OnUpdate;

private:
    void OnFrame() override { OnUpdate(); }
    void LookAt_Update();

    Ref<SceneObject> _lookTarget;
    bool _isRayOn = false;
};

}  // namespace IHaveYou
