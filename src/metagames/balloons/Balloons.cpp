/*
 * Runs two kinds of floating balloon, one that holds a key and one that pays for a watched video.
 * A key balloon pops at once and hands itself to the listeners of Popped; ResetBubble makes it
 * whole for the next showing. A money balloon pops only when the ad event reports a reward for its
 * own placement, and its overlay closes on the event that its animation sends. In both, _blocked
 * keeps a second tap from starting the same thing twice.
 */
#include "metagames/balloons/Balloons.h"
#include "framework/managers/SoundManager.h"

#include "ads/QK_AdUtility.h"
#include "art/Parts.h"
#include "framework/GameManager.h"
#include "framework/managers/VibrationManager.h"
#include "services/analytics/QK_AnalyticsUtility.h"
#include "ui/UIManager.h"
#include "ui/overlays/FeedbackUI.h"

namespace GameMechBehaviours::MetaGames::Chestroom {

void Floating3DRewardedKeyBubbleUIElement::ResetBubble() {
    StartFloating();
    // The keys manager hides this object when it takes the key out, so it has to be shown again
    // here.
    _keyObject->SetActive(true);
    _isInGamePopped = false;
    _blocked = false;
    if (_animator->IsRunning()) _animator->SetTrigger("Reset");
    for (const auto& collider : _colliders) collider->SetEnabled(true);
}

void Floating3DRewardedKeyBubbleUIElement::OnTappedOnTheItem() {
    if (std::exchange(_blocked, true)) return;
    Pop(true);
}

// A tap passes true, the overlay passes false at the level's end. The colliders go off before the
// animation starts, so the bursting balloon takes no more taps, and Popped goes out last, when the
// balloon has already stopped.
void Floating3DRewardedKeyBubbleUIElement::Pop(bool isInGamePop) {
    _isInGamePopped = isInGamePop;
    QK_AnalyticsUtility::SendEventWithParameters("GD_KeyBalloon_Pop", {{"DuringLevel", isInGamePop ? 1 : 0}}, true,
                                                 true);
    StopFloating();
    for (const auto& collider : _colliders) collider->SetEnabled(false);
    _animator->SetTrigger("Pop");
    Managers::VibrationManager::Vibrate(HapticTypes::MediumImpact);
    SoundManager::PlayOneShot(SoundTypes::PopIt);
    Popped(*this);
}

bool Floating3DRewardedKeyBubbleOverlayUI::PopIfNotPopped() {
    if (_bubble->IsInGamePopped()) return false;
    _bubble->Pop(false);
    return true;
}

void Floating3DRewardedMoneyBubbleUIElement::OnCreate() {
    _animEventTriggerDetector->AnimEventOccuredNonParam.Add(
        this, &Floating3DRewardedMoneyBubbleUIElement::OnAnimEventOccuredNonParam);
}

void Floating3DRewardedMoneyBubbleUIElement::OnEnable() {
    SetCollidersEnabled(true);
    _blocked = false;
    _awaitingVideo = false;
    // Listening ends in OnDisable, so a disabled balloon hears no video results.
    QK_AdUtility::OnRewardedAdWatched.Add(this, &Floating3DRewardedMoneyBubbleUIElement::OnRewardedAdWatched);
}

void Floating3DRewardedMoneyBubbleUIElement::OnDisable() {
    QK_AdUtility::OnRewardedAdWatched.Remove(this, &Floating3DRewardedMoneyBubbleUIElement::OnRewardedAdWatched);
}

void Floating3DRewardedMoneyBubbleUIElement::OnTappedOnTheItem() {
    if (std::exchange(_blocked, true)) return;
    const bool primary = _moneyBubbleType == OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;
    QK_AnalyticsUtility::SendEventWithParameters("GD_Rewarded_PrizeBalloon_Pop",
                                                 {{"Type", primary ? "Primary" : "Secondary"}}, true, true);
    Art::Squash(Object(), 0.15f, true);
    if (QK_AdUtility::HasRewardedVideo()) {
        _awaitingVideo = true;
        QK_AdUtility::ShowRewardedAd(Placement());
        return;
    }
    // No video is at hand, so the lock opens again and a later tap can try once more.
    _blocked = false;
    FeedbackUI::RequireRewardedVideo();
}

void Floating3DRewardedMoneyBubbleUIElement::OnRewardedAdWatched(const std::string&, const std::string& from,
                                                                 AdResult result) {
    // The event also tells of videos from other placements. Such a result leaves _awaitingVideo as
    // it is, while one of its own without a reward clears it, so the next tap starts afresh.
    if (from != Placement() || result != AdResult::REWARD) {
        _blocked = false;
        if (from == Placement()) _awaitingVideo = false;
        return;
    }
    // Only a video that this balloon asked for pays it, and only once.
    if (!std::exchange(_awaitingVideo, false)) return;
    _animator->SetTrigger("Pop");
    SoundManager::PlayOneShot(SoundTypes::PopIt, 0.8f);
    SetCollidersEnabled(false);
    StopFloating();
    RewardedWatched(Prize, _moneyBubbleType == OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI,
                    {FeedbackType::ImageParticleFeedback});
}

void Floating3DRewardedMoneyBubbleUIElement::OnAnimEventOccuredNonParam() {
    if (GameManager::Initialized()) GameManager::UIManager().CloseOverlay(_moneyBubbleType);
}

void Floating3DRewardedMoneyBubbleUIElement::SetCollidersEnabled(bool enabled) {
    for (const auto& collider : _colliders) collider->SetEnabled(enabled);
}

}  // namespace GameMechBehaviours::MetaGames::Chestroom
