#pragma once

#include "minigames/common/TimeLimit.h"

namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts {

struct TimerSetup {
    Ref<TimeLimit> _textMesh;  ///< What the countdown shows.
};

/// The one countdown of both stages, which runs only while presses are expected.
class TimerBehaviour final : public ComponentWith<TimerSetup> {
public:
    using ComponentWith::ComponentWith;

    void StartTimer();
    void StopTimer() { _textMesh->Stop(); }
    void PauseTimer() { _textMesh->Pause(); }
    void ResumeTimer() { _textMesh->Resume(); }

    bool IsCounting() const { return _textMesh->IsCounting(); }
    float SecondsLeft() const { return _textMesh->SecondsLeft(); }
    Event<>& RanOut() const { return _textMesh->RanOut; }
};

}  // namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts
