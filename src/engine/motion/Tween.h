#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/motion/Curve.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Routine.h"

namespace Engine {

class SceneObject;

namespace Detail {
struct TweenState;
enum class TweenProperty : std::uint8_t;
}  // namespace Detail

/// A handle to a value that moves over time. The tween ends with its object, but goes on while that is switched off.
/// It takes its start value when its delay is over. Every call on a handle whose tween has ended does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    static Tween Move(SceneObject& object, Vec3 to, float seconds);
    static Tween MoveX(SceneObject& object, float to, float seconds);
    static Tween MoveY(SceneObject& object, float to, float seconds);
    static Tween MoveZ(SceneObject& object, float to, float seconds);
    static Tween MoveLocal(SceneObject& object, Vec3 to, float seconds);
    static Tween MoveLocalX(SceneObject& object, float to, float seconds);
    static Tween MoveLocalY(SceneObject& object, float to, float seconds);
    static Tween MoveLocalZ(SceneObject& object, float to, float seconds);

    /// To Euler angles, each by its shortest way.
    static Tween Rotate(SceneObject& object, Vec3 to, float seconds);
    static Tween RotateX(SceneObject& object, float to, float seconds);
    static Tween RotateY(SceneObject& object, float to, float seconds);
    static Tween RotateZ(SceneObject& object, float to, float seconds);
    static Tween RotateLocal(SceneObject& object, Vec3 to, float seconds);
    /// By any number of degrees about a world axis, or about one of the object's own.
    static Tween Turn(SceneObject& object, Vec3 axis, float degrees, float seconds);
    static Tween TurnLocal(SceneObject& object, Vec3 axis, float degrees, float seconds);

    static Tween Scale(SceneObject& object, Factors to, float seconds);
    static Tween Fade(SceneObject& object, float opacity, float seconds);

    /// Any value: a number, a rectangle's size, a colour.
    static Tween Value(SceneObject& owner, float from, float to, float seconds, std::function<void(float)> apply = {});
    static Tween Value(SceneObject& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> apply);
    static Tween Value(SceneObject& owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply);
    static Tween Value(SceneObject& owner, Color from, Color to, float seconds, std::function<void(Color)> apply);
    /// A delayed call.
    static Tween After(SceneObject& owner, float seconds, Action action);

    static void CancelAll(const SceneObject& object);
    /// Those of `root` and of everything below it.
    static void CancelAllWithin(const SceneObject& root);
    static void PauseAll(const SceneObject& object);
    static void ResumeAll(const SceneObject& object);
    static bool AnyOn(const SceneObject& object);
    /// Makes room for that many tweens at once. More may run.
    static void Reserve(int count);

    Tween Ease(Engine::Ease ease);
    /// A curve from time 0 to 1 whose value is the progress.
    Tween Ease(Curve curve);
    Tween Delay(float seconds);
    /// Plays `count` times in all.
    Tween Loop(int count = Forever);
    /// Goes there and back `count` times.
    Tween PingPong(int count = Forever);
    /// Ignores the time scale.
    Tween RealTime(bool real = true);
    /// Holds `next` until this one completes, and returns it. Cancelling a tween cancels those that wait for it.
    Tween Then(Tween next);

    Tween OnStart(Action action);
    /// After each change, with the tweened number (the first component of a vector).
    Tween OnUpdate(std::function<void(float)> action);
    /// Runs after the completion calls given before it.
    Tween OnComplete(Action action);
    /// At the end of each pass that another follows.
    Tween OnRepeat(Action action);

    bool IsActive() const;
    void Cancel(bool callOnComplete = false);
    void Pause();
    void Resume();
    /// Keeps the fraction of the way that it has come.
    void SetDuration(float seconds);
    void SetFromAndTo(Vec3 from, Vec3 to);
    /// For a routine to wait until it has completed or was cancelled.
    Wait Done() const;

private:
    friend class Application;
    using Reader = std::function<Vec4()>;
    using Writer = std::function<void(Vec4)>;

    static Tween Make(SceneObject& owner, Vec4 from, Vec4 to, float seconds, Reader read, Writer write);
    /// One of the object's own properties, read and written with no function of its own.
    static Tween Make(SceneObject& object, Vec4 to, float seconds, Detail::TweenProperty property, int axis = -1);
    static Tween MoveAlong(SceneObject& object, int axis, bool local, float to, float seconds);
    static Tween RotateAbout(SceneObject& object, int axis, float to, float seconds);
    static void RunFrame(bool paused);

    template <class Change>
    Tween With(Change change) const;

    Ref<Detail::TweenState> _state;
};

}  // namespace Engine
