/*
 * Moves a hand between its rest place and the board, with tweens for travel and animation cues for
 * the brush. Arriving at a cell triggers the drawing animation, whose cues switch the brush on and
 * off and then send the hand home, where `DrawFinished` is raised.
 */
#include "minigames/set3/xox/Hand.h"

namespace XoX {

using namespace Tuning;

void Hand::Initialize(std::string_view myChar) {
    _animEventTriggerDetector->AnimEventOccured.Add(this, &Hand::OnAnimEvent);
    _animator->SetTrigger(HandKey::Open);
    _painter->SetEnabled(false);
    _myChar = ParseEnum<HandKey>(myChar).value_or(HandKey::x);
    const Color paint = _myChar == HandKey::x ? _xColor : _oColor;
    _painter->SetPaint(paint);
    _bristles->material.color = paint;
    _childPos = Object().Child(0).Position();
}

// `_childPos` is read once, in `Initialize`, so the sum holds only while the hand stands where it
// stood then; called from elsewhere, the target would be off by the distance moved.
Vec3 Hand::Above(Vec3 point) const {
    return Object().Position() + (point - _childPos) + Axis::Up * HandLift - Object().Forward() * HandReach;
}

void Hand::MoveTo(Vec3 to, Action then) {
    _moveTween.Cancel();
    _moveTween = Tween::Move(Object(), to, HandMoveSeconds).OnComplete(std::move(then));
}

void Hand::GetToPosition(Vec3 position) {
    MoveTo(Above(position), [this] { _animator->SetTrigger(_myChar); });
}

void Hand::PlayEndingLine(const std::array<Ref<XoXPiece>, 2>& pieces) {
    _pieces = {pieces[0]->Object().Position(), pieces[1]->Object().Position()};
    MoveTo(Above(_pieces[0]) + (_pieces[0] - _pieces[1]) * LineLead, [this] { _animator->SetTrigger(HandKey::Line); });
}

void Hand::OnAnimEvent(const std::string& name) {
    const std::optional<HandCue> cue = ParseEnum<HandCue>(name);
    if (!cue) return;
    switch (*cue) {
        // Each later trip home ends here, so this cue has to come before the first mark is
        // finished.
        case HandCue::OpenFinished: _startPos = Object().Position(); break;
        case HandCue::StartDraw:
            _painter->SetEnabled(true);
            VibrationManager::TriggerVibration(HapticTypes::LightImpact, DrawBuzzSeconds, DrawBuzzPerSecond, false);
            break;
        case HandCue::StopDraw: _painter->SetEnabled(false); break;
        case HandCue::DrawFinished: MoveTo(_startPos, [this] { DrawFinished(); }); break;
        case HandCue::LineFinished:
            MoveTo(Object().Position() + (_pieces[1] - _pieces[0]) * LineLength, [this] { FinishLine(); });
            break;
    }
}

void Hand::FinishLine() {
    // The brush goes off before the trip home, or the way back could leave paint too.
    _painter->SetEnabled(false);
    MoveTo(_startPos, [this] { DrawFinished(); });
}

void Hand::Dispose() {
    _moveTween.Cancel();
    _animEventTriggerDetector->AnimEventOccured.Remove(this, &Hand::OnAnimEvent);
}

}  // namespace XoX
