/*
 * Takes one tween through its delay, start, passes and end. `Advance` uses up the delay, calls
 * `Begin` once for the start value, shows the new value through `Write`, and at the end of a pass
 * repeats or completes. Callbacks run inside `Begin` and `Show` and may cancel the tween, so
 * `ended` is tested after both.
 */
#include "engine/motion/TweenState.h"

#include "engine/core/Guard.h"

namespace Engine::Detail {
namespace {

/// So that a duration of a whole number of frames is not made one longer by rounding.
constexpr float TimeSlack = 1e-4f;

}  // namespace

void TweenState::Advance(float seconds) {
    if (delay > TimeSlack) {
        delay -= seconds;
        if (delay > TimeSlack) return;
        // Time that the delay did not need goes to the tween: 0.010 left and a step of 0.016 give
        // it 0.006 in the same frame.
        seconds = std::max(-delay, 0.0f);
    }
    if (!started) Begin();
    if (ended) return;

    elapsed += seconds;
    const bool passOver = elapsed >= duration - TimeSlack;
    // The overshoot starts the next pass, so loops don't drift: 1.02 of a duration of 1 carries
    // 0.02 over. It is capped at one duration, as a step ends at most one pass. The inner `max`
    // keeps the upper bound from falling below the lower, which `clamp` does not allow.
    const float spare = std::clamp(elapsed - duration, 0.0f, std::max(duration, 0.0f));
    if (passOver) elapsed = duration;
    Show();
    if (!passOver || ended) return;

    if (passesLeft != Tween::Forever && --passesLeft <= 0) return Complete();
    elapsed = spare;
    backwards = pingPong && !backwards;
    if (onRepeat) onRepeat();
}

Vec4 TweenState::Read() {
    SceneObject& object = *owner;
    const auto part = [this](Vec3 value) { return axis < 0 ? Vec4{value, 0} : Vec4{value[axis], 0, 0, 0}; };
    switch (property) {
        case TweenProperty::Custom: return read ? read() : from;
        case TweenProperty::Number: return from;
        case TweenProperty::Position: return part(object.Position());
        case TweenProperty::LocalPosition: return part(object.LocalPosition());
        case TweenProperty::Euler:
            // The other two angles are those of the start: read back each frame, they would flip as x passes 90.
            if (axis >= 0) kept = object.Euler();
            return part(object.Euler());
        case TweenProperty::LocalEuler: return part(object.LocalEuler());
        case TweenProperty::Scale: return part(object.LocalScale());
        case TweenProperty::Opacity: return {object.Opacity(), 0, 0, 0};
        case TweenProperty::Turn:
        case TweenProperty::TurnLocal: return from;
    }
    return from;
}

void TweenState::Write(Vec4 value) {
    if (property == TweenProperty::Custom) {
        if (write) write(value);
        return;
    }
    SceneObject& object = *owner;
    // With an axis set, replaces that one component of the object's present value.
    const auto with = [&](Vec3 now) {
        if (axis < 0) return Vec3{value};
        now[axis] = value.x;
        return now;
    };
    switch (property) {
        case TweenProperty::Custom: break;
        case TweenProperty::Number:
            if (writeNumber) writeNumber(value.x);
            break;
        case TweenProperty::Position: object.SetPosition(with(object.Position())); break;
        case TweenProperty::LocalPosition: object.SetLocalPosition(with(object.LocalPosition())); break;
        case TweenProperty::Euler:
            if (axis >= 0) kept[axis] = value.x;
            object.SetEuler(axis < 0 ? Vec3{value} : kept);
            break;
        case TweenProperty::LocalEuler: object.SetLocalEuler(Vec3{value}); break;
        case TweenProperty::Scale: object.SetLocalScale(Vec3{value}); break;
        case TweenProperty::Opacity: object.SetOpacity(value.x); break;
        case TweenProperty::Turn:
            // `exchange` stores the new angle and gives the old one, so going from 30 to 45 turns
            // by 15. The turn multiplies on the left for a world axis and on the right, below, for
            // the object's own.
            object.SetRotation(TurnAbout(kept, value.x - std::exchange(turned, value.x)) * object.Rotation());
            break;
        case TweenProperty::TurnLocal:
            object.SetLocalRotation(object.LocalRotation() * TurnAbout(kept, value.x - std::exchange(turned, value.x)));
            break;
    }
}

void TweenState::Begin() {
    started = true;
    if (onStart) onStart();
    // Read after `onStart`, which may therefore still put the object in its starting place.
    from = Read();
    // Moves the target to the near side of the start: from 350 to 10 becomes from 350 to 370, a
    // turn of 20 and not of 340 back.
    for (int axis = 0; isAngle && axis < 3; ++axis) to[axis] = from[axis] + TurnBetween(from[axis], to[axis]);
}

void TweenState::Show() {
    float t = duration > 0 ? elapsed / duration : 1;
    if (backwards) t = 1 - t;
    const float progress = curve ? curve->At(t) : Eased(ease, t);
    // At the end `to` itself is written, free of rounding.
    const Vec4 value = progress == 1 ? to : from + (to - from) * progress;
    Write(value);
    if (onUpdate) onUpdate(value.x);
}

void TweenState::Complete() {
    // Set before the calls run, so that they find the tween ended and its followers already
    // released.
    ended = true;
    for (const auto& follower : followers) {
        if (follower) follower->held = false;
    }
    for (const Action& action : onComplete) Guarded(owner, action);
}

void TweenState::Cancel(bool callOnComplete) {
    if (!IsActive()) return;
    // Must come before the followers are cancelled: it ends the recursion when tweens follow one
    // another in a ring.
    ended = true;
    for (const auto& follower : followers) {
        if (follower) follower->Cancel(false);
    }
    if (callOnComplete) Complete();
}

}  // namespace Engine::Detail
