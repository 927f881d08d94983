/*
 * Runs an element's open and close steps in order, flipping the flag before any hook runs, so that
 * a repeated call made inside a hook returns at once.
 */
#include "ui/BaseUI.h"

namespace UI {

void BaseUI::Initialize() {
    if (!std::exchange(_isInitialized, true)) OnInitialize();
}

void BaseUI::Open(const std::any& parameters) {
    if (std::exchange(_isOpen, true)) return;
    OnBeforeOpen(parameters);
    Object().SetActive(true);
    OnAfterOpen(parameters);
    Opened();
}

void BaseUI::Close(const Action& onComplete) {
    if (!std::exchange(_isOpen, false)) return;
    OnBeforeClose();
    Object().SetActive(false);
    OnAfterClose();
    Closed();
    if (onComplete) onComplete();
}

}  // namespace UI
