/*
 * Turns the state of the tug into pictures each frame: the tide's marker and arrow, the rope's
 * line over the gap and the fill of the bar's band. It only reads the teams and the rules, and
 * never moves a team.
 */
#include "minigames/set3/tug_of_war/Looks.h"

#include "art/Palette.h"
#include "minigames/set3/tug_of_war/Grounds.h"

namespace TugOfWar {

float PullSign::Tide() const {
    // Both shares are clamped to 0..1, so rivals behind x = 0 count as 0, not as a loss.
    const float won = Clamp01(_rivals->Position().x / Tuning::WinX);
    const float lost = Clamp01((_ownStart - _ownTeam->Position().x) / (_ownStart - Tuning::LossX));
    return won - lost;
}

void PullSign::OnFrame() {
    const float tide = Tide();
    Vec3 at = _marker->LocalPosition();
    at.y = Lerp(at.y, tide * _reach, Clamp01(Time::Delta() * 12));
    _marker->SetLocalPosition(at);

    const bool pulling = _rules->Activated() && !_rules->Completed();
    _arrow->Object().SetActive(pulling);
    if (!pulling) return;
    const bool gaining = _rules->StrengthBarBehaviour->OnIndicating();
    // The bob climbs from 0 to 1 and snaps back, so the arrow slides from 44 to 54 units out.
    _bob = std::fmod(_bob + Time::Delta() * 2.5f, 1.0f);
    _arrow->color = gaining ? Palette::Green : Palette::Red;
    _arrow->Object().SetLocalEuler({0, 0, gaining ? 0.0f : 180.0f});
    _arrow->Object().SetLocalPosition({0, (gaining ? 1 : -1) * (44 + 10 * _bob), 0});
}

void RopeSpan::OnFrame() {
    auto& line = Object().Get<Line>();
    line.points.clear();
    if (_cutter->Position().y > RopeHeight) line.points = {_from->Position(), _to->Position()};
}

void BandFill::OnFrame() {
    const float top = _up->LocalPosition().y, bottom = _down->LocalPosition().y;
    auto& rect = Object().Get<UiRect>();
    rect.SetPosition({0, (top + bottom) / 2});
    rect.SetSize({44, std::max(top - bottom, 0.0f)});
}

}  // namespace TugOfWar
