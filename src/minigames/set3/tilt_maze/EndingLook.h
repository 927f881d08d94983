#pragma once

#include "minigames/common/TimeLimit.h"
#include "minigames/set3/tilt_maze/Rules.h"

namespace TiltMaze {

struct EndingLookSetup {
    Ref<TimeLimit> _timer;
    Ref<TiltMaze_Gameplay> _gameplay;
};

/// The moment each end shows: confetti bursts from the goal that took the marble, and a marble that the clock
/// has beaten pops in a puff where it stands.
class EndingLook final : public ComponentWith<EndingLookSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnFirstFrame() override;
    void Won(bool won);
    void TimeUp();
};

}  // namespace TiltMaze
