/*
 * Draws the stick under the finger and plays the effects at a level's end, purely by listening to
 * the input, timer and gameplay events.
 */
#include "minigames/set3/tilt_maze/Looks.h"

#include "art/Effects.h"

namespace TiltMaze {

void StickLook::OnFirstFrame() {
    _input->OnSelected.Add(this, &StickLook::Show);
    _input->OnDragging.Add(this, &StickLook::Follow);
    _input->OnRelease.Add(this, &StickLook::Hide);
    Hide();
}

void StickLook::Show() {
    _base->Object().SetActive(true);
    // A press has no drag yet, so a zero ratio puts the knob in the middle of the base.
    Follow({});
}

void StickLook::Follow(Vec3 ratio) {
    _base->SetPosition(_input->Centre());
    // The knob takes just the offset: a ratio of 0.5 at a reach of 100 puts it 50 from the centre.
    _knob->SetPosition(Vec2{ratio} * _input->Reach());
}

void EndingLook::OnFirstFrame() {
    _timer->RanOut.Add(this, &EndingLook::TimeUp);
    _gameplay->GameFinished.Add(this, &EndingLook::Won);
}

void EndingLook::Won(bool won) {
    if (!won) return;
    // A board without a goal object simply gets no confetti.
    if (SceneObject* goal = _gameplay->CurrentLevel().Object().FindChild("Board/Goal")) {
        Art::PlayEffect(Object(), Art::Effect::Confetti, goal->ToWorld({0, 1, 0}), 0.7f);
    }
}

void EndingLook::TimeUp() {
    SceneObject& ball = _gameplay->CurrentLevel().Object().GetChild("Ball");
    // Leaves alone a marble that is hidden or mostly swallowed by a hole.
    if (!ball.IsActiveInScene() || ball.LocalScale().x < 0.5f) return;
    if (Body* body = ball.Find<Body>()) body->kinematic = true;
    Art::PlayEffect(Object(), Art::Effect::Puff, ball.Position(), 0.8f);
    Tween::Scale(ball, Factors{0}, 0.25f).Ease(Ease::InBack);
}

}  // namespace TiltMaze
