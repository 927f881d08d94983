#pragma once

#include "minigames/common/CameraFollower.h"
#include "minigames/contest/glass_bridge/Tuning.h"

namespace GlassBridge {

struct FollowerSetup {
    Vec3 FinishOffset = Tuning::FinishOffset;
    float FinishRotationX = Tuning::FinishRotationX;  ///< Degrees.
};

/// Rides behind the contestant without moving sideways, and at the far end swings round to watch it cheer.
class GlassBridgeCameraFollower final : public ComponentWith<FollowerSetup, CameraFollower> {
public:
    using ComponentWith::ComponentWith;
    using FollowerSetup::FinishOffset;
    using FollowerSetup::FinishRotationX;

    void Initialize() { ChangeFollowMethod(FollowMethod); }
    void ConvertToFinish() { Start(SwingRound()); }

private:
    Routine SwingRound();
};

using Follower = GlassBridgeCameraFollower;

}  // namespace GlassBridge
