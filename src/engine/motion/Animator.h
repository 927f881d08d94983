#pragma once

#include <deque>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/NamedEnum.h"
#include "engine/motion/Clip.h"
#include "engine/motion/Rig.h"
#include "engine/scene/Component.h"

namespace Engine {

/// How a state of an animator plays.
struct StateOptions {
    std::string next;        ///< The state to go on to when the clip ends; without one its last pose is held.
    float fade = 0.1f;       ///< Seconds of cross-fade into this state.
    float speed = 1;         ///< A state entered with a negative speed plays from its end.
    std::string speedFloat;  ///< An animator float that multiplies the speed, once it has been set.
    bool final = false;      ///< No trigger leads out of this state.
};

/// For a component that wants the cues of the animator on its own object.
class CueReceiver {
public:
    virtual void OnCue(const Cue& cue) = 0;

protected:
    ~CueReceiver() = default;
};

struct AnimatorSetup {
    bool realTime = false;  ///< Ignores the time scale.
};

/// Plays one named state at a time and changes state on triggers.
/// Disabling it holds the pose; switching its object off and on starts it afresh.
class Animator final : public ComponentWith<AnimatorSetup> {
public:
    explicit Animator(AnimatorSetup setup = {});

    /// Adds a state, or replaces the one of that name.
    Animator& AddState(std::string name, Clip clip, StateOptions options = {});
    /// Adds the state that plays before any trigger.
    Animator& StartIn(std::string name, Clip clip, StateOptions options = {});
    /// Adds a state that the trigger of the same name leads to from any other.
    Animator& OnTrigger(const std::string& name, Clip clip, StateOptions options = {});
    /// Lets `trigger` lead to `state`: from any state, or only from `from`, for which it then waits.
    Animator& Route(std::string trigger, std::string state, std::string from = {});

    /// Triggers act in the order set, when the animators next run. One for the current state restarts it,
    /// unless it loops. One that no route knows does nothing.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    /// Jumps to a state with no fade, at a fraction of its clip.
    void Play(std::string_view state, float progress = 0);

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float unset = 0) const;

    /// The same, for states, triggers and floats whose names are those of a `NAMED_ENUM`, so that a misspelt
    /// one does not compile. A value outside the list is refused as an unknown name is: a trigger or float does
    /// nothing, `Play` throws, and so does adding a state or route for it, since no name could reach it.
    template <NamedEnumeration Key>
    Animator& AddState(Key name, Clip clip, StateOptions options = {}) {
        return AddState(std::string{NameToAdd(name)}, std::move(clip), std::move(options));
    }
    template <NamedEnumeration Key>
    Animator& StartIn(Key name, Clip clip, StateOptions options = {}) {
        return StartIn(std::string{NameToAdd(name)}, std::move(clip), std::move(options));
    }
    template <NamedEnumeration Key>
    Animator& OnTrigger(Key name, Clip clip, StateOptions options = {}) {
        return OnTrigger(std::string{NameToAdd(name)}, std::move(clip), std::move(options));
    }
    template <NamedEnumeration Key>
    Animator& Route(Key trigger, Key state) {
        return Route(std::string{NameToAdd(trigger)}, std::string{NameToAdd(state)});
    }
    template <NamedEnumeration Key>
    Animator& Route(Key trigger, Key state, Key from) {
        return Route(std::string{NameToAdd(trigger)}, std::string{NameToAdd(state)}, std::string{NameToAdd(from)});
    }
    template <NamedEnumeration Key>
    void SetTrigger(Key trigger) {
        if (const std::string_view name = NameView(trigger); !name.empty()) SetTrigger(name);
    }
    template <NamedEnumeration Key>
    void ResetTrigger(Key trigger) {
        if (const std::string_view name = NameView(trigger); !name.empty()) ResetTrigger(name);
    }
    template <NamedEnumeration Key>
    void Play(Key state, float progress = 0) {
        const std::string_view name = NameView(state);
        if (name.empty()) throw std::logic_error("no animation state is named " + NameOf(state));
        Play(name, progress);
    }
    template <NamedEnumeration Key>
    void SetFloat(Key name, float value) {
        if (const std::string_view known = NameView(name); !known.empty()) SetFloat(known, value);
    }
    template <NamedEnumeration Key>
    float GetFloat(Key name, float unset = 0) const {
        const std::string_view known = NameView(name);
        return known.empty() ? unset : GetFloat(known, unset);
    }
    template <NamedEnumeration Key>
    bool IsIn(Key state) const {
        const std::string_view name = NameView(state);
        return !name.empty() && IsIn(name);
    }
    void SetSpeed(float speed) { _speed = speed; }
    float Speed() const { return _speed; }
    void SetRealTime(bool real) { realTime = real; }

    /// Empty before the first state.
    std::string_view StateName() const { return _current ? std::string_view{_current->name} : ""; }
    bool IsIn(std::string_view state) const { return StateName() == state; }
    /// The fraction of the current clip that has played.
    float Progress() const;

    Event<const Cue&> Cued;
    Event<const std::string&> StateEntered;

private:
    friend class Application;

    struct State {
        std::string name;
        Clip clip;
        StateOptions options;
        std::optional<Rig::Binding> binding;
    };
    struct Way {
        std::string trigger;
        std::string state;
        std::string from;
    };

    static void RunFrame(bool paused);
    template <NamedEnumeration Key>
    static std::string_view NameToAdd(Key key) {
        const std::string_view name = NameView(key);
        if (name.empty()) throw std::logic_error("an animator key needs a name, and has none: " + NameOf(key));
        return name;
    }

    void OnDisable() override;
    void Advance(float seconds);
    void FollowTriggers();
    const Way* WayFor(std::string_view trigger) const;
    State& GetState(std::string_view name);
    void Enter(State& state, float fade);
    float StateSpeed() const;
    void RaiseCues(float from, float to, bool includeFrom);

    std::deque<State> _states;
    std::vector<Way> _ways;
    std::vector<std::string> _triggers;
    std::map<std::string, float, std::less<>> _floats;
    std::string _startState;
    Rig _rig;

    State* _current = nullptr;
    unsigned _entries = 0;  ///< Tells whether a cue's handler has changed the state.
    float _speed = 1;
    float _time = 0;
    float _fade = 0;
    float _sinceEntry = 0;
    bool _atEntry = false;
    bool _atRest = false;
};

}  // namespace Engine
