#include "minigames/contest/glass_bridge/Follower.h"

namespace GlassBridge {

void Follower::ConvertToFinish() {
    Tween::Value(Object(), FollowOffset, FinishOffset, FinishSeconds, [this](Vec3 offset) {
        FollowOffset = offset;
    }).OnComplete([this] { Tween::After(Object(), SettleSeconds, [this] { Enabled = false; }); });
    Tween::RotateX(Object(), FinishRotationX, FinishSeconds);
}

}  // namespace GlassBridge
