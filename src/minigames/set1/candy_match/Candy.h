#pragma once

#include "minigames/common/Game.h"
#include "minigames/common/Touch.h"
#include "minigames/set1/candy_match/Tuning.h"

namespace CandyMatch {

NAMED_ENUM(Shape, Triangle, Sphere, Square, Hexagon, Umbrella, Star)
NAMED_ENUM(State, Open, Close)
/// The case's animator: it starts shut, and its triggers swing the lid.
NAMED_ENUM(CaseKey, Closed, Open, Close)

inline constexpr Shape Shapes[] = {Shape::Triangle, Shape::Sphere,   Shape::Square,
                                   Shape::Hexagon,  Shape::Umbrella, Shape::Star};

struct CandySetup {
    Shape _shape = Shape::Triangle;
    Ref<Animator> _animator;  ///< With the triggers `CaseKey::Open` and `CaseKey::Close`, each of `AnimSeconds`.
    Ref<Collider> _collider;
    Ref<Touch> _touch;  ///< On the collider.
    Ref<SceneObject> _innerCandy;
};

/// A case on the table with one candy inside. A tap opens it, or closes it again.
class CandyMatchCandy final : public ComponentWith<CandySetup> {
public:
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
    void OnCreate() override;
    void Tapped(const PointerEvent&);
    void Swing(CaseKey trigger, State state, bool isActive, Event<CandyMatchCandy&> CandyMatchCandy::*raised);

    State _state = State::Close;
};

}  // namespace CandyMatch
