/*
 * Keeps the reset calls of the Static variables made so far and runs them last to first.
 */
#include "engine/core/Static.h"

#include <vector>

namespace Engine::Detail {
namespace {

constinit std::vector<std::pair<void*, void (*)(void*)>> live;

}  // namespace

void AtLaunchEnd(void* variable, void (*reset)(void*)) { live.emplace_back(variable, reset); }

void ResetStatics() {
    while (!live.empty()) {
        const auto [variable, reset] = live.back();
        // Taken off before the reset runs, which may itself make a Static and grow the list.
        live.pop_back();
        reset(variable);
    }
}

}  // namespace Engine::Detail
