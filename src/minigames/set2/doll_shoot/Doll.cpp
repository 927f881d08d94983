#include "minigames/set2/doll_shoot/Doll.h"

#include "minigames/set2/doll_shoot/Tuning.h"

namespace DollShoot {

using namespace Tuning;

namespace {
/// Degrees about y: half turned toward the player, and half toward where she rides.
constexpr float FacingLeft = 208, FacingRight = 152;
}  // namespace

void DollBehaviour::OnCreate() {
    _doll->GotCross.Add(this, &DollBehaviour::GetMad);
    _doll->GetAnimator().Cued.Add(this, &DollBehaviour::OnCue);
}

void DollBehaviour::SpawnDuck(Vec3 position, Direction direction, float speed) {
    _direction = direction;
    Object().SetActive(true);
    _doll->Reset();
    _doll->GetAnimator().SetFloat(DollFloat::Speed, Chance().Range(ClipSpeedMin, ClipSpeedMax));
    // Her facing comes from her way, whatever way she rode last.
    const bool right = direction == Direction::Right;
    _doll->Object().SetLocalRotation(FromEuler({0, right ? FacingRight : FacingLeft, 0}));
    const Vec3 cart = _barArea->LocalScale();
    _barArea->SetLocalScale({(right ? -1 : 1) * std::abs(cart.x), cart.y, cart.z});
    Object().SetPosition(position);
    _collider->SetEnabled(true);
    _hit = false;
    _isMoving = true;
    _speed = isBonusDuck ? speed * BonusSpeedFactor : speed;
    _doll->StandUp();
}

void DollBehaviour::OnFrame() {
    if (!_isMoving) return;
    const float way = _direction == Direction::Right ? 1 : -1;
    Object().Move({way * (_speed + Chance().Range(-SpeedJitter, SpeedJitter)) * Time::Delta(), 0, 0});
    const float x = Object().Position().x;
    if ((way > 0 && x > _rightXLimit) || (way < 0 && x < _leftXLimit)) {
        _isMoving = false;
        Object().SetActive(false);
    }
}

void DollBehaviour::HitDuck() {
    // Once each ride: a bag that meets her as she falls counts for nothing.
    if (_hit) return;
    _hit = true;
    _collider->SetEnabled(false);
    _isMoving = false;
    DuckDown(isBonusDuck);
    _doll->Bonk();
    VibrationManager::Vibrate(HapticTypes::MediumImpact);
}

void DollBehaviour::GetMad() {
    _isMoving = false;
    OnGotMad();
}

void DollBehaviour::KillDuckWithAnimEvent() { Object().SetActive(false); }

void DollBehaviour::OnCue(const Cue& cue) {
    const auto* name = std::get_if<std::string>(&cue);
    if (name && *name == NameOf(DollCue::Gone)) KillDuckWithAnimEvent();
}

}  // namespace DollShoot
