#pragma once

#include <optional>

#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"

namespace Engine::Detail {

/// One running tween.
struct TweenState : Tracked {
    bool IsActive() const { return !ended && owner; }
    void Advance(float seconds);
    void Cancel(bool callOnComplete);

    Ref<SceneObject> owner;
    Vec4 from;
    Vec4 to;
    std::function<Vec4()> read;  ///< Gives `from` at the start, if set.
    std::function<void(Vec4)> write;
    bool isAngle = false;

    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    Ease ease = Ease::Linear;
    std::optional<Curve> curve;
    int passesLeft = 1;
    bool pingPong = false;
    bool realTime = false;

    bool started = false;
    bool backwards = false;
    bool paused = false;
    bool held = false;
    bool ended = false;

    Action onStart;
    Action onRepeat;
    std::function<void(float)> onUpdate;
    std::vector<Action> onComplete;
    std::vector<Ref<TweenState>> followers;

private:
    void Begin();
    void Show();
    void Complete();
};

}  // namespace Engine::Detail
