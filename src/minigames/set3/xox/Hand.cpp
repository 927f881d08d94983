#include "minigames/set3/xox/Hand.h"

namespace XoX {
namespace {

constexpr float LineLength = 4.0f / 3;  ///< Of the distance between the line's end pieces.
constexpr float LineLead = 1.0f / 5;    ///< How far before its first end the line starts.

}  // namespace

void Hand::Initialize(std::string_view myChar) {
    _animEventTriggerDetector->AnimEventOccured.Add(this, &Hand::OnAnimEvent);
    _animator->SetTrigger("Open");
    _painter->SetEnabled(false);
    _myChar = myChar;
    const Color paint = _myChar == "x" ? _xColor : _oColor;
    _painter->SetPaint(paint);
    _bristles->material.color = paint;
    _childPos = Object().Child(0).Position();
}

Vec3 Hand::Above(Vec3 point) const {
    return Object().Position() + (point - _childPos) + Axis::Up * Lift - Object().Forward() * Reach;
}

void Hand::MoveTo(Vec3 to, Action then) {
    _moveTween.Cancel();
    _moveTween = Tween::Move(Object(), to, MoveSeconds).OnComplete(std::move(then));
}

void Hand::GetToPosition(Vec3 position) {
    MoveTo(Above(position), [this] { _animator->SetTrigger(_myChar); });
}

void Hand::PlayEndingLine(const std::array<Ref<XoXPiece>, 2>& pieces) {
    _pieces = {pieces[0]->Object().Position(), pieces[1]->Object().Position()};
    MoveTo(Above(_pieces[0]) + (_pieces[0] - _pieces[1]) * LineLead, [this] { _animator->SetTrigger("Line"); });
}

void Hand::OnAnimEvent(const std::string& name) {
    if (name == "OpenFinished") {
        _startPos = Object().Position();
    } else if (name == "StartDraw") {
        _painter->SetEnabled(true);
        VibrationManager::TriggerVibration(HapticTypes::LightImpact, 1, 3, false);
    } else if (name == "StopDraw") {
        _painter->SetEnabled(false);
    } else if (name == "DrawFinished") {
        MoveTo(_startPos, [this] { DrawFinished(); });
    } else if (name == "LineFinished") {
        MoveTo(Object().Position() + (_pieces[1] - _pieces[0]) * LineLength, [this] { FinishLine(); });
    }
}

void Hand::FinishLine() {
    _painter->SetEnabled(false);
    MoveTo(_startPos, [this] { DrawFinished(); });
}

void Hand::Dispose() {
    _moveTween.Cancel();
    _animEventTriggerDetector->AnimEventOccured.Remove(this, &Hand::OnAnimEvent);
}

}  // namespace XoX
