#pragma once

#include "minigames/common/Game.h"

namespace CandyMatch {

NAMED_ENUM(Shape, Triangle, Sphere, Square, Hexagon, Umbrella, Star)
NAMED_ENUM(State, Open, Close)

inline constexpr Shape Shapes[] = {Shape::Triangle, Shape::Sphere,   Shape::Square,
                                   Shape::Hexagon,  Shape::Umbrella, Shape::Star};

struct CandySetup {
    Shape _shape = Shape::Triangle;
    Ref<Animator> _animator;  ///< With the states "Open" and "Close", each a quarter of a second.
    Ref<Collider> _collider;
    Ref<SceneObject> _innerCandy;
};

/// A case on the table with one candy inside. A tap opens it, or closes it again.
class CandyMatchCandy final : public ComponentWith<CandySetup>, public PointerReceiver {
public:
    static constexpr float AnimSeconds = 0.25f;

    using ComponentWith::ComponentWith;

    Shape GetShape() const { return _shape; }
    SceneObject& InnerCandy() const { return *_innerCandy; }
    State GetState() const { return _state; }
    void SetState(State state) { _state = state; }

    /// The case takes taps again at the end only with `isActive`.
    void OpenCase(bool isActive);
    void CloseCase(bool isActive);
    void SetActiveInputs(bool active) { _collider->SetEnabled(active); }
    /// Those of the case and of the candy in it.
    void CancelTween() { Tween::CancelAllWithin(Object()); }

    Event<CandyMatchCandy&> OnCaseOpened;
    Event<CandyMatchCandy&> OnCaseClosed;

private:
    void OnPointerDown(const PointerEvent&) override;
    void Swing(const char* trigger, State state, bool isActive, Event<CandyMatchCandy&> CandyMatchCandy::*raised);

    State _state = State::Close;
};

}  // namespace CandyMatch
