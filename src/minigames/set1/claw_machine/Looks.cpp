/*
 * Keeps the aiming light, the cable and the gantry in step with the claw after each frame, and
 * switches on what belongs to a win or a loss.
 */
#include "minigames/set1/claw_machine/Looks.h"

namespace ClawMachine {

void LaserSpot::SetColor(Color color) {
    _spot->color = color.WithAlpha(0.85f);
    _beam->material.color = color.WithAlpha(0.35f);
}

void LaserSpot::SetWidth(float width, float seconds) {
    Tween::Scale(_spot->Object(), Factors{width, width, 1}, seconds);
}

void LaserSpot::OnAfterFrame() {
    const Vec3 claw = _claw->Position();
    Object().SetPosition({claw.x, _floorY, claw.z});
    const float drop = std::max(claw.y - _floorY, 0.01f);
    // The beam's mesh is centred, so it sits halfway up: a claw 6 m over the spot gives a scale of
    // 6 and a centre at 3.
    _beam->Object().SetLocalPosition({0, drop / 2, 0});
    _beam->Object().SetLocalScale(Factors{1, drop, 1});
}

void Cable::OnAfterFrame() {
    const Vec3 claw = _claw->Position();
    const float length = std::max(_topY - claw.y, 0.01f);
    _cable->SetPosition({claw.x, _topY, claw.z});
    _cable->SetLocalScale(Factors{1, length, 1});
    const Vec3 bridge = _bridge->Position();
    // The bridge spans x, so it follows the claw in z alone, while the carriage follows in both.
    _bridge->SetPosition({bridge.x, bridge.y, claw.z});
    _carriage->SetPosition({claw.x, _topY, claw.z});
}

void OutcomeLooks::Show(bool won) {
    if (won) {
        _confetti->SetActive(true);
        _marquee->SetTrigger(MarqueeKey::Won);
    } else {
        _timeUp->SetActive(true);
        _marquee->SetTrigger(MarqueeKey::Lost);
    }
}

}  // namespace ClawMachine
