#include "metagames/offers/ItemOffer.h"

#include "framework/managers/GameDataManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "framework/managers/RewardedObjectManager.h"
#include "framework/managers/VibrationManager.h"
#include "services/analytics/QK_AnalyticsUtility.h"

namespace GameMechBehaviours::MicroMiniGames::Sashimi {
namespace {

using Managers::ItemStatus;
using Managers::RewardedObjectManager;

std::vector<int> LockedItems(MiniGameTypes game) {
    std::vector<int> locked;
    for (int item = 0; item < RewardedObjectManager::GetItemCount(game); ++item) {
        if (RewardedObjectManager::GetItemData(game, item) == ItemStatus::Lock) locked.push_back(item);
    }
    return locked;
}

}  // namespace

bool ItemOffer::CheckMicroGameCanBeOpened(bool hasRewardedObjects, MiniGameTypes miniType, bool, bool is2D, bool is3D,
                                          int prize, bool restarted) const {
    if (restarted || !hasRewardedObjects) return false;
    if (!((is2D && Is2DGame()) || (is3D && !Is2DGame()))) return false;
    if (_kind.forMoney && (prize == 0 || Managers::GameDataManager::Score() < prize)) return false;
    return !LockedItems(miniType).empty();
}

void ItemOffer::OnJustBeforeMicroGameActivated() {
    const auto locked = LockedItems(_miniGameType);
    _itemToChange = locked.empty() ? 0 : locked[std::size_t(Chance().Below(int(locked.size())))];
    _animEventTrigger->AnimEventOccured.Add(this, &ItemOffer::OnAnimEventOccured);
    _rewardedButton->Clicked.Add(this, &ItemOffer::OnRewardedPressed);
    _noThanksButton->Clicked.Add(this, &ItemOffer::OnNoThanksClicked);

    const auto game = Managers::MiniGameSystemManager::CurrentMiniGameManager();
    const auto index = std::size_t(_itemToChange - 1);
    if (game && index < game->RewardedObjectSprites().size()) {
        const TexturePtr& sprite = game->RewardedObjectSprites()[index];
        _changeableShowRewardedObjectImage->picture = sprite;
        _changeableShowRewardedObjectName->text = game->RewardedObjectName(index);
    }
    if (_kind.forMoney && game) {
        _prize = game->ObjectPrizeForSashimiWithMoney();
        _moneyText->text = std::to_string(_prize);
    }
}

void ItemOffer::OnJustAfterMicroGameActivated() {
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

void ItemOffer::HandleRewardedButtonEvent() { QK_AnalyticsUtility::SendEvent(std::string{_kind.getEvent}, true, true); }

void ItemOffer::HandleNoThanksButtonEvent() {
    QK_AnalyticsUtility::SendEvent(std::string{_kind.noThanksEvent}, true, true);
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
    if (!_kind.forMoney) return MicroGameManager::OnRewardedPressed();
    HandleRewardedButtonEvent();
    if (!Managers::GameDataManager::DoesPlayerHaveXPrimaryMoney(_prize)) return;
    SetButtonsDeactive();
    QK_AdUtility::ShowInterstitialAd(Placement());
    Managers::VibrationManager::Vibrate(HapticTypes::SoftImpact);
    Managers::GameDataManager::OnSpendMoney(_prize);
    Grant();
}

void ItemOffer::OnRewardedAdWatched(const std::string&, const std::string& from, AdResult result) {
    SetButtonsActive();
    if (result != AdResult::REWARD || from != Placement()) return;
    SetButtonsDeactive();
    Grant();
}

void ItemOffer::Grant() {
    Managers::RewardedObjectManager::Select(_miniGameType, _itemToChange);
    HandleMicroGameClosing(true);
}

void ItemOffer::HandleMicroGameClosing(bool rewardedWatched) {
    _animator->SetTrigger(rewardedWatched ? "Open" : "Close");
}

void ItemOffer::OnAnimEventOccured(const std::string& key) {
    if (key != "FinishWatched" && key != "FinishUnwatched") return;
    _animEventTrigger->AnimEventOccured.Remove(this, &ItemOffer::OnAnimEventOccured);
    DeActivateMicroGame(key == "FinishWatched");
}

}  // namespace GameMechBehaviours::MicroMiniGames::Sashimi
