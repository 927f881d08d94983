#pragma once

#include "minigames/common/CameraFollower.h"

namespace GlassBridge {

struct FollowerSetup {
    Vec3 FinishOffset{0, 3.4f, -6.4f};
    float FinishRotationX = 20;  ///< Degrees.
};

/// Rides behind the contestant without moving sideways, and at the far end swings round to watch it cheer.
class GlassBridgeCameraFollower final : public ComponentWith<FollowerSetup, CameraFollower> {
public:
    static constexpr float FinishSeconds = 0.4f;
    static constexpr float SettleSeconds = 0.2f;

    using ComponentWith::ComponentWith;
    using FollowerSetup::FinishOffset;
    using FollowerSetup::FinishRotationX;

    void Initialize() { ChangeFollowMethod(FollowMethod); }
    void ConvertToFinish();
};

using Follower = GlassBridgeCameraFollower;

}  // namespace GlassBridge
