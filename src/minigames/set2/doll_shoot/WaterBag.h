#pragma once

#include "minigames/common/Game.h"

namespace DollShoot {

NAMED_ENUM(BagKey, Held, Fire, Explode)

/// Tags of what a bag may meet.
inline constexpr std::string_view DollTag = "DuckPlayer";
inline constexpr std::string_view WagonTag = "Caravana";

struct WaterBagSetup {
    Ref<Animator> _waterBagAnim;
    Ref<SceneObject> _explodeParticle;
    float _bagSpeed = 0;  ///< Metres a second.
};

/// A bean bag of water: thrown, it flies straight on until it meets a doll or the wagon, and bursts there.
class WaterBagBehaviour final : public ComponentWith<WaterBagSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

    /// Where it burst, on a doll or not.
    Event<Vec3, bool> Burst;

    void Fire(Vec3 direction);
    void Destroy() { Object().SetActive(false); }
    bool IsMoving() const { return _isMoving; }

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    bool _isMoving = false;
    Vec3 _fireDirection;
    Task _hide;
};

}  // namespace DollShoot
