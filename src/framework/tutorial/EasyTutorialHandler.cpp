/*
 * Schedules a tutorial phase to be shown after a delay, through one pending tween that a new
 * request or the finish cancels.
 */
#include "framework/tutorial/EasyTutorialHandler.h"

namespace GameMechBehaviours::Tutorial {

using Managers::TutorialManager;

void EasyTutorialHandler::ShowTutorial(int index, float delay) {
    _pending.Cancel();
    // The phase is copied, but its objects' positions are read in the callback, so movement during
    // the delay counts.
    _pending = Tween::After(Object(), delay, [phase = _tutorialPhases.at(std::size_t(index))] {
        TutorialManager::ShowHand(phase.ToHandMovementData());
    });
}

void EasyTutorialHandler::ShowWithCustomCamera(int index, Camera& camera, float delay) {
    auto data = _tutorialPhases.at(std::size_t(index)).ToHandMovementData();
    data.RenderingCam = camera;
    _pending.Cancel();
    _pending = Tween::After(Object(), delay, [data] { TutorialManager::ShowHand(data); });
}

void EasyTutorialHandler::Finish() {
    // Cancelled as well as hidden, or a demonstration still waiting would bring the hand back.
    _pending.Cancel();
    TutorialManager::HideHand();
}

}  // namespace GameMechBehaviours::Tutorial
