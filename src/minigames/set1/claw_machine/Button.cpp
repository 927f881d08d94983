#include "minigames/set1/claw_machine/Button.h"

namespace ClawMachine {

void ClawMachineButtonBehaviour::OnCreate() {
    _buttonMeshRenderer = _buttonInside->Object().GetChild("Cap").FindAllInChildren<Model>(Search::All);
}

bool ClawMachineButtonBehaviour::OnClick() {
    if (_buttonInside->IsTravelling()) return false;
    _buttonInside->Push();
    OnClicked(Status);
    return true;
}

void ClawMachineButtonBehaviour::SetActive(bool active) {
    // The cap's top is a shade lighter than its side, lit or not.
    for (std::size_t i = 0; i < _buttonMeshRenderer.size(); ++i) {
        const Color color = active ? _activeColor : _deactivatedColor;
        _buttonMeshRenderer[i]->material.color = i == 0 ? color : Palette::Lighter(color, 0.15f);
    }
    _buttonInside->Light(active);
    IsEnable = active;
}

}  // namespace ClawMachine
