#pragma once

#include "minigames/set3/teeth_break/Teeth.h"

namespace TeethBreak {

struct JollopSetup {
    Ref<Animator> _animator;
};

/// The big toy head that wanders about the booth: it says when its last tooth is out.
class Jollop final : public ComponentWith<JollopSetup> {
public:
    using ComponentWith::ComponentWith;

    /// True when every tooth is out.
    Event<bool> Finished;

    /// Counts the teeth that are in place now, and sets off.
    void Initialize();
    void Dispose() { _moveTween.Cancel(); }

    int TeethLeft() const { return int(_teeths.size()) - _brokenCount; }

private:
    void Move();
    void TeethOnBroken(Teeth& tooth);

    std::vector<Ref<Teeth>> _teeths;
    int _brokenCount = 0;
    Tween _moveTween;
    float _maxDistance = 0;
};

}  // namespace TeethBreak
