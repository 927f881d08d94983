#include "engine/Application.h"

#include <stdexcept>

#include "engine/core/Chance.h"
#include "engine/input/Input.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"

namespace Engine {
namespace {

Application* current = nullptr;

}  // namespace

Application::Application(ApplicationSetup setup) : _setup(std::move(setup)) {
    if (current) throw std::logic_error("an Application is already running");
    Detail::ResetStatics();
    Store::Control::Open(_setup.dataFolder);
    Time::Control::Start(_setup.calendar);
    Chance() = Dice{_setup.seed};
    current = this;
}

Application::~Application() {
    Quitting();
    World::Current().EndEverything();
    Store::Control::Commit();
    Detail::ResetStatics();
    current = nullptr;
}

Application& Application::Current() {
    if (!current) throw std::logic_error("no Application is running");
    return *current;
}

void Application::RunFrame() {
    RefreshPause();
    Time::Control::BeginFrame(_paused);
    if (!_focused) return;

    // A pause that begins in this frame lets the frame finish.
    const bool paused = _paused;
    World& world = World::Current();
    FrameStarting();
    if (!paused) world.LoadRequestedScene();
    Input::Control::Deliver(paused);
    if (Time::Delta() > 0) {
        world.CallPhysicsSteps();
        Physics::Control::Step(Time::Delta());
        Routines().RunPhysicsStep();
    }
    world.CallFirstFrames(paused);
    world.CallFrames(paused);
    Routines().RunFrame(paused);
    Tween::RunFrame(paused);
    Animator::RunFrame(paused);
    world.CallAfterFrames(paused);
    world.EndDoomed();
    Store::Control::Commit();
}

void Application::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void Application::RunFor(float realSeconds) { RunFrames(int(std::lround(realSeconds / Time::Step))); }

void Application::SetFocused(bool focused) {
    _focused = focused;
    if (!focused) Input::Control::CancelFingers();
    RefreshPause();
    Store::Control::Commit();  // No frame may follow to save what the pause handlers wrote.
}

void Application::Hold(const Tracked& holder) {
    _holders.emplace_back(holder);
    Input::Control::CancelFingers();
    RefreshPause();
}

void Application::Release(const Tracked& holder) {
    std::erase(_holders, Ref<const Tracked>{holder});
    RefreshPause();
}

void Application::RefreshPause() {
    std::erase_if(_holders, [](const auto& holder) { return !holder; });
    const bool paused = !_focused || !_holders.empty();
    if (std::exchange(_paused, paused) != paused) PauseChanged(paused);
}

}  // namespace Engine
