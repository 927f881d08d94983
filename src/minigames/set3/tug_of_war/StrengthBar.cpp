#include "minigames/set3/tug_of_war/StrengthBar.h"

#include "art/Palette.h"

namespace TugOfWar {
namespace {

constexpr float BandSeconds = 0.75f;
constexpr float DisposeSeconds = 0.3f;
constexpr int StepUnit = 30;
constexpr float Resize = 40;

float YOf(const SceneObject& arrow) { return arrow.LocalPosition().y; }

}  // namespace

void Arrows::ChangePositionRandom(float gap) {
    const float height = YOf(*Up) - YOf(*Down);
    const float step = float(Chance().FromTo(2, 6) * StepUnit) * _reverse;
    const float extra = _counter % 5 == 0 ? Resize : _counter % 6 == 0 ? -Resize : gap;
    const float up = std::clamp(YOf(*Up) + step, height + MinLimit, MaxLimit);
    const float down = std::min(std::clamp(YOf(*Down) + step + extra, MinLimit, MaxLimit - height), up - MinHeight);
    Tween::MoveLocalY(*Up, up, BandSeconds).Ease(Ease::OutQuint);
    Tween::MoveLocalY(*Down, down, BandSeconds).Ease(Ease::OutQuint);
    _reverse = -_reverse;
    ++_counter;
}

void StrengthBarBehaviour::OnFirstFrame() { _inputManager->OnSelected.Add(this, &StrengthBarBehaviour::OnClick); }

void StrengthBarBehaviour::OnClick() {
    VibrationManager::TransientVibration(0.48f, 1);
    Pump();
}

void StrengthBarBehaviour::Pump() {
    if (!_firstClick) {
        JumpBand();
        OnFirstClick();
        _firstClick = true;
    }
    SetIndicatorY(IndicatorY() + _amount);
}

void StrengthBarBehaviour::JumpBand() {
    _arrows.ChangePositionRandom(GapValue);
    After(float(Chance().FromTo(2, 5)) + 1, [this] { JumpBand(); });
}

void StrengthBarBehaviour::SetIndicatorY(float y) {
    Vec3 position = _indicator->LocalPosition();
    position.y = std::clamp(y, -Travel, Travel);
    _indicator->SetLocalPosition(position);
}

void StrengthBarBehaviour::OnFrame() {
    if (!_firstClick || _disposed) return;
    const float y = IndicatorY();
    _onIndicating = y <= YOf(*_arrows.Up) && y >= YOf(*_arrows.Down);
    _indicatorImage->color = _onIndicating ? Palette::Green : Palette::Red;
    SetIndicatorY(y - _speed * Time::Delta());
}

void StrengthBarBehaviour::Dispose() {
    _disposed = true;
    _inputManager->OnSelected.Remove(this, &StrengthBarBehaviour::OnClick);
    Tween::Scale(Object(), 0, DisposeSeconds).Ease(Ease::InBack);
}

}  // namespace TugOfWar
