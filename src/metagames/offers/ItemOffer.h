#pragma once

#include "framework/micro/RewardedItemGame.h"
#include "framework/utilities/AnimEventTriggerDetector.h"

namespace GameMechBehaviours::MicroMiniGames::Sashimi {

struct ItemOfferSetup {
    Ref<Animator> _animator;  ///< "Start", then "Open" for a grant or "Close"; cues "FinishWatched", "FinishUnwatched".
    Ref<Utilities::AnimEventTriggerDetector> _animEventTrigger;
    Ref<Button> _rewardedButton;
    Ref<Button> _noThanksButton;
    Ref<Image> _changeableShowRewardedObjectImage;
    Ref<Label> _changeableShowRewardedObjectName;
    Ref<Label> _moneyText;  ///< Only where the item is bought.
};

/// Offers one of the game's locked reward items, paid for with a video or with money, and closes on its
/// animation's last cue.
class ItemOffer : public ComponentWith<ItemOfferSetup, MiniGames::RewardedItemGame> {
public:
    ItemOffer(ItemOfferSetup setup, const MiniGames::MicroGameSetup& base, MiniGames::ButtonEvents events,
              bool forMoney = false)
        : ComponentWith(std::move(setup), base, events), _forMoney(forMoney) {}

    bool CheckMicroGameCanBeOpened(bool hasRewardedObjects, MiniGameTypes miniType, bool frontMicroGame, bool is2D,
                                   bool is3D, int prize, bool restarted) const override;
    void OnRewardedPressed() override;

protected:
    void OnJustBeforeMicroGameActivated() override;
    void OnJustAfterMicroGameActivated() override;
    void OnJustBeforeMicroGameDeActivated() override;
    void SetButtonsActive() override;
    void SetButtonsDeactive() override;
    void HandleMicroGameClosing(bool rewardedWatched) override;
    void GrantReward() override;

private:
    void OnAnimEventOccured(const std::string& key);

    bool _forMoney;
    int _prize = 0;
};

/// The item pop: a video unlocks the item.
class Sashimi final : public ItemOffer {
public:
    Sashimi(ItemOfferSetup setup, const MiniGames::MicroGameSetup& base)
        : ItemOffer(std::move(setup), base, {"UI_Button_Rewarded_ItemPop", "UI_Button_ItemPop_NoThanks"}) {}
};

/// The item offer: the item is bought with money at the game's price.
class SashimiWithMoney final : public ItemOffer {
public:
    SashimiWithMoney(ItemOfferSetup setup, const MiniGames::MicroGameSetup& base)
        : ItemOffer(std::move(setup), base, {"UI_Button_Item_Buy", "UI_Button_Item_NoThanks"}, true) {}
};

}  // namespace GameMechBehaviours::MicroMiniGames::Sashimi

namespace GameMechBehaviours::MicroMiniGames::MysteryBox {

/// The gift box: as the item pop, with its own events.
class MysteryBox final : public Sashimi::ItemOffer {
public:
    MysteryBox(Sashimi::ItemOfferSetup setup, const MiniGames::MicroGameSetup& base)
        : ItemOffer(std::move(setup), base, {"UI_Button_Rewarded_GiftBox", "UI_Button_GiftBox_NoThanks"}) {}
};

}  // namespace GameMechBehaviours::MicroMiniGames::MysteryBox
