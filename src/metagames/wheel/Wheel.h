#pragma once

#include "framework/input/PlayerInputBase.h"
#include "framework/utilities/AnimEventTriggerDetector.h"
#include "framework/utilities/TweenWrapper.h"

namespace GameMechBehaviours::MicroMiniGames::Spinner {

using Utilities::TweenWrapper;

struct SliceSetup {
    int _money = 0;
    Ref<SceneObject> _obj;       ///< Shows the money.
    Ref<SceneObject> _itemSpot;  ///< Where a reward item is shown instead.
    Ref<Label> _text;
    Vec3 _showPosition;  ///< Where the slice is held up to the player, in the world.
};

/// One of a wheel's six slices: money, or a reward item.
class Slice final : public ComponentWith<SliceSetup> {
public:
    static constexpr float ShowSeconds = 0.5f;
    static constexpr float ShowScale = 1.4f;

    using ComponentWith::ComponentWith;

    int Money() const { return _money; }
    bool IsRewardObject() const { return _rew; }
    void SetRewObject(const SceneObject& shown);
    void SetRewObject(const TexturePtr& picture);
    /// Held up, paid, and put back; then the action runs.
    void OnSelected(Action action);
    void MyReset(Action action);

    /// The money, or -1 for the reward item.
    Event<int> SliceGot;

private:
    void CancelTweens();

    Vec3 _beforePos;
    Quat _beforeRot;
    Vec3 _beforeScale{1};
    Tween _moveTween, _scaleTween, _rotateTween, _delayTween;
    bool _rew = false;
};

/// The burst that shows when a spin ends, and hides itself again.
class Particles final : public Component {
public:
    static constexpr float LifeSeconds = 3.5f;

private:
    void OnEnable() override;

    Tween _delayTween;
};

struct WheelSetup {
    Ref<SceneObject> WheelObject;  ///< Turns about z.
    std::vector<Ref<Slice>> Slices;
    Ref<SceneObject> Particles;
    Ref<SceneObject> _pointer;  ///< Kicks at every tick.
    Ref<Collider> _collider;
};

/// A wheel of six slices that is also its own touch surface.
class Wheel : public ComponentWith<WheelSetup, PlayerInputBase> {
public:
    static constexpr float SpinSeconds = 3;
    static constexpr float GrowSeconds = 0.5f;
    static constexpr float TickDegrees = 10;

    using ComponentWith::ComponentWith;

    using WheelSetup::Slices;
    using WheelSetup::WheelObject;

    void Activate(Action action);
    void Deactivate(Action action);
    virtual void RotateWheel();
    void CallRotateComplete() { OnTurnComplete(); }
    bool RotateStarted() const { return rotateStarted; }

    Event<> OnTurnClicked;
    Event<> OnTurnComplete;

protected:
    void OnObjectSelected(const PointerEvent&) override { OnTurnClicked(); }
    void OnObjectDragged(const PointerEvent&) override { OnTurnClicked(); }
    /// The slice that this spin must land on, if any.
    virtual std::optional<int> RiggedLanding() { return {}; }

private:
    void Tick();

    bool rotateStarted = false;
    Ref<Slice> _selectedSlice;
    Tween _rotateTween;
    Tween _scaleTween;
    float _lastRotZ = 330;
};

class SoftWheel final : public Wheel {
public:
    using Wheel::Wheel;

    void SetRemainingText(int, int) {}
};

struct RewardedWheelSetup {
    Ref<Animator> _animator;
};

/// The mega wheel. Its first slice can hold a reward item, and then every spin lands there.
class RewardedWheel final : public ComponentWith<RewardedWheelSetup, Wheel> {
public:
    using ComponentWith::ComponentWith;

    void SetRewObject(const SceneObject& shown);
    void SetRewObject(const TexturePtr& picture);
    void RotateWheel() override;

private:
    std::optional<int> RiggedLanding() override;

    bool _notPickedYet = false;
};

struct Wheel3DButtonSetup {
    Ref<Animator> _animator;  ///< "Open", "Close", "Spin"; its cue "Closed" hides the button.
    Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;
};

/// A button in the booth.
class Wheel3DButton final : public ComponentWith<Wheel3DButtonSetup, PlayerInputBase> {
public:
    using ComponentWith::ComponentWith;

    void Activate();
    void Deactivate() { _animator->SetTrigger("Close"); }
    void ButtonClicked() { _animator->SetTrigger("Spin"); }
    void Enable() { _enabled = true; }
    void Disable() { _enabled = false; }

    Event<> OnTurnClicked;

private:
    void OnObjectSelected(const PointerEvent&) override;
    void OnAnimEvent(const std::string& key);

    bool _enabled = false;
};

}  // namespace GameMechBehaviours::MicroMiniGames::Spinner
