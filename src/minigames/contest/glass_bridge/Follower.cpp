/*
 * Swings the camera round at the finish by moving the follow offset and tilt together, and stops
 * following only after they settle.
 */
#include "minigames/contest/glass_bridge/Follower.h"

namespace GlassBridge {

Routine Follower::SwingRound() {
    Tween::Value(Object(), FollowOffset, FinishOffset, Tuning::FinishSeconds,
                 [this](Vec3 offset) { FollowOffset = offset; });
    Tween::RotateX(Object(), FinishRotationX, Tuning::FinishSeconds);
    co_await Seconds(Tuning::FinishSeconds);
    co_await Seconds(Tuning::SettleSeconds);
    Enabled = false;
}

}  // namespace GlassBridge
