#pragma once

#include "engine/Engine.h"

enum class FirebaseInitializeStatus { None, Initializing, Initialized, InitializeError };

/// The app-services SDK's start-up check, which analytics and remote configuration wait for. It runs once.
class FirebaseManager {
public:
    static void Initialize();
    static FirebaseInitializeStatus InitializeStatus() { return _state->status; }
    /// Plain; a handler added after the end is not called for it.
    static inline StaticEvent<FirebaseInitializeStatus> OnInitializeFinish;

private:
    struct State {
        FirebaseInitializeStatus status = FirebaseInitializeStatus::None;
    };
    static inline Static<State> _state;
};
