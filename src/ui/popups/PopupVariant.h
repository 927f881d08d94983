#pragma once

#include "framework/GameConfig.h"
#include "framework/utilities/AnimEventTriggerDetector.h"

namespace UI::Popups {

/// What drives one showing of a popup. The animator answers "WithDelay", "WithoutDelay" and "Close", and cues
/// "OnEnableFinished" and "OnDisableFinished".
struct PopupAnimation {
    Ref<Animator> _animator;
    Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;

    void PlayOpening() const { _animator->SetTrigger(GameConfig::UseDelayForFail() ? "WithDelay" : "WithoutDelay"); }
};

}  // namespace UI::Popups
