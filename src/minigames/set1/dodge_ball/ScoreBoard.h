#pragma once

#include "minigames/common/HeartRow.h"

namespace DodgeBall {

struct ScoreBoardSetup {
    Ref<HeartRow> _hearts;
    Ref<Label> _leftBallCount;
};

/// The player's hearts and the count of balls the thrower has left.
class DodgeBallScoreBoardManager final : public ComponentWith<ScoreBoardSetup> {
public:
    using ComponentWith::ComponentWith;

    void NextHeartGone() { _hearts->Lose(); }
    void UpdateLeftBallCount(int count) { _leftBallCount->text = std::to_string(count); }
    int HeartsLeft() const { return _hearts->Left(); }
};

}  // namespace DodgeBall
