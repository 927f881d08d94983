/*
 * Runs the animators, turning named states, triggers and clips into a pose on a rig. The
 * constructor joins a shared roster, which RunFrame walks. Advance enters the start state if none
 * plays, follows waiting triggers, moves the time on, shows the pose, then applies drivers, raises
 * cues and goes on to a next state at the clip's end. Drivers and cue handlers may change the
 * state midway, so `_entries` grows with each change, and the cues and the move still to come are
 * dropped once it differs.
 */
#include "engine/motion/Animator.h"

#include <stdexcept>

#include "engine/core/Guard.h"
#include "engine/scene/Roster.h"

namespace Engine {
namespace {

Static<Roster<Animator>> animators;

}  // namespace

Animator::Animator(AnimatorSetup setup) : ComponentWith(setup) { animators->Join(*this); }

void Animator::RunFrame(bool paused) {
    animators->ForEachRunning([paused](Animator& animator) {
        if (paused && !animator.RunsWhilePaused()) return;
        const float seconds = animator.realTime ? Time::Step : Time::Delta();
        if (!Guarded(animator, [&] { animator.Advance(seconds); })) animator.SetEnabled(false);
    });
}

Animator& Animator::AddState(std::string name, Clip clip, StateOptions options) {
    const auto known = std::ranges::find(_states, name, &State::name);
    State& state = known == _states.end() ? _states.emplace_back() : *known;
    // The slot is overwritten in place, so `_current` stays valid if it points here, as it does
    // when the deque grows. The empty binding makes the next Advance bind the new clip's tracks.
    state = {std::move(name), std::move(clip), std::move(options), {}};
    _atRest = false;
    return *this;
}

Animator& Animator::StartIn(std::string name, Clip clip, StateOptions options) {
    _startState = name;
    return AddState(std::move(name), std::move(clip), std::move(options));
}

Animator& Animator::OnTrigger(const std::string& name, Clip clip, StateOptions options) {
    return AddState(name, std::move(clip), std::move(options)).Route(name, name);
}

Animator& Animator::Route(std::string trigger, std::string state, std::string from) {
    // The newest route comes first, so a game can redirect a trigger of a shared character.
    _ways.insert(_ways.begin(), {std::move(trigger), std::move(state), std::move(from)});
    return *this;
}

void Animator::SetTrigger(std::string_view trigger) {
    if (std::ranges::find(_ways, trigger, &Way::trigger) == _ways.end()) return;
    // Setting a trigger again moves it to the back: jump, hit, jump leaves hit, jump.
    ResetTrigger(trigger);
    _triggers.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) { std::erase(_triggers, trigger); }

void Animator::Play(std::string_view state, float progress) {
    Enter(GetState(state), 0);
    // Enter has put the time at one end of the clip, so this must follow it. Half of a 0.8 second
    // clip gives 0.4.
    _time = progress * _current->clip.Read().duration;
}

void Animator::SetFloat(std::string_view name, float value) {
    const auto known = _floats.find(name);
    (known == _floats.end() ? _floats[std::string{name}] : known->second) = value;
}

float Animator::GetFloat(std::string_view name, float unset) const {
    const auto known = _floats.find(name);
    return known == _floats.end() ? unset : known->second;
}

float Animator::Progress() const { return _current ? Fraction(0, _current->clip.Read().duration, _time) : 0; }

void Animator::OnDisable() {
    if (Object().IsActiveInScene()) return;
    _current = nullptr;
    // A cue handler may have switched the object off; the new count stops the cues still to come.
    ++_entries;
    _triggers.clear();
}

Animator::State& Animator::GetState(std::string_view name) {
    const auto state = std::ranges::find(_states, name, &State::name);
    if (state == _states.end()) throw std::logic_error("no animation state is named " + std::string{name});
    return *state;
}

const Animator::Way* Animator::WayFor(std::string_view trigger) const {
    if (_current && _current->options.final) return nullptr;
    const auto way = std::ranges::find_if(
        _ways, [&](const Way& way) { return way.trigger == trigger && (way.from.empty() || IsIn(way.from)); });
    return way == _ways.end() ? nullptr : &*way;
}

void Animator::FollowTriggers() {
    for (std::size_t i = 0; i < _triggers.size();) {
        const Way* way = WayFor(_triggers[i]);
        if (!way) {
            ++i;
            continue;
        }
        // It is erased before Enter, whose listeners may set it again. `i` stays, as the next
        // trigger moves into its place. A trigger passed over earlier waits for the next Advance,
        // even if the state entered now has a route for it.
        _triggers.erase(_triggers.begin() + std::ptrdiff_t(i));
        State& state = GetState(way->state);
        if (&state != _current || !state.clip.Read().loops) Enter(state, state.options.fade);
    }
}

void Animator::Enter(State& state, float fade) {
    // There is nothing to fade from until a pose has been shown.
    const bool hasPose = _current && !(_atEntry && _fade == 0);
    // If the last state was entered with a fade but not yet shown, an older pose is still on
    // screen, so the fade is kept.
    _fade = hasPose ? fade : 0;
    _rig.BeginFade();
    _current = &state;
    ++_entries;
    _time = StateSpeed() < 0 ? state.clip.Read().duration : 0;
    _sinceEntry = 0;
    _atEntry = true;
    _atRest = false;
    StateEntered(state.name);
}

float Animator::StateSpeed() const {
    const StateOptions& options = _current->options;
    return _speed * options.speed * (options.speedFloat.empty() ? 1 : GetFloat(options.speedFloat, 1));
}

void Animator::Advance(float seconds) {
    if (!_current && !_startState.empty()) Enter(GetState(_startState), 0);
    FollowTriggers();
    if (!_current) return;

    State& state = *_current;
    const Clip clip = state.clip;  // A cue's handler may replace the state's own.
    const auto& content = clip.Read();
    const float step = seconds * StateSpeed();
    const float from = _time;
    // The nudge lets a sum such as 0.3999999 reach an end at 0.4, and the clamp makes it exactly
    // equal, as `reachedEnd` needs.
    const float to = std::clamp(from + step + std::copysign(1e-6f, step) * (step != 0), 0.0f, content.duration);
    if (_atRest && to == from) return;
    const bool reachedEnd = step != 0 && to == (step > 0 ? content.duration : 0);
    const bool wraps = reachedEnd && content.loops && content.duration > 0;
    // With a duration of 1, time 0.9 and step 0.25 wrap to 0.15, and time 0.1 and step -0.25 wrap
    // to 0.85.
    _time = wraps ? from + step - content.duration * std::floor((from + step) / content.duration + 1e-5f * step) : to;
    _sinceEntry += seconds;

    const float weight = _fade > 0 ? Clamp01(_sinceEntry / _fade) : 1;
    const unsigned entry = _entries;
    const bool atEntry = std::exchange(_atEntry, false);
    // A held pose need not be written again, but only once the fade is over, or it would stay half
    // mixed.
    _atRest = weight == 1 && reachedEnd && !wraps;
    if (!state.binding) state.binding = _rig.Bind(Object(), clip);
    _rig.Show(clip, *state.binding, _time, weight);
    for (const auto& driver : content.drivers) driver.apply(driver.curve.At(_time));

    if (entry == _entries) RaiseCues(from, to, atEntry);
    // The call before went up to the clip's end; this one covers the stretch after the wrap, with
    // a cue on its very edge.
    if (entry == _entries && wraps) RaiseCues(step > 0 ? 0 : content.duration, _time, true);
    if (entry == _entries && reachedEnd && !content.loops && !state.options.next.empty()) {
        State& next = GetState(state.options.next);
        Enter(next, next.options.fade);
    }
}

void Animator::RaiseCues(float from, float to, bool includeFrom) {
    const Clip clip = _current->clip;
    const auto& moments = clip.Read().moments;
    const unsigned entry = _entries;
    for (std::size_t i = 0; i < moments.size() && entry == _entries; ++i) {
        const Clip::Moment& moment = moments[to >= from ? i : moments.size() - 1 - i];
        const bool between = moment.time >= std::min(from, to) && moment.time <= std::max(from, to);
        // A cue at 0.4 is raised by the step that ends there, so the step that starts there skips
        // it.
        if (!between || (moment.time == from && !includeFrom)) continue;
        Cued(moment.cue);
        Object().ForEach<CueReceiver>(
            [&](CueReceiver& receiver) { Guarded(this, [&] { receiver.OnCue(moment.cue); }); });
    }
}

}  // namespace Engine
