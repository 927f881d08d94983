#pragma once

#include "minigames/common/Touch.h"

namespace XoX {

/// The states of the buttons' animator, its trigger and the float at which it plays.
NAMED_ENUM(ButtonsKey, Closed, Open, Speed)

struct SymbolSetup {
    std::string xOrO;  ///< What this button reports: "x" or "o".
    Ref<Touch> _touch;
};

/// A floating button that reports its mark when pressed.
class XOSymbol final : public ComponentWith<SymbolSetup> {
public:
    using ComponentWith::ComponentWith;

    Event<const std::string&> Selected;

private:
    void OnFirstFrame() override {
        _touch->Pressed.Add(this, [this](const PointerEvent&) { Selected(xOrO); });
    }
};

struct SelectButtonGroupSetup {
    Ref<Animator> _animator;  ///< Its `Open` state plays at the float `Speed`.
    Ref<XOSymbol> _xButton;
    Ref<XOSymbol> _oButton;
};

/// The two buttons with which the player chooses a mark. They open, and close again once one is chosen.
class XOSelectButtonGroup final : public ComponentWith<SelectButtonGroupSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize();

    Event<const std::string&> SymbolSelected;

private:
    void OnButtonSelected(const std::string& symbol);
};

}  // namespace XoX
