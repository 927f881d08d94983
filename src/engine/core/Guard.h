#pragma once

#include "engine/core/Ref.h"

namespace Engine {

/// Logs the exception being handled as a fault of `owner`.
void ReportFault(const Ref<const Tracked>& owner);

/// Runs game code so that an exception costs one error line and not the frame. False when it threw.
template <class Call>
bool Guarded(const Ref<const Tracked>& owner, Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        ReportFault(owner);
        return false;
    }
}

}  // namespace Engine
