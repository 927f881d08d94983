#pragma once

#include "minigames/common/Game.h"

namespace ClawMachine {

inline constexpr const char* GiftBoxTag = "GiftBox";
inline constexpr const char* FinishTag = "Finish";    ///< The chute's floor.
inline constexpr const char* RespawnTag = "Respawn";  ///< Where a box that missed the chute comes to rest.

struct BoxSetup {
    Ref<Body> Rigidbody;
};

/// The prize: it says when it lands in the chute, and when it comes to rest anywhere else, where it then lies still
/// to be grabbed again.
class ClawMachineBoxBehaviour final : public ComponentWith<BoxSetup>, public ContactReceiver {
public:
    using BoxSetup::Rigidbody;
    using ComponentWith::ComponentWith;

    Event<> OnFinish;
    Event<> OnRespawn;

private:
    void OnCollisionEnter(const Contact& contact) override;
};

struct BallColorizerSetup {
    std::vector<Ref<Model>> _ballMeshRenderers;  ///< The balls that fill the machine's floor.
    std::vector<Color> _colorPool;
};

/// Paints each ball of the machine's floor a colour drawn from the pool.
class ClawMachineBallColorizer final : public ComponentWith<BallColorizerSetup> {
public:
    using ComponentWith::ComponentWith;

    void ColorizeBalls();
};

}  // namespace ClawMachine
