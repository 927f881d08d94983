#pragma once

#include "framework/utilities/AnimEventTriggerDetector.h"
#include "framework/utilities/TweenWrapper.h"
#include "ui/BaseUI.h"

namespace UI::Transition {

/// A transition that its own tweens drive.
class TweenTrasitionUI : public TransitionUI {
public:
    using TransitionUI::TransitionUI;

protected:
    void OnBeforeOpen(const std::any&) override {}
    void OnAfterOpen(const std::any&) override {}
    void OnBeforeClose() override {}
    void OnAfterClose() override {}
    virtual void OnAnimEventOccured(const std::string& /*key*/) {}
};

struct AlphaTweenTransitionSetup {
    Ref<Image> _image;  ///< Its colour is kept; only its opacity changes.
};

/// Fades a picture in over the screen; it stays until it is told to fade out.
class AlphaTweenTransitionUI final : public ComponentWith<AlphaTweenTransitionSetup, TweenTrasitionUI> {
public:
    static constexpr float ShownAlpha = 230.0f / 255;
    static constexpr float FadeSeconds = 0.3f;

    using ComponentWith::ComponentWith;

    /// Fades out, then closes.
    void CloseYourself();

    /// When the picture has faded in.
    Event<> ImageShown;

private:
    void OnAfterOpen(const std::any&) override;
    void FadeTo(float from, float to, Action onComplete);

    Utilities::TweenWrapper _alphaTween;
};

struct TransitionAnimationSetup {
    Ref<Animator> _animator;  ///< Plays on "Play" and cues "AnimFinish" at its end.
    Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;
};

/// A transition that an animation plays, closing when the animation says it has finished.
class TransitionAnimationUI : public ComponentWith<TransitionAnimationSetup, TransitionUI> {
protected:
    using ComponentWith::ComponentWith;

    void OnBeforeOpen(const std::any&) override;
    void OnAfterOpen(const std::any&) override { _animator->SetTrigger("Play"); }
    void OnBeforeClose() override { _animEventTriggerDetector->AnimEventOccured.RemoveAll(this); }
    void OnAfterClose() override {}
};

}  // namespace UI::Transition
