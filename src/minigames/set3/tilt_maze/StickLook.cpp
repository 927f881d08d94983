/*
 * Shows the stick's ring at the input's centre while it is held, with the knob offset by the drag
 * ratio times the reach.
 */
#include "minigames/set3/tilt_maze/StickLook.h"

namespace TiltMaze {

void StickLook::OnFirstFrame() {
    _input->OnSelected.Add(this, &StickLook::Show);
    _input->OnDragging.Add(this, &StickLook::Follow);
    _input->OnRelease.Add(this, &StickLook::Hide);
    Hide();
}

void StickLook::Show() {
    _base->Object().SetActive(true);
    Follow({});
}

void StickLook::Follow(Vec3 ratio) {
    _base->SetPosition(_input->Centre());
    _knob->SetPosition(Vec2{ratio} * _input->Reach());
}

}  // namespace TiltMaze
