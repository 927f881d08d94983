#include "minigames/set3/tug_of_war/TeamLooks.h"

#include "art/Effects.h"
#include "minigames/set3/tug_of_war/Grounds.h"

namespace TugOfWar {
namespace {

constexpr float PopSeconds = 0.45f;
constexpr float Stagger = 0.15f;
constexpr float HatScale = 1.2f * PegScale;  ///< Larger than worn, to read across the water.

constexpr float Rest = 6;         ///< Degrees of lean while the rope is still.
constexpr float AtPace = 10;      ///< More at full pace.
constexpr float FullPace = 7;     ///< Units a second.
constexpr float KickDegrees = 9;  ///< Of a heave.
constexpr float DragStagger = 7;  ///< Degrees either way while dragged.
constexpr float StaggerHz = 5;
constexpr float Settle = 6;  ///< The fraction of the way to its lean that a puller goes in a second.
constexpr float DustSeconds = 0.3f;
constexpr float DustScale = 2.5f;

}  // namespace

void Afloat::OnFrame() {
    if (_afloat || _team->Child(0).Position().y > _water - 1) return;
    _afloat = true;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        SceneObject& hat = Object().Child(i).Child(0);
        Object().Child(i).SetActive(true);
        hat.SetLocalScale(0);
        Tween::Scale(hat, HatScale, PopSeconds).Delay(Stagger * float(i)).Ease(Ease::OutBack);
    }
}

void Strain::Heave() { _kick = KickDegrees; }

void Strain::OnFirstFrame() {
    _parent = *Object().Parent();
    _lastX = Object().Position().x;
}

void Strain::OnFrame() {
    const float dt = Time::Delta();
    if (dt <= 0) return;
    const float x = Object().Position().x;
    const float pace = (x - _lastX) / dt * _home;  // Positive while the team gains ground.
    _lastX = x;
    const bool hanging = Object().Parent() != _parent.Get();
    if (hanging) {
        const float tilt = Object().Euler().z;
        _lean = _home * (tilt > 180 ? tilt - 360 : tilt);
        _kick = 0;
    } else {
        float target = Rest + AtPace * Clamp01(std::abs(pace) / FullPace);
        if (pace < -0.5f) target -= DragStagger * std::sin(float(Time::Now()) * StaggerHz * 6.283f);
        _lean = Lerp(_lean, target, Clamp01(dt * Settle));
        _kick = Lerp(_kick, 0.0f, Clamp01(dt * Settle));
        Scuff(pace, dt);
    }
    for (int i = 0; i < Object().ChildCount(); ++i) {
        SceneObject& puller = Object().Child(i);
        const float sway = hanging ? 0 : 2 * std::sin(float(Time::Now()) * 2.3f + float(i));
        puller.SetLocalEuler({-_lean - _kick - sway, puller.LocalEuler().y, 0});
    }
}

void Strain::Scuff(float pace, float dt) {
    _dust = pace < -1 ? _dust + dt : 0;
    if (_dust < DustSeconds) return;
    _dust = 0;
    Art::PlayEffect(Object(), Art::Effect::Puff, Object().Child(0).Position(), DustScale);
}

}  // namespace TugOfWar
