#pragma once

namespace TugOfWar {

struct TugOfWarInputSetup {
    bool _multiTouchSupport = true;
};

/// Raises the followed finger's press, drag and release.
class TugOfWarInputManager final : public ComponentWith<TugOfWarInputSetup, PlayerInputBase> {
public:
    using ComponentWith::ComponentWith;

    Event<> OnSelected;
    Event<const PointerEvent&> OnDrag;
    Event<> OnReleased;

private:
    void OnObjectSelected(const PointerEvent&) override { OnSelected(); }
    void OnObjectDragged(const PointerEvent& event) override { OnDrag(event); }
    void OnObjectReleased(const PointerEvent&) override { OnReleased(); }
    void InitOnActivate() override { MultiTouchSupport = _multiTouchSupport; }
};

/// The two arrows that bound the target band, and how the band jumps.
struct Arrows {
    Ref<SceneObject> Up;
    Ref<SceneObject> Down;
    float MaxLimit = 170;
    float MinLimit = -170;
    /// The band never gets thinner than this. Left to shrink on every fifth jump, it would close for good after a few
    /// minutes and leave a level that could no longer be won.
    float MinHeight = 40;
    float _reverse = 1;
    int _counter = 1;

    /// Moves the band up or down by 60 to 180, alternately, shrinking it on every fifth jump and growing it on every
    /// sixth that is not a fifth.
    void ChangePositionRandom(float gap);
};

struct StrengthBarSetup {
    Ref<TugOfWarInputManager> _inputManager;
    Ref<SceneObject> _indicator;
    Ref<Image> _indicatorImage;
    Arrows _arrows;
    float _speed = 110;  ///< How fast the indicator sinks, in bar units a second.
    float _amount = 30;  ///< How far one tap lifts it.
    float GapValue = 0;
};

/// The bar on the screen: taps lift its indicator, which sinks all the time, into a band that jumps about.
class StrengthBarBehaviour final : public ComponentWith<StrengthBarSetup> {
public:
    using ComponentWith::ComponentWith;
    using StrengthBarSetup::GapValue;

    /// The indicator's travel, in bar units either side of the middle.
    static constexpr float Travel = 178;

    /// The indicator is inside the band.
    bool OnIndicating() const { return _onIndicating; }
    float IndicatorY() const { return _indicator->LocalPosition().y; }
    void Dispose();

    Event<> OnFirstClick;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnClick();
    void Pump();
    void JumpBand();
    void SetIndicatorY(float y);

    bool _firstClick = false;
    bool _disposed = false;
    bool _onIndicating = false;
};

}  // namespace TugOfWar
