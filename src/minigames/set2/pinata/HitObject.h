#pragma once

#include "minigames/common/Touch.h"

namespace Pinata {

NAMED_ENUM(PinataKey, Still, Hit)

struct HitObjectSetup {
    Ref<Touch> _touch;  ///< On the pinata's collider.
    Ref<Animator> _animator;
    Ref<Body> _rigidbody;
    float _hitPower = 0;                     ///< Metres a second that a tap gives the pinata where it lands.
    std::vector<Ref<SceneObject>> _pinatas;  ///< Intact, battered and more battered.
    int _firstChangeLimit = 0;
    int _secondChangeLimit = 0;
};

/// The pinata on its rope: a tap on it knocks it swinging from where it landed, and it looks the worse for it.
class PinataHitObject final : public ComponentWith<HitObjectSetup> {
public:
    using ComponentWith::ComponentWith;

    /// At every hit, with where it landed.
    Event<Vec3> OnHitObject;

    bool IsEnabled = false;
    int Hits() const { return _hitCounter; }

private:
    void OnFirstFrame() override { _touch->Pressed.Add(this, &PinataHitObject::Tapped); }
    void Tapped(const PointerEvent& tap);
    void PinataHitChange();
    bool Showing(std::size_t model) const { return _pinatas[model]->IsActive(); }
    void Swap(std::size_t from, std::size_t to);

    int _hitCounter = 0;
};

}  // namespace Pinata
