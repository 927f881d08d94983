#include "minigames/set1/climb_master/Looks.h"

namespace ClimbMaster {

namespace {
constexpr float CheerAfterSeconds = 0.5f;  ///< Of the climb over, before the peg lets go of the pick to cheer.
constexpr float RiseMetres = 4;            ///< The camera's rise to see over the top.
constexpr float RiseSeconds = 1.2f;
}  // namespace

void Looks::OnFirstFrame() {
    _peg->GetAnimator().SetTrigger(ClimberKey::Hang);
    _rules->Decided.Add(this, &Looks::Decided);
}

void Looks::Decided(bool won) {
    if (won) Start(Cheer());
}

Routine Looks::Cheer() {
    _confetti->SetActive(true);
    Tween::MoveY(*_camera, _camera->Position().y + RiseMetres, RiseSeconds).Ease(Ease::InOutSine);
    _peg->GetAnimator().SetTrigger(ClimberKey::Scramble);
    co_await Seconds(CheerAfterSeconds);
    _peg->GetAnimator().SetTrigger(Art::PegKey::Victory);
}

}  // namespace ClimbMaster
