/*
 * Keeps the launch's SDKs, made by Local::MakeSdks, and a queue through which Later puts actions
 * off to the start of a frame.
 */
#include "platform/Sdks.h"

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/core/Static.h"
#include "platform/local/Local.h"

namespace Platform {
namespace {

struct LaunchSdks {
    Sdks sdks = Local::MakeSdks();
};

struct Deferred {
    std::vector<Engine::Action> actions;
    bool polled = false;
};

Engine::Static<LaunchSdks> launchSdks;
Engine::Static<Deferred> deferred;

void RunDeferred() {
    // Taken out first, so an action that calls Later fills a new list, not the one being walked.
    auto actions = std::exchange(deferred->actions, {});
    for (auto& action : actions) {
        // One failing action is logged and the rest still run.
        try {
            action();
        } catch (const std::exception& fault) {
            Engine::Log::Error("An SDK's answer failed: {}", Engine::Printable(fault.what()));
        }
    }
}

}  // namespace

Sdks& Sdks::Current() { return launchSdks->sdks; }

void Later(Engine::Action action) {
    Deferred& queue = *deferred;
    queue.actions.push_back(std::move(action));
    // Subscribes once, at the first action.
    if (!queue.polled) {
        queue.polled = true;
        Engine::App().FrameStarting.Add(&RunDeferred);
    }
}

}  // namespace Platform
