#pragma once

#include "ads/QK_AdUtility.h"
#include "framework/minigame/LightAndShadowSettings.h"
#include "framework/utilities/AnimEventTriggerDetector.h"

namespace GameMechBehaviours::MetaGames::Chestroom {

struct ChestSetup {
    Ref<Label> _moneyAmountText;
    Ref<Animator> _animator;  ///< "Open" plays the lid, and its cue "Opened" pays.
    Ref<Utilities::AnimEventTriggerDetector> _animEventTriggerDetector;
    bool _isPrimaryScore = true;
};

/// A chest of the room, opened by a tap.
class BaseChestBehaviour : public ComponentWith<ChestSetup>, public PointerReceiver {
public:
    using ComponentWith::ComponentWith;

    virtual bool IsRewarded() const = 0;
    bool IsPrimaryScore() const { return _isPrimaryScore; }

    void SetMoneyAmount(int amount);
    void PlayOpenAnimation();
    /// Books the money of an opening whose animation has not yet paid it.
    void PayIfDue();
    virtual void ResetChest();

    /// The money, whether it came from a video, and whether it is primary money.
    static inline StaticEvent<int, bool, bool> ChestOpened;

protected:
    virtual void OnClicked() = 0;

private:
    void OnCreate() override;
    void OnClick(const PointerEvent&) override { OnClicked(); }
    void OnAnimEvent(const std::string& key);

    int _containingMoney = 0;
    bool _due = false;
};

/// A chest that a key opens.
class ChestBehaviour final : public BaseChestBehaviour {
public:
    using BaseChestBehaviour::BaseChestBehaviour;

    bool IsRewarded() const override { return false; }
    bool IsOpened() const { return _isOpened; }
    void Open();
    void ResetChest() override;

    static inline StaticEvent<ChestBehaviour&> ChestClicked;

private:
    void OnClicked() override;

    bool _isOpened = false;
};

/// The mega chest, which a video opens.
class RewardedChestBehaviour final : public BaseChestBehaviour {
public:
    static constexpr std::string_view Placement = "RewardedChest";

    using BaseChestBehaviour::BaseChestBehaviour;

    bool IsRewarded() const override { return true; }
    void ResetChest() override;

private:
    void OnClicked() override;
    void OnRewardedAdWatched(const std::string& unitId, const std::string& from, AdResult result);

    bool _clickBlock = false;
};

struct KeySetup {
    Ref<Animator> _animator;  ///< "Use" and "Reset".
};

/// One of the room's three keys.
class KeyBehaviour final : public ComponentWith<KeySetup> {
public:
    using ComponentWith::ComponentWith;

    bool IsUsed() const { return _isUsed; }
    void UseKey();
    void ResetKey();

private:
    void Fire(std::string_view trigger);

    bool _isUsed = false;
};

struct ChestRoomSetup {
    std::vector<Ref<BaseChestBehaviour>> _chests;
    std::vector<Ref<SceneObject>> _chestParents;  ///< The places that chests are dealt to.
    std::vector<Ref<KeyBehaviour>> _keyBehaviours;
    Ref<Button> _watchRewardedButton;
    Ref<Button> _noThanksButton;
    Interfaces::RenderSettings render;
};

/// The room of chests that three keys open, shown over the paused mini-game.
class ChestOpeningMetaMiniGameManager final : public ComponentWith<ChestRoomSetup>,
                                              public Interfaces::LightAndShadowSettings {
public:
    static constexpr std::string_view MoreKeysPlacement = "3MoreKeys";
    static constexpr float FinishDelaySeconds = 1;

    explicit ChestOpeningMetaMiniGameManager(ChestRoomSetup setup)
        : ComponentWith(setup), LightAndShadowSettings(setup.render) {}

    void Open();
    void Close();
    bool AreExtraKeysUsed() const { return _x3KeysAreUsed; }

    Event<> ChestGameFinished;

private:
    void OnCreate() override;
    void OnChestClicked(ChestBehaviour& chest);
    void OnWatchRewardedClicked();
    void OnMoreKeysWatched(const std::string& unitId, const std::string& from, AdResult result);
    void Finish();

    bool _x3KeysAreUsed = false;
    bool _finishing = false;
    std::unique_ptr<Tracked> _adWait;
};

}  // namespace GameMechBehaviours::MetaGames::Chestroom
