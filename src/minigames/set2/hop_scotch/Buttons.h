#pragma once

#include "minigames/set2/hop_scotch/Grid.h"

NAMED_ENUM(HopScotchButtonKey, Still, True, False)
NAMED_ENUM(HopScotchPanelKey, Enter, Shown)

struct HopScotchButtonSetup {
    HopScotch::Shape _buttonType = HopScotch::Shape::None;
    Ref<Animator> _animator;
};

/// The button of one shape: a press names its shape.
class HopScotchButton final : public ComponentWith<HopScotchButtonSetup, PlayerInputBase> {
public:
    using ComponentWith::ComponentWith;

    Event<HopScotch::Shape, HopScotchButton&> OnClicked;

    HopScotch::Shape ButtonType() const { return _buttonType; }
    void PlayCorrectAnim() { _animator->SetTrigger(HopScotchButtonKey::True); }
    void PlayWrongAnim() { _animator->SetTrigger(HopScotchButtonKey::False); }

private:
    void OnObjectSelected(const PointerEvent&) override { OnClicked(_buttonType, *this); }
};

struct HopScotchButtonManagerSetup {
    std::vector<Ref<HopScotchButton>> _buttons;
    Ref<AnimEventTriggerDetector> _animEventDetector;
    Ref<Animator> _animator;       ///< The panel's way in.
    float _asleepOpacity = 0.55f;  ///< Of the buttons while their presses reach nobody.
};

/// Gathers the presses of the shape buttons while they are awake. Asleep, they stay in view, faded.
class HopScotchButtonManager final : public ComponentWith<HopScotchButtonManagerSetup> {
public:
    using ComponentWith::ComponentWith;

    Event<HopScotch::Shape, HopScotchButton&> OnButtonClicked;

    void Init();
    void DeInit();
    void ActiveButtons();
    void DeActiveButtons();
    bool AreActive() const { return _active; }
    const std::vector<Ref<HopScotchButton>>& Buttons() const { return _buttons; }

private:
    void OnButtonAnimFinished();
    void ButtonClicked(HopScotch::Shape shape, HopScotchButton& button) { OnButtonClicked(shape, button); }
    void Fade(float opacity);

    bool _active = false;
};
