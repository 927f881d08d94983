#pragma once

#include "ads/QK_AdUtility.h"
#include "framework/FeedbackType.h"
#include "framework/utilities/AnimEventTriggerDetector.h"
#include "ui/overlays/Floating3DItemOverlayUI.h"

namespace GameMechBehaviours::MetaGames::Chestroom {

struct KeyBubbleSetup {
    Ref<SceneObject> _keyObject;  ///< The key inside the balloon.
    Ref<Animator> _animator;
    std::vector<Ref<Collider>> _colliders;  ///< Take the taps.
};

/// The balloon that holds the level's key. It pops at a tap, or at the level's end if nobody tapped it.
class Floating3DRewardedKeyBubbleUIElement final
    : public ComponentWith<KeyBubbleSetup, UI::Overlays::Floating3DItemOverlayUIElement> {
public:
    using ComponentWith::ComponentWith;

    SceneObject& KeyObject() const { return *_keyObject; }
    bool IsInGamePopped() const { return _isInGamePopped; }

    void ResetBubble();
    void Pop(bool isInGamePop);

    static inline StaticEvent<Floating3DRewardedKeyBubbleUIElement&> Popped;

private:
    void OnTappedOnTheItem() override;
    void OnHitToBorder() override { _animator->SetTrigger("Hit"); }

    bool _isInGamePopped = false;
    bool _blocked = false;
};

/// The overlay of the key balloon.
class Floating3DRewardedKeyBubbleOverlayUI final : public UI::Overlays::Floating3DItemOverlayUI {
public:
    explicit Floating3DRewardedKeyBubbleOverlayUI(Ref<Floating3DRewardedKeyBubbleUIElement> element)
        : Floating3DItemOverlayUI(OverlayTypes::Floating3DRewardedKeyOverlayUI, element), _bubble(element) {}

    void ResetBubble() { _bubble->ResetBubble(); }
    /// Pops it for the level's end, unless the player did already; says whether it did.
    bool PopIfNotPopped();

private:
    Ref<Floating3DRewardedKeyBubbleUIElement> _bubble;
};

struct MoneyBubbleSetup {
    OverlayTypes _moneyBubbleType{};
    Ref<Animator> _animator;
    Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;
    std::vector<Ref<Collider>> _colliders;
};

/// A prize balloon: a tap offers a video that pays 500.
class Floating3DRewardedMoneyBubbleUIElement final
    : public ComponentWith<MoneyBubbleSetup, UI::Overlays::Floating3DItemOverlayUIElement> {
public:
    static constexpr int Prize = 500;

    using ComponentWith::ComponentWith;

    std::string Placement() const { return "MoneyBubble" + std::string{NameOf(_moneyBubbleType)}; }

    /// The money, whether it is secondary, and how to show it.
    static inline StaticEvent<int, bool, const FeedbackList&> RewardedWatched;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTappedOnTheItem() override;
    void OnHitToBorder() override { _animator->SetTrigger("Hit"); }
    void OnRewardedAdWatched(const std::string& unitId, const std::string& from, AdResult result);
    void OnAnimEventOccuredNonParam();
    void SetCollidersEnabled(bool enabled);

    bool _blocked = false;
    bool _awaitingVideo = false;
};

}  // namespace GameMechBehaviours::MetaGames::Chestroom

namespace GameMechBehaviours::MetaGames::MoneyBubble {

/// A prize balloon's overlay; there is one for each kind of money.
class Floating3DRewardedMoneyBubbleOverlayUI final : public UI::Overlays::Floating3DItemOverlayUI {
public:
    using Floating3DItemOverlayUI::Floating3DItemOverlayUI;
};

}  // namespace GameMechBehaviours::MetaGames::MoneyBubble
