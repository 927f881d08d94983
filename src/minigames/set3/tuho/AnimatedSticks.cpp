/*
 * Runs two repeating tasks, one a side, that reveal the decorative throws in list order and raise
 * Threw for each one newly shown.
 */
#include "minigames/set3/tuho/AnimatedSticks.h"

#include "minigames/set3/tuho/Tuning.h"

namespace Tuho {

void AnimatedSticksController::ThrowStick_Start() {
    using namespace Tuning;
    _left = Every(LeftFirstThrowSeconds, LeftThrowSeconds, [this] { ThrowStickLeft(); });
    _right = Every(RightFirstThrowSeconds, RightThrowSeconds, [this] { ThrowStickRight(); });
}

void AnimatedSticksController::ThrowStick_Stop() {
    _left.Stop();
    _right.Stop();
}

void AnimatedSticksController::ThrowStickLeft() {
    if (_leftArrows.empty()) return;
    // The count runs on and wraps by the list's size: with six arrows the seventh call picks index
    // 0 again, which Show ignores while it is active.
    Show(*_leftArrows[std::size_t(_leftCount++) % _leftArrows.size()]);
}

void AnimatedSticksController::ThrowStickRight() {
    if (_rightArrows.empty()) return;
    Show(*_rightArrows[std::size_t(_rightCount++) % _rightArrows.size()]);
}

void AnimatedSticksController::Show(SceneObject& arrow) {
    // One already shown has been thrown, and lies where it fell.
    if (arrow.IsActive()) return;
    arrow.SetActive(true);
    Threw(arrow);
}

}  // namespace Tuho
