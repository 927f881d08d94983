#pragma once

#include "minigames/common/Game.h"
#include "minigames/contest/i_have_you/Tuning.h"

namespace IHaveYou {

/// A door's moves: it stands shut, sinks to open and rises to close.
NAMED_ENUM(DoorMove, Shut, Open, Close)

struct DoorsSetup {
    Ref<Animator> _greenDoorAnimator;
    Ref<Animator> _blueDoorAnimator;
    Ref<SceneObject> _greenCollider;
    Ref<SceneObject> _blueCollider;
    std::vector<Ref<SceneObject>> _leftBulbs;
    std::vector<Ref<SceneObject>> _rightBulbs;
    float _duration = Tuning::BulbSeconds;  ///< Seconds between two bulb steps.
};

/// Two doors that take turns to open as rows of bulbs count up.
class DoorsController final : public ComponentWith<DoorsSetup> {
public:
    using ComponentWith::ComponentWith;

    static constexpr float CloseAfterSeconds = Tuning::CloseAfterSeconds;

    void FirstOpenGreen();
    void DoorsAnimation_Start();
    void DoorsAnimation_Stop() { _steps.Stop(); }
    void DoorAnimationInvoke();

    bool GreenOpen() const { return _greenOpen; }

private:
    void Swap(Animator& opening, SceneObject& openingCollider, Ref<Animator> closing, Ref<SceneObject> closingCollider);

    bool _greenOpen = false;
    int _counter = 0;
    Task _steps;
};

}  // namespace IHaveYou
