#include "minigames/set2/pinata/Looks.h"

namespace Pinata {

namespace {
constexpr float SweetSpeed = 4.5f;  ///< Metres a second that a sweet flies out of the burst.
}

void Rope::OnAfterFrame() {
    const Vec3 from = _hook->Position();
    const Vec3 to = _knot->Position();
    _strand->SetPosition((from + to) / 2.0f);
    _strand->SetRotation(TurnFromTo(Axis::Up, to - from));
    _strand->SetLocalScale({1, std::max(Distance(from, to), 0.01f), 1});
}

void Burst::Finished(bool won) {
    if (!won) {
        (_timer->HasRunOut() ? _timeUp : _tooTough)->SetActive(true);
        for (const auto& kid : _kids) kid->GetAnimator().SetTrigger(Art::PegKey::Sulk);
        return;
    }
    const Vec3 at = _pinata->Position();
    _pinata->SetActive(false);
    _sweets->SetPosition(at);
    _sweets->SetActive(true);
    // Out every way and up, each sweet along its own line from the middle.
    for (const auto& sweet : _sweets->FindAllInChildren<Body>()) {
        const Vec3 out = sweet->Object().Position() - at;
        sweet->SetVelocity(Normalized(out + Vec3{0, 0.6f, 0}) * SweetSpeed);
        sweet->SetAngularVelocity(out * 6.0f);
    }
    _confetti->SetActive(true);
    for (const auto& kid : _kids) kid->GetAnimator().SetTrigger(Art::PegKey::Victory);
}

}  // namespace Pinata
