/*
 * Keeps a doll's status and passes on her hits and her crossness; her rise starts at once, but a
 * tap counts only after `HittableSeconds`, when the status becomes `ShowedUp`.
 */
#include "minigames/set3/whac_a_mole/Doll.h"

#include "minigames/set3/whac_a_mole/Tuning.h"

namespace WhacAMole {

void WhacAMoleDollBehaviour::SetStatus(Status status) {
    switch (status) {
        case Status::Hidden: _status = Status::Hidden; break;
        case Status::ShowedUp:
            _doll->StandUp();
            _hittable.Stop();
            _hittable = After(Tuning::HittableSeconds, [this] { _status = Status::ShowedUp; });
            break;
        case Status::GotMad: _status = Status::GotMad; break;
        case Status::GotHit:
            // Stored as `Hidden`, not `GotHit`, so that a second tap finds nothing to hit and a
            // later wave can raise her again.
            _status = Status::Hidden;
            _hittable.Stop();
            _doll->Bonk();
            break;
    }
}

void WhacAMoleDollBehaviour::Deactivate() {
    _status = Status::Hidden;
    _hittable.Stop();
}

void WhacAMoleDollBehaviour::GettingMad() {
    SetStatus(Status::GotMad);
    OnGotMad();
}

void WhacAMoleDollBehaviour::OnPointerDown(const PointerEvent&) {
    if (_status != Status::ShowedUp) return;
    SetStatus(Status::GotHit);
    OnGotHit(*HammerPos);
}

}  // namespace WhacAMole
