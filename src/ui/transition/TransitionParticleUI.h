/*
 * Closes a particle transition by a timer, since nothing here listens for the last particle to
 * vanish. The base class runs the timer, and the derived one works out its length from the
 * emitter's rules.
 */
#pragma once

#include "framework/utilities/TweenWrapper.h"
#include "ui/BaseUI.h"

namespace UI::Transition {

/// Stays open, in real time, for as long as its particles can live.
class TransitionParticleUI : public TransitionUI {
public:
    using TransitionUI::TransitionUI;

protected:
    virtual float MaxParticleLifeTime() const = 0;

private:
    // A timer left from an earlier opening would close the new one too soon.
    void OnBeforeOpen(const std::any&) override { _tweenWrapper.Cancel(); }
    void OnAfterOpen(const std::any&) override {
        _tweenWrapper = Tween::After(Object(), MaxParticleLifeTime(), [this] { Close(); }).RealTime();
    }
    void OnBeforeClose() override {}
    void OnAfterClose() override {}

    Utilities::TweenWrapper _tweenWrapper;
};

struct MinigameTransitionSetup {
    Ref<ImageEmitter> _particleSystem;  ///< Plays when it is switched on.
};

class MinigameTransitionParticleUI final : public ComponentWith<MinigameTransitionSetup, TransitionParticleUI> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnInitialize() override { Object().SetActive(false); }
    float MaxParticleLifeTime() const override {
        // A particle born at the very end can still live the longest life. With a duration of 1
        // and lives of up to 2, the transition stays open for 3 seconds.
        return _particleSystem->Rules().duration + _particleSystem->Rules().life.high;
    }
};

}  // namespace UI::Transition
