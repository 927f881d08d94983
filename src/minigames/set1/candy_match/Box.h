#pragma once

#include "minigames/common/Game.h"
#include "minigames/set1/candy_match/Tuning.h"

namespace CandyMatch {

struct BoxSetup {
    Ref<SceneObject> _boxCap;        ///< Hinged so that a turn about its forward axis opens it.
    Ref<SceneObject> _outTransform;  ///< Where the box goes to be refilled.
};

/// The box that the cases tumble out of, with the candies of the present stage showing over its rim.
class CandyMatchBox final : public ComponentWith<BoxSetup> {
public:
    using ComponentWith::ComponentWith;

    void Init(SceneObject& inBox);
    void OpenBox();
    /// Closes, goes away, comes back with the next stage's candies and opens again.
    void ChangeBox(SceneObject& stageCandies);
    void CancelTween();

private:
    Tween TurnCap(float degrees, Ease ease);

    Ref<SceneObject> _currentCandies;
};

}  // namespace CandyMatch
