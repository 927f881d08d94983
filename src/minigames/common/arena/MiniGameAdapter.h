#pragma once

#include "minigames/common/arena/Controller.h"

namespace Arena {

template <class GameController>
struct AdapterSetup {
    Ref<GameController> _controller;
    /// The stacking game lets go of the controller's events only after it has been switched off.
    bool _unsubscribeAfterDeActivation = false;
};

/// The mini-game contract for an arena game: the level is built after activation, and the controller's outcome
/// becomes a finish or the second-chance popup. The camera and canvas are the controller's.
template <class GameController>
class MiniGameAdapter final : public MiniGameWith<AdapterSetup<GameController>> {
public:
    using MiniGameWith<AdapterSetup<GameController>>::MiniGameWith;

    Camera& MiniGameCamera() const override { return this->_controller->GameCamera(); }
    Canvas& MiniGameCanvas() const override { return this->_controller->GameCanvas(); }

private:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override { _levelIndex = minigameLevelIndex; }
    void OnJustAfterMiniGameActivated() override {
        this->_controller->Init(_levelIndex);
        this->_controller->OnFail.Add(this, &MiniGameAdapter::FailFromController);
        this->_controller->OnFinish.Add(this, &MiniGameAdapter::FinishFromController);
    }
    void OnJustBeforeMiniGameDeActivated() override {
        if (!this->_unsubscribeAfterDeActivation) Unsubscribe();
    }
    void OnJustAfterMiniGameDeActivated() override {
        if (this->_unsubscribeAfterDeActivation) Unsubscribe();
    }
    void Unsubscribe() {
        this->_controller->OnFail.Remove(this, &MiniGameAdapter::FailFromController);
        this->_controller->OnFinish.Remove(this, &MiniGameAdapter::FinishFromController);
    }
    void FinishFromController() { this->FinishMiniGame(true, 0.01f); }
    void FailFromController() { this->OpenRewardedPopup(); }

    int _levelIndex = 0;
};

}  // namespace Arena
