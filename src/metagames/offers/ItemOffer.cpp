/*
 * Runs an offer of one locked item from the check whether it may appear to its closing. Before
 * activation an item is drawn, the handlers are attached and the picture, name and price are
 * filled in; after it the "Start" animation plays. A grant or a refusal does not close the offer
 * directly: it sets a trigger, and the animation's last cue then deactivates the game. The
 * handlers added on the way in are removed on the way out, so the two hooks must stay in step.
 */
#include "metagames/offers/ItemOffer.h"

#include "framework/managers/GameDataManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "framework/managers/RewardedObjectManager.h"
#include "framework/managers/VibrationManager.h"

namespace GameMechBehaviours::MicroMiniGames::Sashimi {

bool ItemOffer::CheckMicroGameCanBeOpened(bool hasRewardedObjects, MiniGameTypes miniType, bool, bool is2D, bool is3D,
                                          int prize, bool restarted) const {
    if (restarted || !hasRewardedObjects) return false;
    // The offer's kind must be among those asked for: with both flags set either kind passes, with
    // neither none does.
    if (!((is2D && Is2DGame()) || (is3D && !Is2DGame()))) return false;
    // A price of 0 means no sale, and a score equal to the price is enough: 100 buys at 100 but
    // not at 101.
    if (_forMoney && (prize == 0 || Managers::GameDataManager::Score() < prize)) return false;
    return !LockedItems(miniType).empty();
}

void ItemOffer::OnJustBeforeMicroGameActivated() {
    // Items are numbered from one, so 0 can stand for "nothing drawn".
    if (!DrawLockedItem()) _itemToChange = 0;
    _animEventTrigger->AnimEventOccured.Add(this, &ItemOffer::OnAnimEventOccured);
    _rewardedButton->Clicked.Add(this, &ItemOffer::OnRewardedPressed);
    _noThanksButton->Clicked.Add(this, &ItemOffer::OnNoThanksClicked);

    const auto game = Managers::MiniGameSystemManager::CurrentMiniGameManager();
    // Item 3 becomes index 2. Item 0 wraps round to the largest std::size_t, so the size check
    // below fails and picture and name stay as they were.
    const auto index = std::size_t(_itemToChange - 1);
    if (game && index < game->RewardedObjectSprites().size()) {
        const TexturePtr& sprite = game->RewardedObjectSprites()[index];
        _changeableShowRewardedObjectImage->picture = sprite;
        _changeableShowRewardedObjectName->text = game->RewardedObjectName(index);
    }
    if (_forMoney && game) {
        // The price is kept as shown, so the press later charges the same amount that the label
        // promised.
        _prize = game->ObjectPrizeForSashimiWithMoney();
        _moneyText->text = std::to_string(_prize);
    }
}

void ItemOffer::OnJustAfterMicroGameActivated() {
    // Offers built as 2D have no camera, hence the test.
    if (auto camera = MicroGameCamera()) {
        camera->Object().SetActive(false);
        camera->Object().SetActive(true);
    }
    _animator->SetTrigger("Start");
}

void ItemOffer::OnJustBeforeMicroGameDeActivated() {
    _animEventTrigger->AnimEventOccured.Remove(this, &ItemOffer::OnAnimEventOccured);
    _rewardedButton->Clicked.Remove(this, &ItemOffer::OnRewardedPressed);
    _noThanksButton->Clicked.Remove(this, &ItemOffer::OnNoThanksClicked);
}

void ItemOffer::SetButtonsActive() {
    _rewardedButton->SetEnabled(true);
    _noThanksButton->SetEnabled(true);
}

void ItemOffer::SetButtonsDeactive() {
    _rewardedButton->SetEnabled(false);
    _noThanksButton->SetEnabled(false);
}

void ItemOffer::OnRewardedPressed() {
    if (!_forMoney) return MicroGameManager::OnRewardedPressed();
    HandleRewardedButtonEvent();
    // With too little money the press ends here, before the buttons go dead, so the player can
    // still decline. Past this line they are disabled before any money moves, so that a second
    // press cannot pay again.
    if (!Managers::GameDataManager::DoesPlayerHaveXPrimaryMoney(_prize)) return;
    SetButtonsDeactive();
    QK_AdUtility::ShowInterstitialAd(Placement());
    Managers::VibrationManager::Vibrate(HapticTypes::SoftImpact);
    Managers::GameDataManager::OnSpendMoney(_prize);
    GrantReward();
}

void ItemOffer::GrantReward() {
    Managers::RewardedObjectManager::Select(_miniGameType, _itemToChange);
    HandleMicroGameClosing(true);
}

void ItemOffer::HandleMicroGameClosing(bool rewardedWatched) {
    _animator->SetTrigger(rewardedWatched ? "Open" : "Close");
}

void ItemOffer::OnAnimEventOccured(const std::string& key) {
    if (key != "FinishWatched" && key != "FinishUnwatched") return;
    // Detached before deactivating, so that one closing cue cannot deactivate the game twice.
    _animEventTrigger->AnimEventOccured.Remove(this, &ItemOffer::OnAnimEventOccured);
    DeActivateMicroGame(key == "FinishWatched");
}

}  // namespace GameMechBehaviours::MicroMiniGames::Sashimi
