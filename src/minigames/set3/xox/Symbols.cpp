/*
 * Opens the two mark buttons, passes on the first press and closes them again.
 */
#include "minigames/set3/xox/Symbols.h"

namespace XoX {

void XOSelectButtonGroup::Initialize() {
    _xButton->Selected.Add(this, &XOSelectButtonGroup::OnButtonSelected);
    _oButton->Selected.Add(this, &XOSelectButtonGroup::OnButtonSelected);
    _animator->SetTrigger(ButtonsKey::Open);
}

void XOSelectButtonGroup::OnButtonSelected(const std::string& symbol) {
    // Both buttons are let go at the first press, so a second one during the closing cannot choose
    // again.
    _xButton->Selected.Remove(this, &XOSelectButtonGroup::OnButtonSelected);
    _oButton->Selected.Remove(this, &XOSelectButtonGroup::OnButtonSelected);
    // The opening plays backwards.
    _animator->SetFloat(ButtonsKey::Speed, -1);
    _animator->SetTrigger(ButtonsKey::Open);
    SymbolSelected(symbol);
}

}  // namespace XoX
