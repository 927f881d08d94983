/*
 * Runs the SDK's dependency check and records its outcome; the status leaves None before the check
 * starts, so a second call returns at once, even after a failure.
 */
#include "services/analytics/FirebaseManager.h"

#include "platform/Sdks.h"

void FirebaseManager::Initialize() {
    if (_state->status != FirebaseInitializeStatus::None) return;
    _state->status = FirebaseInitializeStatus::Initializing;
    Platform::Sdks::Current().appServices->CheckDependencies([](bool available, const std::string& result) {
        if (available) {
            _state->status = FirebaseInitializeStatus::Initialized;
        } else {
            Log::Warning("FirebaseManager -> Could not resolve all Firebase dependencies: {}", result);
            _state->status = FirebaseInitializeStatus::InitializeError;
        }
        // The status is set first, so a handler that reads InitializeStatus sees the outcome.
        OnInitializeFinish(_state->status);
    });
}
