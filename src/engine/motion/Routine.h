#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace Engine {

class Wait;

/// A coroutine that waits across frames: `co_await` a `Wait` or another routine. It does nothing until started.
/// Take parameters by value, and don't make a capturing lambda one: the captures would not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        const Wait* wait = nullptr;
        Routine* inner = nullptr;
        std::exception_ptr fault;

        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { fault = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine();

    bool await_ready();
    void await_suspend(Handle outer) { outer.promise().inner = this; }
    void await_resume() const;

private:
    friend class RoutineRunner;

    explicit Routine(Handle handle) : _handle(handle) {}

    /// Goes on if what it waits for has come, and says whether it has ended.
    bool Advance(bool physicsStep, const bool& stopped);

    Handle _handle;
};

/// Something for a routine to `co_await`. Every wait but `Until` and `While` lasts at least until the next frame.
class [[nodiscard]] Wait {
public:
    enum class Kind { GameTime, RealTime, Frames, PhysicsStep, Condition };

    Wait(Kind kind, double amount);
    explicit Wait(std::function<bool()> condition) : _kind(Kind::Condition), _condition(std::move(condition)) {}

    bool await_ready() const { return _kind == Kind::Condition && _condition(); }
    void await_suspend(Routine::Handle routine) const { routine.promise().wait = this; }
    void await_resume() const {}

    bool IsOver(bool physicsStep) const;

private:
    Kind _kind;
    double _end = 0;
    std::int64_t _firstFrame = Time::FrameCount() + 1;
    std::function<bool()> _condition;
};

inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait Frames(int count) { return {Wait::Kind::Frames, double(count)}; }
inline Wait NextFrame() { return Frames(1); }
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep, 0}; }
/// Tests at once and then once a frame. Capture by reference or `this` only.
inline Wait Until(std::function<bool()> condition) { return Wait{std::move(condition)}; }
inline Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

/// A handle to a started routine or timed call.
class Task {
public:
    Task() = default;

    bool IsRunning() const;
    /// Harmless when it has ended. A routine that stops itself runs on to its next wait.
    void Stop();

private:
    friend class RoutineRunner;
    struct State;

    Ref<State> _state;
};

/// Resumes started routines, each for as long as its owner lives.
class RoutineRunner {
public:
    RoutineRunner();
    ~RoutineRunner();

    Task Start(const Tracked& owner, Routine routine);
    void StopAll(const Tracked& owner);

    void RunFrame(bool paused = false) { Run(false, paused); }
    void RunPhysicsStep() { Run(true, false); }

private:
    void Run(bool physicsStep, bool paused);
    static void Advance(Task::State& task, bool physicsStep);

    std::vector<std::unique_ptr<Task::State>> _tasks;
};

/// The runner that the frame drives. Components use `Start`; other owners start their routines here.
RoutineRunner& Routines();

}  // namespace Engine
