#pragma once

#include "minigames/common/Game.h"

struct ReadySetGoSetup {
    Ref<Label> _word;
    /// How long each word stands, in seconds.
    float _beat = 0.6f;
};

/// "Ready", "Set", "Go!" in the middle of the screen, each popping in, and `Go` at its end, when play begins.
class ReadySetGo final : public ComponentWith<ReadySetGoSetup> {
public:
    using ComponentWith::ComponentWith;

    /// Shows the count from the start; a count under way starts over.
    void Play();
    bool IsPlaying() const { return _count.IsRunning(); }
    /// How long a whole count takes.
    float Seconds() const { return 3 * _beat; }

    Event<> Go;

private:
    Routine Count();

    Task _count;
};

/// The sign, hidden until it plays, over the middle of the canvas.
ReadySetGo& AddReadySetGo(Canvas& canvas, float beat = 0.6f);
