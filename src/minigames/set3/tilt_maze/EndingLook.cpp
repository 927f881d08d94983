/*
 * Plays the closing effect on the current level: confetti over the goal on a win, a puff and a
 * vanishing marble when time runs out.
 */
#include "minigames/set3/tilt_maze/EndingLook.h"

#include "art/Effects.h"

namespace TiltMaze {

void EndingLook::OnFirstFrame() {
    _timer->RanOut.Add(this, &EndingLook::TimeUp);
    _gameplay->GameFinished.Add(this, &EndingLook::Won);
}

void EndingLook::Won(bool won) {
    if (!won) return;
    if (SceneObject* goal = _gameplay->CurrentLevel().Object().FindChild("Board/Goal")) {
        Art::PlayEffect(Object(), Art::Effect::Confetti, goal->ToWorld({0, 1, 0}), 0.7f);
    }
}

void EndingLook::TimeUp() {
    SceneObject& ball = _gameplay->CurrentLevel().Object().GetChild("Ball");
    // A marble that is hidden, or already shrunk below half size by a hole, gets no second
    // vanishing.
    if (!ball.IsActiveInScene() || ball.LocalScale().x < 0.5f) return;
    // Stops the marble, so that it shrinks on the spot.
    if (Body* body = ball.Find<Body>()) body->kinematic = true;
    Art::PlayEffect(Object(), Art::Effect::Puff, ball.Position(), 0.8f);
    Tween::Scale(ball, Factors{0}, 0.25f).Ease(Ease::InBack);
}

}  // namespace TiltMaze
