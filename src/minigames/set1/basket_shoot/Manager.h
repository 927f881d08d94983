#pragma once

#include "minigames/set1/basket_shoot/Gameplay.h"

namespace BasketShoot {

/// The player's fingers on the court. Nothing listens to them: the shots come from the swipe.
struct InputSetup {
    bool _multiTouchSupport = true;
};

class BasketBossInputManager final : public ComponentWith<InputSetup, PlayerInputBase> {
public:
    using ComponentWith::ComponentWith;

    Event<const PointerEvent&> OnDrag;
    Event<const PointerEvent&> OnSelected;
    Event<const PointerEvent&> OnReleased;

private:
    void OnObjectDragged(const PointerEvent& event) override { OnDrag(event); }
    void OnObjectSelected(const PointerEvent& event) override { OnSelected(event); }
    void OnObjectReleased(const PointerEvent& event) override { OnReleased(event); }
    void InitOnActivate() override { MultiTouchSupport = _multiTouchSupport; }
};

struct ManagerSetup {};

/// Five baskets before the balls run out. The gameplay runs by itself; the manager only ends the game.
class BasketBossMinigameManager final : public MiniGameWith<ManagerSetup>, public Single<BasketBossMinigameManager> {
public:
    using ComponentWith::ComponentWith;

    void Finish();
    /// Those of this game's objects, and no one else's: the HUD, the balloons and the haptics keep theirs.
    void CancelGameTweens() { Tween::CancelAllWithin(Object()); }

private:
    void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;
};

using Manager = BasketBossMinigameManager;

}  // namespace BasketShoot
