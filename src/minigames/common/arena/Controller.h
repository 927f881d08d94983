#pragma once

#include "minigames/common/Game.h"

namespace Arena {

struct ControllerSetup {
    Ref<Camera> _gameCamera;
    Ref<Canvas> _gameCanvas;
};

/// What the manager adapter needs of an arena game's controller: it builds a level and reports the outcome once.
/// A game's controller is `ComponentWith<ItsSetup, Arena::Controller>`, added with its setup and then this one.
class Controller : public Component, protected ControllerSetup {
public:
    using Setup = ControllerSetup;

    explicit Controller(ControllerSetup setup = {}) : ControllerSetup(std::move(setup)) {}

    virtual void Init(int levelIndex) = 0;

    Camera& GameCamera() const { return *_gameCamera; }
    Canvas& GameCanvas() const { return *_gameCanvas; }

    Event<> OnFinish;
    Event<> OnFail;

protected:
    /// Raises the event after a wait in game seconds, so that the ending can be seen.
    void RaiseAfter(Event<>& outcome, float seconds) {
        After(seconds, [&outcome] { outcome(); });
    }
    /// The moment of a win: a success buzz, and the finish after `seconds` of the game's time.
    void Won(float seconds) {
        VibrationManager::Vibrate(HapticTypes::Success);
        RaiseAfter(OnFinish, seconds);
    }
    /// The moment of a loss: a failure buzz, and the failure after `seconds` of the game's time.
    void Lost(float seconds) {
        VibrationManager::Vibrate(HapticTypes::Failure);
        RaiseAfter(OnFail, seconds);
    }
};

/// The running controller of one game, for the parts of its scene that report to it.
template <class T>
using Single = ::Single<T>;

}  // namespace Arena
