#include "minigames/set2/egg_balance/Looks.h"

#include "art/Effects.h"

namespace EggBalance {

namespace {
constexpr float RollReach = 0.13f;        ///< Metres the egg rolls from the middle of the spoon at the fall angle.
constexpr float DropSeconds = 0.6f;       ///< Of the egg's fall to the path.
constexpr float DropAside = 0.2f;         ///< Metres it lands to the side of the walker...
constexpr float DropAhead = 3.2f;         ///< ...and ahead of it, in view.
constexpr Vec3 FallView{0, 3.9f, -8.8f};  ///< The camera's offset from the walker, to see the fall.
constexpr float FallViewSeconds = 0.8f;
}  // namespace

void EggSpoon::OnAfterFrame() {
    if (_dropping) return;
    const float angle = _bar->Angle();
    _spoon->SetLocalEuler({0, 0, angle});
    Vec3 at = _egg->LocalPosition();
    at.x = -RollReach * std::clamp(angle / _fall, -1.0f, 1.0f);
    _egg->SetLocalPosition(at);
}

void EggSpoon::Decided(bool won) {
    if (!won) Start(Drop());
}

Routine EggSpoon::Drop() {
    _dropping = true;
    const Vec3 view = _camera->FollowOffset;
    Tween::Value(_camera->Object(), view, FallView, FallViewSeconds, [this](Vec3 offset) {
        _camera->SetOffset(offset);
    }).Ease(Ease::InOutSine);
    const float side = _bar->Angle() > 0 ? -1 : 1;  // A bar tipped up is tipped to the left.
    SceneObject& egg = *_egg;
    const Vec3 from = egg.Position();
    egg.SetParent(*_splat->Parent());
    const Vec3 to{from.x + side * DropAside, 0.12f, from.z + DropAhead};
    Tween::Move(egg, to, DropSeconds).Ease(Ease::InQuad);
    Tween::Turn(egg, {0, 0, 1}, -side * 200, DropSeconds);
    co_await Seconds(DropSeconds);
    egg.SetActive(false);
    _splat->SetPosition({to.x, 0.05f, to.z});  // On top of the path.
    _splat->SetActive(true);
    Art::PlayEffect(*_splat->Parent(), Art::Effect::Puff, to, 0.7f);
}

}  // namespace EggBalance
