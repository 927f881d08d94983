#pragma once

#include "minigames/set2/egg_balance/Bar.h"
#include "minigames/set2/egg_balance/Rules.h"

namespace EggBalance {

struct EggSpoonSetup {
    Ref<EggBalanceBarController> _bar;
    Ref<EggBalanceLevelManager> _rules;
    Ref<SceneObject> _spoon;      ///< Rolls with the bar.
    Ref<SceneObject> _egg;        ///< Rolls toward the low side of the spoon, and off it at a fall.
    Ref<SceneObject> _splat;      ///< Shown where the egg lands.
    float _fall = 45;             ///< The bar's fall angle, at which the egg is at the spoon's rim.
    Ref<CameraFollower> _camera;  ///< Stands back at a fall to show it.
};

/// The spoon in the walker's hand tilts as the bar does, and the egg on it rolls toward the low side; at a fall it
/// drops off and breaks on the path.
class EggSpoon final : public ComponentWith<EggSpoonSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnFirstFrame() override { _rules->OnComplete.Add(this, &EggSpoon::Decided); }
    void OnAfterFrame() override;
    void Decided(bool won);
    Routine Drop();

    bool _dropping = false;
};

}  // namespace EggBalance
