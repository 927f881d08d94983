/*
 * Builds a `PaintCounter` from the setup and ticks it while `_run` is set; its end calls the
 * listeners and stops the watch.
 */
#include "minigames/common/ChangeCounterBehaviour.h"

void ChangeCounterBehaviour::Build() {
    _paintCounter = std::make_unique<PaintCounter>(PaintValue, Counter, _trend);
    _paintCounter->OnPaintEnd.Add(this, &ChangeCounterBehaviour::HandlePaintEnd);
    _run = true;
}

void ChangeCounterBehaviour::OnFirstFrame() {
    if (!_initialized) Build();
}

void ChangeCounterBehaviour::ForceInitialize() {
    if (_initialized) return;
    Build();
    _initialized = true;
}

void ChangeCounterBehaviour::OnFrame() {
    if (_run && _paintCounter) _paintCounter->Tick();
}

void ChangeCounterBehaviour::HandlePaintEnd() {
    for (const Action& listener : _onPaintEnd) listener();
    OnPaintEnd();
    // Cleared after the listeners, so a `SetRun(true)` from one of them does not last.
    _run = false;
    SetEnabled(false);
}
