#pragma once

#include "minigames/common/TimeLimit.h"

namespace Ddakji {

class ThrowBar;

struct DdakjiTimerSetup {
    Ref<TimeLimit> _limit;  ///< Shows "00:ss" on `_textMesh`, and warns as it runs out.
    Ref<Label> _textMesh;
    Color _lateColor;  ///< Of the label once the time is out.
};

/// The throw's count: ten seconds, shown in the world; when they are out the label turns, a warning buzzes for a
/// second and the throw stage ends unwon.
class DdakjiTimer final : public ComponentWith<DdakjiTimerSetup> {
public:
    using ComponentWith::ComponentWith;

    /// Ends `level`'s stage when the time is out.
    void Initialize(ThrowBar& level);
    void StartCountdown();
    /// Stops the count and shrinks it away.
    void Dispose();

private:
    void OnWarned(float secondsLeft);
    void OnRanOut();

    Ref<ThrowBar> _level;
};

}  // namespace Ddakji
