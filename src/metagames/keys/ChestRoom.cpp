/*
 * Runs a visit to the chest room: chests are dealt to random places, a tap on a closed chest
 * spends a key, and when the keys run out the player may watch a video for a second set or leave.
 * Chests announce taps through the static ChestClicked, and the room answers by calling Open on
 * them. Money goes out through ChestOpened, once for each opening. Open and Close frame the visit,
 * and ChestGameFinished tells the owner to end it.
 */
#include "metagames/keys/ChestRoom.h"
#include "framework/managers/SoundManager.h"

#include "ads/QK_AdUtility.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "framework/managers/VibrationManager.h"
#include "framework/utilities/Extensions.h"
#include "metagames/keys/RewardedKeysManager.h"
#include "services/analytics/QK_AnalyticsUtility.h"
#include "ui/UIManager.h"
#include "ui/overlays/FeedbackUI.h"

namespace GameMechBehaviours::MetaGames::Chestroom {
namespace {

bool VideoIsReady() {
    return GameManager::Initialized() ? FeedbackUI::RequireRewardedVideo() : QK_AdUtility::HasRewardedVideo();
}

}  // namespace

void BaseChestBehaviour::OnCreate() {
    _animEventTriggerDetector->AnimEventOccured.Add(this, &BaseChestBehaviour::OnAnimEvent);
}

void BaseChestBehaviour::SetMoneyAmount(int amount) {
    _containingMoney = amount;
    _moneyAmountText->text = fmt::format("{}", amount);
}

void BaseChestBehaviour::PlayOpenAnimation() {
    // The amount must be set before this, since the payment takes whatever _containingMoney holds
    // when it is made.
    _due = true;
    Managers::VibrationManager::Vibrate(HapticTypes::Success);
    SoundManager::PlayOneShot(SoundTypes::CrashThings);
    _animator->SetTrigger("Open");
}

void BaseChestBehaviour::OnAnimEvent(const std::string& key) {
    if (key == "Opened") PayIfDue();
}

// An opening can be paid by the animation's event, by ResetChest or by the room's Close. Whichever
// comes first clears the flag and pays; the others then do nothing.
void BaseChestBehaviour::PayIfDue() {
    if (!std::exchange(_due, false)) return;
    SoundManager::PlayOneShot(SoundTypes::PlasmaBallCollectStar);
    ChestOpened(_containingMoney, IsRewarded(), IsPrimaryScore());
}

void BaseChestBehaviour::ResetChest() {
    PayIfDue();
    _animator->SetTrigger("Reset");
}

void ChestBehaviour::OnClicked() {
    // A tap only asks. The room opens the chest if it still has an unused key, so a chest tapped
    // without one stays closed.
    if (!_isOpened) ChestClicked(*this);
}

void ChestBehaviour::Open() {
    _isOpened = true;
    SetMoneyAmount(Chance().FromTo(GameConfig::NormalChestMinScore(), GameConfig::NormalChestMaxScore()));
    PlayOpenAnimation();
}

void ChestBehaviour::ResetChest() {
    BaseChestBehaviour::ResetChest();
    _isOpened = false;
}

void RewardedChestBehaviour::OnClicked() {
    // After a reward the lock stays on until ResetChest, so the mega chest opens at most once in a
    // visit. With no video or no reward it comes off for another try.
    if (std::exchange(_clickBlock, true)) return;
    QK_AnalyticsUtility::SendEvent("UI_Button_Rewarded_Chest", true, true);
    if (!VideoIsReady()) {
        _clickBlock = false;
        return;
    }
    QK_AdUtility::OnRewardedAdWatched.Add(this, &RewardedChestBehaviour::OnRewardedAdWatched);
    QK_AdUtility::ShowRewardedAd(std::string{Placement});
}

void RewardedChestBehaviour::OnRewardedAdWatched(const std::string&, const std::string& from, AdResult result) {
    if (from != Placement) return;
    QK_AdUtility::OnRewardedAdWatched.Remove(this, &RewardedChestBehaviour::OnRewardedAdWatched);
    if (result != AdResult::REWARD) {
        _clickBlock = false;
        return;
    }
    SetMoneyAmount(Chance().FromTo(GameConfig::MegaChestMinScore(), GameConfig::MegaChestMaxScore()));
    PlayOpenAnimation();
}

void RewardedChestBehaviour::ResetChest() {
    BaseChestBehaviour::ResetChest();
    _clickBlock = false;
}

void KeyBehaviour::UseKey() {
    _isUsed = true;
    Fire("Use");
}

void KeyBehaviour::ResetKey() {
    _isUsed = false;
    Fire("Reset");
}

void KeyBehaviour::Fire(std::string_view trigger) {
    // The caller has changed _isUsed already, even if the animator is not running and gets no
    // trigger. Open relies on this when it resets the keys of a room that is still hidden.
    if (_animator->IsRunning()) _animator->SetTrigger(trigger);
}

void ChestOpeningMetaMiniGameManager::OnCreate() {
    _watchRewardedButton->Clicked.Add(this, &ChestOpeningMetaMiniGameManager::OnWatchRewardedClicked);
    _noThanksButton->Clicked.Add(this, &ChestOpeningMetaMiniGameManager::Finish);
    ChestBehaviour::ChestClicked.Add(this, &ChestOpeningMetaMiniGameManager::OnChestClicked);
}

void ChestOpeningMetaMiniGameManager::Open() {
    _x3KeysAreUsed = false;
    _finishing = false;
    _adWait.reset();
    _watchRewardedButton->Object().SetActive(false);
    _noThanksButton->Object().SetActive(false);
    for (const auto& key : _keyBehaviours) key->ResetKey();
    for (const auto& chest : _chests) chest->ResetChest();

    // The chests are dealt from a copy, so _chests keeps them all for the next visit. With fewer
    // chests than places, the last places get none.
    std::vector<Ref<BaseChestBehaviour>> deck = _chests;
    for (const auto& place : _chestParents) {
        if (deck.empty()) break;
        const auto chest = Utilities::Extensions::PickRandom(deck, true);
        chest->Object().SetParent(*place, Keep::LocalPose);
        chest->Object().SetLocalPosition({});
    }
    Object().SetActive(true);
    // The keys' animators start with the room; they are shown unused.
    for (const auto& key : _keyBehaviours) key->ResetKey();
    if (GameManager::Initialized()) GameManager::UIManager().CloseOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
}

void ChestOpeningMetaMiniGameManager::Close() {
    // An opening still under way is paid before the room is hidden, so its money does not depend
    // on an animation that may not finish.
    for (const auto& chest : _chests) chest->PayIfDue();
    _adWait.reset();
    Object().SetActive(false);
    if (GameManager::Initialized() && GameConfig::CanShowKeySlotsOverlay())
        GameManager::UIManager().OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
}

void ChestOpeningMetaMiniGameManager::OnChestClicked(ChestBehaviour& chest) {
    // ChestClicked is static and not tied to a visit, so taps that reach a hidden or finishing
    // room are dropped here.
    if (!Object().IsActiveInScene() || _finishing) return;
    const auto usable = [](const Ref<KeyBehaviour>& key) { return !key->IsUsed(); };
    const auto key = std::ranges::find_if(_keyBehaviours, usable);
    if (key == _keyBehaviours.end()) return;
    (*key)->UseKey();
    chest.Open();
    // With three keys the first two chests return here. The third brings up the two buttons or, if
    // the extra keys are already in use, ends the visit after a second.
    if (std::ranges::any_of(_keyBehaviours, usable)) return;
    if (_x3KeysAreUsed) {
        _finishing = true;
        // This runs in real time, because the keys manager holds the game's time scale at 0 while
        // the room is open.
        Tween::After(Object(), FinishDelaySeconds, [this] { ChestGameFinished(); }).RealTime();
        return;
    }
    for (Button* button : {&*_watchRewardedButton, &*_noThanksButton}) {
        button->Object().SetActive(true);
        button->Object().SetLocalScale(0);
        Tween::Scale(button->Object(), 1, 0.35f).Ease(Ease::OutBack).Delay(0.6f).RealTime();
    }
}

void ChestOpeningMetaMiniGameManager::OnWatchRewardedClicked() {
    QK_AnalyticsUtility::SendEventWithParameters(
        "UI_Button_Rewarded_MoreKeys",
        {{"PrimaryMoneyEarned", RewardedKeysManager::SessionScoreOnlyNonRewarded()},
         {"SecondaryMoneyEarned", RewardedKeysManager::SessionSecondaryScoreOnlyNonRewarded()}},
        true, true);
    if (!VideoIsReady()) return;
    _watchRewardedButton->Object().SetActive(false);
    // The subscription belongs to this object, so Open and Close can drop a pending one by
    // releasing it.
    _adWait = std::make_unique<Tracked>();
    QK_AdUtility::OnRewardedAdWatched.Add(_adWait.get(),
                                          [this](const std::string& unitId, const std::string& from, AdResult result) {
                                              OnMoreKeysWatched(unitId, from, result);
                                          });
    QK_AdUtility::ShowRewardedAd(std::string{MoreKeysPlacement});
}

void ChestOpeningMetaMiniGameManager::OnMoreKeysWatched(const std::string&, const std::string& from, AdResult result) {
    if (from != MoreKeysPlacement) return;
    QK_AdUtility::OnRewardedAdWatched.RemoveAll(_adWait.get());
    // Without a reward the watch button stays hidden, and the button to leave is the way on.
    if (result != AdResult::REWARD) return;
    _noThanksButton->Object().SetActive(false);
    _x3KeysAreUsed = true;
    for (const auto& key : _keyBehaviours) key->ResetKey();
}

void ChestOpeningMetaMiniGameManager::Finish() {
    // The flag is shared with the delayed ending in OnChestClicked, so ChestGameFinished goes out
    // once in a visit.
    if (std::exchange(_finishing, true)) return;
    ChestGameFinished();
}

}  // namespace GameMechBehaviours::MetaGames::Chestroom
