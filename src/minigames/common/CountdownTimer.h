#pragma once

#include "minigames/common/Game.h"

/// The count's pop at each new number.
NAMED_ENUM(CountdownKey, Still, Count)

struct CountdownTimerSetup {
    Ref<SceneObject> _parentModel;  ///< The whole display; hidden until activated.
    Ref<Label> _countText;
    Ref<Panel> _fillImage;    ///< Its fill amount runs from 0 to 1.
    Ref<Animator> _animator;  ///< Pulses on "Count".
};

/// A whole-second count with a radial fill.
class CountdownTimer final : public ComponentWith<CountdownTimerSetup> {
public:
    using ComponentWith::ComponentWith;

    static constexpr float FillSeconds = 0.3f;

    /// A full fill, no number, and the display shown.
    void Activate();
    /// Shows `current`, or `total - current` when reversed, and glides the fill to its share of `total`.
    void SetTimer(int current, int total, bool reverse);
    /// Stops the fill and hides the display, which keeps its last number for the next activation to reset.
    void DeActivate();

    int Shown() const { return _shown; }

private:
    int _shown = 0;
};

/// The display as the games show it: a cream dial with a sun-coloured sweep and a big number, at `place`.
CountdownTimer& AddCountdownTimer(SceneObject& parent, const Place& place);
