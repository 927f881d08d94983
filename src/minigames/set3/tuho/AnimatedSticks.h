#pragma once

#include "minigames/common/Game.h"

namespace Tuho {

struct AnimatedSticksSetup {
    /// One decorative throw each, which plays when its object is shown.
    std::vector<Ref<SceneObject>> _leftArrows;
    std::vector<Ref<SceneObject>> _rightArrows;
};

/// The figures at the sides of the courtyard, who toss sticks of their own while the game runs.
class AnimatedSticksController final : public ComponentWith<AnimatedSticksSetup> {
public:
    using ComponentWith::ComponentWith;

    void ThrowStick_Start();
    void ThrowStick_Stop();

    /// With the throw's object, as a figure lets it go.
    Event<SceneObject&> Threw;

private:
    void ThrowStickLeft();
    void ThrowStickRight();
    void Show(SceneObject& arrow);

    Task _left;
    Task _right;
    int _leftCount = 0;
    int _rightCount = 0;
};

}  // namespace Tuho
