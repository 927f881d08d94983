#pragma once

#include "framework/micro/MicroGameManager.h"

namespace GameMechBehaviours::MiniGames {

/// The analytics events of a micro-game's two buttons.
struct ButtonEvents {
    std::string_view rewarded;
    std::string_view noThanks;
};

/// A micro-game whose video wins one of the mini-game's locked reward items, drawn as it opens.
class RewardedItemGame : public MicroGameManager {
public:
    RewardedItemGame(const MicroGameSetup& setup, ButtonEvents events) : MicroGameManager(setup), _events(events) {}

    /// The item on offer.
    int OfferedItem() const { return _itemToChange; }

    /// The mini-game's reward items that are still locked, in order.
    static std::vector<int> LockedItems(MiniGameTypes game);

protected:
    /// Draws a locked item to offer; with none left, keeps the one before and says so.
    bool DrawLockedItem();

    void HandleRewardedButtonEvent() override;
    void HandleNoThanksButtonEvent() override;
    void OnJustAfterMicroGameDeActivated() override {}

    int _itemToChange = 0;

private:
    ButtonEvents _events;
};

}  // namespace GameMechBehaviours::MiniGames
