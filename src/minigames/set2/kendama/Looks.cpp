/*
 * Answers the balls' and the arming ring's events with sounds, effects and tweens, and changes
 * nothing the rules read.
 */
#include "minigames/set2/kendama/Looks.h"

#include "art/Effects.h"
#include "minigames/set2/kendama/Tuning.h"

namespace KendamaTime {
namespace {

constexpr float GlintSeconds = 0.35f;

}  // namespace

void Looks::OnCreate() {
    for (const auto& ball : _balls) {
        ball->OnSnapped.Add(this, &Looks::Caught);
        // Lost carries no argument, so the lambda holds on to its ball to place the puff.
        ball->Lost.Add(this, [this, &ball = *ball] { Missed(ball); });
    }
    if (_arming) _arming->Armed.Add(this, &Looks::Glint);
}

void Looks::Caught() {
    if (_sound) _sound->PlayOneShot(_click);
    if (_sound) _sound->PlayOneShot(_ting, 0.5f);
    // The sounds play at once, but the squash waits out the ball's move into the cup, which takes
    // the same SnapSeconds.
    After(Tuning::SnapSeconds, [this] {
        Art::Squash(*_cup, 0.3f);
        Art::PlayEffect(Object(), Art::Effect::Puff, _cup->ToWorld({0, Tuning::CupDepth, 0}), 1.3f);
        Art::PlayEffect(Object(), Art::Effect::Sparks, _cup->ToWorld({0, Tuning::CupDepth + 0.3f, 0}), 0.8f);
    });
}

void Looks::Missed(const KendamaTimeBallBehaviour& ball) {
    if (_sound) _sound->PlayOneShot(_thud, 0.7f);
    Art::PlayEffect(Object(), Art::Effect::Puff, ball.Object().Position(), 0.8f);
}

void Looks::Glint() {
    if (!_ring) return;
    _ring->Object().SetLocalScale(1.25f);
    Tween::Scale(_ring->Object(), 1, GlintSeconds).Ease(Ease::OutBack);
    _ring->material = _ring->material.Glow(1);
    // The glow fades from 1 to 0.25, the value the scene builds the ring with, so each glint ends
    // where it began.
    Tween::Value(Object(), 1, 0.25f, GlintSeconds, [ring = Ref<Model>{*_ring}](float glow) {
        if (ring) ring->material = ring->material.Glow(glow);
    });
}

}  // namespace KendamaTime
