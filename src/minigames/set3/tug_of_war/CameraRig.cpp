/*
 * Moves the rig each frame by a clamped share of the way to a mark worked out afresh from the
 * teams. It learns that the tug is over from a team's being parented under a rope half.
 */
#include "minigames/set3/tug_of_war/CameraRig.h"

#include "minigames/set3/tug_of_war/Grounds.h"

namespace TugOfWar {

bool CameraRig::Over() const { return _rivals->IsWithin(*_ropes.PlayerRope) || _players->IsWithin(*_ropes.EnemyRope); }

Quat CameraRig::EndTurn() const { return FromEuler({0, 360 - _endYaw, 0}); }

Vec3 CameraRig::Mark() const {
    const Vec3 aim = EndTurn() * _endAim;
    const float hanging = SideTop - _hangingMiddle;
    if (_rivals->IsWithin(*_ropes.PlayerRope)) return Vec3{_ropes.PlayerRope->Position().x, hanging, 0} - aim;
    if (_players->IsWithin(*_ropes.EnemyRope)) return Vec3{_ropes.EnemyRope->Position().x, hanging, 0} - aim;
    const float rivals = _rivals->Position().x + _rivalsFront, players = _players->Position().x + _playersFront;
    // Only spread beyond the starting one draws the rig back: from 10 at the start to 14 now, by 4
    // times _drawBack.
    return Vec3{(rivals + players) / 2, 0, 0} + _drawBack * std::max(players - rivals - _startSpread, 0.0f);
}

void CameraRig::OnFirstFrame() { Object().SetPosition(Mark()); }

void CameraRig::OnFrame() {
    const float step = Clamp01(Time::Delta() * _pace);
    Object().SetPosition(glm::mix(Object().Position(), Mark(), step));
    if (Over()) Object().SetRotation(glm::slerp(Object().Rotation(), EndTurn(), step));
}

}  // namespace TugOfWar
