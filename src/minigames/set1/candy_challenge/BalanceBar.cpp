/*
 * Swings a coloured bar past a fixed arrow and turns the segment that enters the arrow's trigger
 * into a timing grade. Grades go out through OnArrowStop as segments pass, while a stop calls
 * OnStop without one, so the listener must keep the latest grade itself. The colorizer repaints
 * the segments from its list of gradients after a short wait.
 */
#include "minigames/set1/candy_challenge/BalanceBar.h"

#include "minigames/set1/candy_challenge/Tuning.h"

namespace CandyChallenge {

using namespace Tuning;

Ref<PredefineBalanceColors>& PredefineBalanceColors::Instance() {
    static Static<Ref<PredefineBalanceColors>> instance;
    return *instance;
}

BalanceColor PredefineBalanceColors::ProcessColor(Color color) const {
    // Only an exact match counts, so a blended or tinted segment would fall through to dark green,
    // the best grade.
    for (const BalanceColor balance : {BalanceColor::Red, BalanceColor::Orange, BalanceColor::Yellow,
                                       BalanceColor::LightGreen, BalanceColor::DarkGreen}) {
        if (color == ColorOf(balance)) return balance;
    }
    return BalanceColor::DarkGreen;
}

Color PredefineBalanceColors::ColorOf(BalanceColor balance) const {
    switch (balance) {
        case BalanceColor::Red: return Red;
        case BalanceColor::Orange: return Orange;
        case BalanceColor::Yellow: return Yellow;
        case BalanceColor::LightGreen: return LightGreen;
        default: return DarkGreen;
    }
}

void BarPieceBehaviour::SetColor(Color color) {
    _color = color;
    _model->material.color = color;
    if (_showMark) _showMark(color);
}

void BarPowerColorizer::Iterate() {
    After(RecolourSeconds, [this] { Colorize(); });
}

void BarPowerColorizer::IterateMax() {
    _index = int(_gradients.size()) - 1;
    After(RecolourSeconds, [this] { Colorize(); });
}

void BarPowerColorizer::Reset() {
    // Colorize leaves the index one past the gradient shown, so two back is the one before it:
    // with gradient 2 showing, 3 becomes 1. Once the last gradient shows, the clamp has held the
    // index, and this goes back two.
    SetIndex(_index - 2);
    After(RecolourSeconds, [this] { Colorize(); });
}

void BarPowerColorizer::Colorize() {
    const auto n = int(_barPieces.size());
    const std::vector<Color>& keys = _gradients.at(std::size_t(_index));
    // Symmetric about the middle: the ends take the first key, the middle the last.
    for (int i = 0; float(i) < float(n) / 2; ++i) _barPieces[std::size_t(i)]->SetColor(keys.at(std::size_t(i)));
    // With 5 pieces the first loop paints 0, 1, 2 and this one 4, 3, 2, both giving the middle key
    // 2. A gradient with fewer keys than half the pieces, rounded up, makes at() throw.
    for (int k = 0; n - 1 - k >= n / 2; ++k) _barPieces[std::size_t(n - 1 - k)]->SetColor(keys.at(std::size_t(k)));
    SetIndex(_index + 1);
}

void ArrowIndicator::OnTriggerEnter(Collider& other) {
    if (auto* piece = other.Object().FindInParents<BarPieceBehaviour>()) {
        OnArrowStop(_predefineBalanceColors->ProcessColor(piece->GetColor()));
    }
}

void BalanceBarBehaviour::OnFirstFrame() {
    Speed = FirstLegSeconds;
    _initialScale = _bar->LocalScale();
    _initialPosition = _bar->LocalPosition();
}

void BalanceBarBehaviour::Play() {
    _rotate = true;
    ResetRotate();
    Rotator();
    ScaleUp();
}

void BalanceBarBehaviour::ResetRotate() {
    const Vec3 angles = _pivot->LocalEuler();
    // Rotator's first leg runs to the negative end, so the swing has to start from the positive
    // one.
    _pivot->SetLocalEuler({angles.x, angles.y, SwingDegrees});
}

void BalanceBarBehaviour::Rotator() {
    if (!_rotate) return;
    const float leg = Speed;
    Tween::RotateZ(*_pivot, -SwingDegrees, leg).Ease(Ease::InOutSine).OnComplete([this] {
        if (!_rotate) return;
        Tween::RotateZ(*_pivot, SwingDegrees, Speed).Ease(Ease::InOutSine).OnComplete([this] { Rotator(); });
    });
}

void BalanceBarBehaviour::ScaleUp() { Tween::Scale(*_bar, BarShownScale, BarGrowSeconds); }

void BalanceBarBehaviour::ScaleDown() {
    Tween::Scale(*_bar, 0, BarShrinkSeconds).Delay(BarShrinkDelay).Ease(Ease::InBack);
}

void BalanceBarBehaviour::Deactivate() {
    if (OnStop) OnStop();
    ScaleDown();
    Stop();
}

void BalanceBarBehaviour::Stop() {
    // Cleared before the cancel, so that a leg's completion finds it false and starts no further
    // leg. The new leg time counts from the next Play.
    _rotate = false;
    Tween::CancelAll(*_pivot);
    UpdateSpeed();
}

}  // namespace CandyChallenge
