#pragma once

#include <optional>

#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"

namespace Engine::Detail {

/// What a tween moves: a property of its owner, or whatever `read` and `write` reach.
enum class TweenProperty : std::uint8_t {
    Custom,
    Number,
    Position,
    LocalPosition,
    Euler,
    LocalEuler,
    Scale,
    Opacity,
    Turn,
    TurnLocal
};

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
    std::function<void(float)> writeNumber;  ///< For `Number`, which moves one number.
    TweenProperty property = TweenProperty::Custom;
    int axis = -1;  ///< Of a position or of the Euler angles; all three when -1.
    Vec3 kept;      ///< The angles that a turn about one axis keeps, or the axis of a turn.
    float turned = 0;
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
    Vec4 Read();
    void Write(Vec4 value);
    void Begin();
    void Show();
    void Complete();
};

}  // namespace Engine::Detail
