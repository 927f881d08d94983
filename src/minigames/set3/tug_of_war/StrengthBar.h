#pragma once

#include "minigames/common/TapMeter.h"
#include "minigames/set3/tug_of_war/Tuning.h"

namespace TugOfWar {

/// The touches of the tug: anywhere on the screen.
using TugOfWarInputManager = Touch;

/// The two arrows that bound the target band, and how the band jumps.
struct Arrows {
    Ref<SceneObject> Up;
    Ref<SceneObject> Down;
    float MaxLimit = Tuning::BandLimit;
    float MinLimit = -Tuning::BandLimit;
    float _reverse = 1;
    int _counter = 1;

    /// Moves the band up or down, alternately, by a step drawn from the tuning's, shrinking it on every fifth jump and
    /// growing it on every sixth that is not a fifth.
    void ChangePositionRandom(float gap);
};

/// The steps of a band jump that can be drawn, in bar units: whole units from the first to below the last.
float BandStep(Dice& dice);
/// The seconds between two jumps of the band.
float BandWait(Dice& dice);

struct StrengthBarSetup {
    Ref<Image> _indicatorImage;
    Arrows _arrows;
    float GapValue = 0;
};

/// The bar on the screen: taps lift its indicator, which sinks all the time, into a band that jumps about.
class StrengthBarBehaviour final : public ComponentWith<StrengthBarSetup, TapMeter> {
public:
    using ComponentWith::ComponentWith;
    using StrengthBarSetup::GapValue;

    /// The indicator's travel, in bar units either side of the middle.
    static constexpr float Travel = Tuning::Travel;

    /// The indicator is inside the band.
    bool OnIndicating() const { return _onIndicating; }
    float IndicatorY() const { return Level(); }
    void Dispose();

    Event<>& OnFirstClick = FirstPump;

private:
    void Tapped() override;
    void Starting() override;
    void Measure() override;
    Routine JumpBand();

    bool _onIndicating = false;
    Task _jumps;
};

}  // namespace TugOfWar
