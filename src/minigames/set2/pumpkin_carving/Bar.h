#pragma once

#include "minigames/common/Game.h"

namespace PumpkinCarving {

struct BarSetup {
    Ref<Button> NextButton;  ///< Hidden until the bar is full.
    Ref<Panel> _filler;
};

/// The carving's bar: it fills with the amount carved against the region's target, and the next button pops in when
/// it is full.
class UIBarManager final : public ComponentWith<BarSetup> {
public:
    using BarSetup::NextButton;
    using ComponentWith::ComponentWith;

    void Fill(float value);
    void Reset() { _filler->fill.amount = 0; }
    void ActivateNextButton();
    void NextPressed();
    void Dispose();

    float MaxAmount = 1;

private:
    void OnFirstFrame() override;
    bool Interactable() const { return NextButton->IsEnabled() && NextButton->Object().IsActiveInScene(); }
};

}  // namespace PumpkinCarving
