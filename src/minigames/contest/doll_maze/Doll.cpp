/*
 * Swings a doll's head and swaps her radar for her fire.
 */
#include "minigames/contest/doll_maze/Doll.h"

namespace DollMaze {

void Doll::Looking_Start() {
    const float ahead = _head->LocalEuler().y;
    // A 50-degree sweep around yaw 0 runs from -25 to 25.
    _head->SetLocalEuler({0, ahead - _angle / 2, 0});
    Tween::TurnLocal(*_head, Axis::Up, _angle, _duration).Ease(Ease::InOutCubic).PingPong();
}

void Doll::Fire() {
    _radarObject->SetActive(false);
    _fireObject->SetActive(true);
}

}  // namespace DollMaze
