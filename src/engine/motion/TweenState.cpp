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
        seconds = std::max(-delay, 0.0f);
    }
    if (!started) Begin();
    if (ended) return;

    elapsed += seconds;
    const bool passOver = elapsed >= duration - TimeSlack;
    const float spare = std::clamp(elapsed - duration, 0.0f, std::max(duration, 0.0f));
    if (passOver) elapsed = duration;
    Show();
    if (!passOver || ended) return;

    if (passesLeft != Tween::Forever && --passesLeft <= 0) return Complete();
    elapsed = spare;
    backwards = pingPong && !backwards;
    if (onRepeat) onRepeat();
}

void TweenState::Begin() {
    started = true;
    if (onStart) onStart();
    if (read) from = read();
    for (int axis = 0; isAngle && axis < 3; ++axis) to[axis] = from[axis] + TurnBetween(from[axis], to[axis]);
}

void TweenState::Show() {
    float t = duration > 0 ? elapsed / duration : 1;
    if (backwards) t = 1 - t;
    const float progress = curve ? curve->At(t) : Eased(ease, t);
    const Vec4 value = progress == 1 ? to : from + (to - from) * progress;
    if (write) write(value);
    if (onUpdate) onUpdate(value.x);
}

void TweenState::Complete() {
    ended = true;
    for (const auto& follower : followers) {
        if (follower) follower->held = false;
    }
    for (const Action& action : onComplete) Guarded(owner, action);
}

void TweenState::Cancel(bool callOnComplete) {
    if (!IsActive()) return;
    ended = true;
    for (const auto& follower : followers) {
        if (follower) follower->Cancel(false);
    }
    if (callOnComplete) Complete();
}

}  // namespace Engine::Detail
