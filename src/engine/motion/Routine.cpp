/*
 * Runs coroutines that pause on waits or on other routines, each as a task tied to an owner.
 * `Start` runs a task up to its first wait, and `Run` then takes it on whenever its innermost wait
 * is over. Stopping only marks a task; `Run` removes it after its loop, so a routine may stop
 * itself while its frame is still in use.
 */
#include "engine/motion/Routine.h"

#include "engine/core/Guard.h"
#include "engine/core/Static.h"

namespace Engine {
namespace {

/// So that a wait of a whole number of frames is not made one longer by rounding.
constexpr double TimeSlack = 1e-4;

}  // namespace

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool Routine::await_ready() {
    // The inner routine starts at once; if it finishes without waiting, the outer one goes on with
    // no suspension.
    _handle.resume();
    return _handle.done();
}

void Routine::await_resume() const {
    if (_handle.promise().fault) std::rethrow_exception(_handle.promise().fault);
}

bool Routine::Advance(bool physicsStep, const bool& stopped) {
    auto& promise = _handle.promise();
    // `stopped` is a reference, so a stop made while the inner routine ran is seen by the test
    // below.
    if (promise.inner && !promise.inner->Advance(physicsStep, stopped)) return false;
    if (stopped || (promise.wait && !promise.wait->IsOver(physicsStep))) return false;
    // Both are cleared before the resume: a finished inner routine must not be resumed again, and
    // the body may leave a new wait.
    promise.inner = nullptr;
    promise.wait = nullptr;
    _handle.resume();
    return _handle.done();
}

Wait::Wait(Kind kind, double amount) : _kind(kind) {
    if (kind == Kind::GameTime) _end = Time::Now() + amount - TimeSlack;
    if (kind == Kind::RealTime) _end = Time::RealNow() + amount - TimeSlack;
    // At least one frame passes: in frame 10, an amount of 0 waits for frame 11, and 3 for frame
    // 13.
    if (kind == Kind::Frames) _firstFrame = Time::FrameCount() + std::max<std::int64_t>(std::int64_t(amount), 1);
}

bool Wait::IsOver(bool physicsStep) const {
    // A physics wait can end only in a physics run, and the other kinds only outside one.
    if (physicsStep != (_kind == Kind::PhysicsStep) || Time::FrameCount() < _firstFrame) return false;
    switch (_kind) {
        case Kind::GameTime: return Time::Now() >= _end;
        case Kind::RealTime: return Time::RealNow() >= _end;
        case Kind::Condition: return _condition();
        default: return true;
    }
}

struct Task::State : Tracked {
    State(const Tracked& owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

    bool IsRunning() const { return !ended && owner; }

    Ref<const Tracked> owner;
    Routine routine;
    bool ended = false;
};

bool Task::IsRunning() const { return _state && _state->IsRunning(); }

void Task::Stop() {
    if (_state) _state->ended = true;
}

RoutineRunner::RoutineRunner() = default;
RoutineRunner::~RoutineRunner() = default;

Task RoutineRunner::Start(const Tracked& owner, Routine routine) {
    // Each state is allocated on its own, so its address holds when a running routine starts
    // another and the vector grows.
    Task::State& state = *_tasks.emplace_back(std::make_unique<Task::State>(owner, std::move(routine)));
    Task task;
    task._state = state;
    Advance(state, false);
    return task;
}

void RoutineRunner::StopAll(const Tracked& owner) {
    for (const auto& task : _tasks) {
        if (task->owner.Get() == &owner) task->ended = true;
    }
}

void RoutineRunner::Run(bool physicsStep, bool paused) {
    // The count is fixed first, as tasks started during the loop have already been advanced by
    // `Start`.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        Task::State& task = *_tasks[i];
        if (task.IsRunning() && (!paused || task.owner->RunsWhilePaused())) Advance(task, physicsStep);
    }
    std::erase_if(_tasks, [](const auto& task) { return !task->IsRunning(); });
}

void RoutineRunner::Advance(Task::State& task, bool physicsStep) {
    const bool sound = Guarded(task.owner, [&] {
        if (!task.routine.Advance(physicsStep, task.ended)) return;
        // The task is marked before `await_resume`, which rethrows a fault that the routine ended
        // with, here inside the guard.
        task.ended = true;
        task.routine.await_resume();
    });
    if (!sound) task.ended = true;
}

RoutineRunner& Routines() {
    static Static<RoutineRunner> runner;
    return *runner;
}

}  // namespace Engine
