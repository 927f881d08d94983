/*
 * Keeps all tweens in one list and steps them once a frame. A factory takes a state, new or from
 * the spares, fills in what it moves and returns a handle; the chained calls change that state
 * through `With` for as long as it is active. `RunFrame` advances the states, then moves the ended
 * ones to the spares and closes the gaps. An ended tween thus stays in the list until the next
 * sweep, so each walk over the list tests `IsActive` first.
 */
#include "engine/motion/Tween.h"

#include "engine/core/Guard.h"
#include "engine/motion/TweenState.h"

namespace Engine {
namespace {

using State = Detail::TweenState;

// In order of creation. Each state lives behind its own pointer, so a callback that starts a tween
// may make the list grow without moving the state that is being advanced.
Static<std::vector<std::unique_ptr<State>>> tweens;
/// Ended tweens, made anew in their own memory, so that a game that starts a tween every frame allocates nothing.
Static<std::vector<std::unique_ptr<State>>> spares;

void Spare(std::unique_ptr<State> state) {
    // The lists keep their room; the rest is made as new, and every handle to the old tween reads as empty.
    auto onComplete = std::move(state->onComplete);
    auto followers = std::move(state->followers);
    // Clearing destroys the stored calls and references but keeps the room, which travels with the
    // list when it is moved.
    onComplete.clear();
    followers.clear();
    // Made anew in the same memory, so the pointer still owns a live state and each field has its
    // default again, with no list of fields to keep up to date here.
    std::destroy_at(state.get());
    std::construct_at(state.get());
    state->onComplete = std::move(onComplete);
    state->followers = std::move(followers);
    spares->push_back(std::move(state));
}

// Every kind of value travels as four components. A single number sits in x, where `Write` and
// `onUpdate` look for it.
Vec4 Wide(float value) { return {value, 0, 0, 0}; }
Vec4 Wide(Vec3 value) { return {value, 0}; }
Vec4 Wide(Color color) { return {color.r, color.g, color.b, color.a}; }

// The visitor must not start a tween: growing the list would break this loop. The visitors here
// run no callbacks, and `Cancel(false)` calls none either.
template <class Visitor>
void ForEachOn(const SceneObject& object, Visitor visitor) {
    for (const auto& tween : *tweens) {
        if (tween->IsActive() && tween->owner.Get() == &object) visitor(*tween);
    }
}

}  // namespace

// Runs `change` before it returns, so the lambdas given to it may capture by reference. The handle
// comes back even when the tween has ended, which keeps a chain of calls going.
template <class Change>
Tween Tween::With(Change change) const {
    if (IsActive()) change(*_state);
    return *this;
}

// Sets only these fields and relies on the rest being at their defaults, as they are in a new
// state and in a spare one. Nothing moves until the next `RunFrame`.
Tween Tween::Make(SceneObject& owner, Vec4 from, Vec4 to, float seconds, Reader read, Writer write) {
    std::unique_ptr<State> made;
    if (spares->empty()) {
        made = std::make_unique<State>();
    } else {
        made = std::move(spares->back());
        spares->pop_back();
    }
    State& state = *tweens->emplace_back(std::move(made));
    state.owner = owner;
    state.from = from;
    state.to = to;
    state.duration = seconds;
    state.read = std::move(read);
    state.write = std::move(write);
    Tween tween;
    tween._state = state;
    return tween;
}

// With `paused` set, only tweens whose owner runs while paused go on; `realTime` makes no
// exception to that.
void Tween::RunFrame(bool paused) {
    auto& all = *tweens;
    // One that a callback starts here makes its first step in the next frame.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        State& tween = *all[i];
        if (!tween.IsActive() || tween.paused || tween.held) continue;
        if (paused && !tween.owner->RunsWhilePaused()) continue;
        const float seconds = tween.realTime ? Time::Step : Time::Delta();
        // A step of zero skips the tween wholly, so neither its delay nor its start call runs.
        // When `Guarded` returns false the tween is cancelled without its completion calls, and
        // its followers with it.
        if (seconds > 0 && !Guarded(tween.owner, [&] { tween.Advance(seconds); })) tween.Cancel(false);
    }
    // Closes the gaps in place and keeps the order. Of five tweens where 1 and 3 have ended, 0
    // stays, 2 moves to slot 1 and 4 to slot 2, and the list shrinks to 3. The slots cut off at
    // the end hold only pointers that were moved from.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i]->IsActive())
            Spare(std::move(all[i]));
        else if (kept++ != i)
            all[kept - 1] = std::move(all[i]);
    }
    all.resize(kept);
}

// Leaves `from` empty, since the start value is read from the object when the tween begins. For a
// turn it stays as it is, so the angle runs from 0 to the given degrees.
Tween Tween::Make(SceneObject& object, Vec4 to, float seconds, Detail::TweenProperty property, int axis) {
    return Make(object, {}, to, seconds, {}, {}).With([&](State& state) {
        state.property = property;
        state.axis = axis;
    });
}

Tween Tween::Move(SceneObject& object, Vec3 to, float seconds) {
    return Make(object, Wide(to), seconds, Detail::TweenProperty::Position);
}

Tween Tween::MoveLocal(SceneObject& object, Vec3 to, float seconds) {
    return Make(object, Wide(to), seconds, Detail::TweenProperty::LocalPosition);
}

// Moves one component and takes the other two from the object at each write, so tweens along
// different axes of one object can run together.
Tween Tween::MoveAlong(SceneObject& object, int axis, bool local, float to, float seconds) {
    using enum Detail::TweenProperty;
    return Make(object, Wide(to), seconds, local ? LocalPosition : Position, axis);
}

Tween Tween::MoveX(SceneObject& object, float to, float seconds) { return MoveAlong(object, 0, false, to, seconds); }
Tween Tween::MoveY(SceneObject& object, float to, float seconds) { return MoveAlong(object, 1, false, to, seconds); }
Tween Tween::MoveZ(SceneObject& object, float to, float seconds) { return MoveAlong(object, 2, false, to, seconds); }
Tween Tween::MoveLocalX(SceneObject& object, float to, float seconds) {
    return MoveAlong(object, 0, true, to, seconds);
}
Tween Tween::MoveLocalY(SceneObject& object, float to, float seconds) {
    return MoveAlong(object, 1, true, to, seconds);
}
Tween Tween::MoveLocalZ(SceneObject& object, float to, float seconds) {
    return MoveAlong(object, 2, true, to, seconds);
}

Tween Tween::Rotate(SceneObject& object, Vec3 to, float seconds) {
    return Make(object, Wide(to), seconds, Detail::TweenProperty::Euler).With([](State& state) {
        state.isAngle = true;
    });
}

Tween Tween::RotateLocal(SceneObject& object, Vec3 to, float seconds) {
    return Make(object, Wide(to), seconds, Detail::TweenProperty::LocalEuler).With([](State& state) {
        state.isAngle = true;
    });
}

// Keeps the other two angles as they were at the start and writes all three each frame. Two of
// these at once on one object would therefore undo each other.
Tween Tween::RotateAbout(SceneObject& object, int axis, float to, float seconds) {
    return Make(object, Wide(to), seconds, Detail::TweenProperty::Euler, axis).With([](State& state) {
        state.isAngle = true;
    });
}

Tween Tween::RotateX(SceneObject& object, float to, float seconds) { return RotateAbout(object, 0, to, seconds); }
Tween Tween::RotateY(SceneObject& object, float to, float seconds) { return RotateAbout(object, 1, to, seconds); }
Tween Tween::RotateZ(SceneObject& object, float to, float seconds) { return RotateAbout(object, 2, to, seconds); }

// The tweened value is the angle turned so far, and the axis goes in `kept`. Only the change since
// the last frame is applied, so more than 360 degrees works and other rotation of the object is
// kept.
Tween Tween::Turn(SceneObject& object, Vec3 axis, float degrees, float seconds) {
    return Make(object, Wide(degrees), seconds, Detail::TweenProperty::Turn).With([&](State& state) {
        state.kept = axis;
    });
}

Tween Tween::TurnLocal(SceneObject& object, Vec3 axis, float degrees, float seconds) {
    return Make(object, Wide(degrees), seconds, Detail::TweenProperty::TurnLocal).With([&](State& state) {
        state.kept = axis;
    });
}

Tween Tween::Scale(SceneObject& object, Factors to, float seconds) {
    return Make(object, Wide(to), seconds, Detail::TweenProperty::Scale);
}

Tween Tween::Fade(SceneObject& object, float opacity, float seconds) {
    return Make(object, Wide(opacity), seconds, Detail::TweenProperty::Opacity);
}

// `apply` is stored as it is instead of inside a second function, and may be empty.
Tween Tween::Value(SceneObject& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Make(owner, Wide(from), Wide(to), seconds, {}, {}).With([&](State& state) {
        state.property = Detail::TweenProperty::Number;
        state.writeNumber = std::move(apply);
    });
}

// Here and in the two overloads below `apply` must hold a function: the wrapper calls it without a
// test, and an empty `std::function` throws.
Tween Tween::Value(SceneObject& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> apply) {
    return Make(owner, {from, 0, 0}, {to, 0, 0}, seconds, {}, [apply](Vec4 value) { apply(Vec2{value}); });
}

Tween Tween::Value(SceneObject& owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply) {
    return Make(owner, Wide(from), Wide(to), seconds, {}, [apply](Vec4 value) { apply(Vec3{value}); });
}

Tween Tween::Value(SceneObject& owner, Color from, Color to, float seconds, std::function<void(Color)> apply) {
    return Make(owner, Wide(from), Wide(to), seconds, {}, [apply](Vec4 v) { apply({v.r, v.g, v.b, v.a}); });
}

// A number that goes from 0 to 1 and writes nowhere; only its completion counts. The call can thus
// be paused, cancelled or chained like any tween, and it is dropped when the owner goes. With 0
// seconds it still waits for a `RunFrame`.
Tween Tween::After(SceneObject& owner, float seconds, Action action) {
    return Value(owner, 0.0f, 1.0f, seconds).OnComplete(std::move(action));
}

void Tween::CancelAll(const SceneObject& object) {
    ForEachOn(object, [](State& state) { state.Cancel(false); });
}

void Tween::CancelAllWithin(const SceneObject& root) {
    for (const auto& tween : *tweens) {
        if (tween->IsActive() && tween->owner->IsWithin(root)) tween->Cancel(false);
    }
}

void Tween::PauseAll(const SceneObject& object) {
    ForEachOn(object, [](State& state) { state.paused = true; });
}

void Tween::ResumeAll(const SceneObject& object) {
    ForEachOn(object, [](State& state) { state.paused = false; });
}

bool Tween::AnyOn(const SceneObject& object) {
    bool any = false;
    ForEachOn(object, [&](State&) { any = true; });
    return any;
}

// Makes room in the list of pointers only; the states are still made one at a time. `count` must
// not be negative, as it would turn into a huge size.
void Tween::Reserve(int count) { tweens->reserve(std::size_t(count)); }

Tween Tween::Ease(Engine::Ease ease) {
    return With([&](State& state) { state.ease = ease; });
}

Tween Tween::Ease(Curve curve) {
    return With([&](State& state) { state.curve = std::move(curve); });
}

Tween Tween::Delay(float seconds) {
    return With([&](State& state) { state.delay = seconds; });
}

// The count includes the pass that is running, so 1 is the default, and 0 also plays once.
Tween Tween::Loop(int count) {
    return With([&](State& state) { state.passesLeft = count; });
}

// There and back are two passes: `PingPong(3)` plays 6 and ends at the start. `Forever` must pass
// through as it is, since twice -1 would be taken for a count that has run out.
Tween Tween::PingPong(int count) {
    return Loop(count == Forever ? Forever : 2 * count).With([](State& state) { state.pingPong = true; });
}

Tween Tween::RealTime(bool real) {
    return With([&](State& state) { state.realTime = real; });
}

// Returns `next`, so in `a.Then(b).Then(c)` it is b that c waits for. If this tween has already
// ended, nothing would release `next` later, so it is not held. `held` is a flag and not a count:
// the first tween to complete releases it.
Tween Tween::Then(Tween next) {
    if (!IsActive()) return next;
    _state->followers.push_back(next._state);
    return next.With([](State& state) { state.held = true; });
}

// One call is kept here, as with `OnUpdate` and `OnRepeat`: a second replaces the first. Only
// `OnComplete` gathers them.
Tween Tween::OnStart(Action action) {
    return With([&](State& state) { state.onStart = std::move(action); });
}

Tween Tween::OnUpdate(std::function<void(float)> action) {
    return With([&](State& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) {
    return action ? With([&](State& state) { state.onComplete.push_back(std::move(action)); }) : *this;
}

Tween Tween::OnRepeat(Action action) {
    return With([&](State& state) { state.onRepeat = std::move(action); });
}

bool Tween::IsActive() const { return _state && _state->IsActive(); }

void Tween::Cancel(bool callOnComplete) {
    With([&](State& state) { state.Cancel(callOnComplete); });
}

// Apart from `held`: resuming a tween that waits for another does not start it early.
void Tween::Pause() {
    With([](State& state) { state.paused = true; });
}

void Tween::Resume() {
    With([](State& state) { state.paused = false; });
}

// One second into a tween of four, a new duration of two sets `elapsed` to 0.5, still a quarter of
// the way. A duration of 0 has no fraction to keep and starts from 0.
void Tween::SetDuration(float seconds) {
    With([&](State& state) {
        state.elapsed = state.duration > 0 ? state.elapsed / state.duration * seconds : 0;
        state.duration = seconds;
    });
}

void Tween::SetFromAndTo(Vec3 from, Vec3 to) {
    With([&](State& state) {
        state.from = Wide(from);
        state.to = Wide(to);
        state.read = {};
    });
}

// Captures a copy of the handle, so the wait does not depend on this one staying alive. For an
// empty or ended handle it is over at once.
Wait Tween::Done() const {
    return Until([tween = *this] { return !tween.IsActive(); });
}

}  // namespace Engine
