/*
 * Runs two kinds of transition: one fades an image by tweens and closes when told to, the other
 * closes on its animation's cue.
 */
#include "ui/transition/TweenTransitionUI.h"

namespace UI::Transition {

void AlphaTweenTransitionUI::OnAfterOpen(const std::any&) {
    FadeTo(0, ShownAlpha, [this] { ImageShown(); });
}

void AlphaTweenTransitionUI::CloseYourself() {
    FadeTo(ShownAlpha, 0, [this] { Close(); });
}

void AlphaTweenTransitionUI::FadeTo(float from, float to, Action onComplete) {
    // A fade still running is stopped first, or two tweens would write the same opacity.
    _alphaTween.Cancel();
    const auto show = [this](float alpha) { _image->color = _image->color.WithAlpha(alpha); };
    // The starting opacity is set at once, without waiting for the tween's first step.
    show(from);
    _alphaTween = Tween::Value(Object(), from, to, FadeSeconds, show).RealTime().OnComplete(std::move(onComplete));
}

void TransitionAnimationUI::OnBeforeOpen(const std::any&) {
    // OnBeforeClose removes this listener again, so reopening does not stack a second one.
    _animEventTriggerDetector->AnimEventOccured.Add(this, [this](const std::string& key) {
        if (key == "AnimFinish") Close();
    });
}

}  // namespace UI::Transition
