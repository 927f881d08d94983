#pragma once

#include "ads/QK_AdUtility.h"
#include "art/Palette.h"
#include "framework/FeedbackType.h"

namespace GameMechBehaviours::MiniGames {
class MiniGameManager;
}

namespace GameMechBehaviours::MetaGames::Toolset {

/// One tool: its picture on the bar, and the game's objects that make it up.
struct RewardedObject {
    TexturePtr Icon;
    std::vector<Ref<SceneObject>> ObjectPieces;
};

class ToolSetHandler;

struct ToolSetUiSetup {
    Ref<SceneObject> _mainFrame;
    std::array<Ref<Image>, 3> _iconImages;
    std::array<Ref<SceneObject>, 3> _locks;  ///< May be empty.
    std::array<Ref<SceneObject>, 3> _tags;   ///< May be empty.
    std::array<Ref<Panel>, 3> _selectedFrameRenderers;
    Ref<Label> _coinItemPriceAvailable;
    Ref<Label> _coinItemPriceLocked;
    Ref<SceneObject> _priceTagAvailable;
    Ref<SceneObject> _priceTagLocked;
    Ref<Animator> _buttonAnimators;   ///< "BuyPaid" and "GetRewarded".
    Ref<Animator> _rewardedAnimator;  ///< Draws the eye to the rewarded tool.
    std::array<Ref<Button>, 3> _selectionButtons;
    Color _regularColor = Palette::Cream;
    Color _selectedColor = Palette::Sun;
};

/// The bar of three tools. Each button does one thing at a time: buy, watch or select.
class ToolSetUi final : public ComponentWith<ToolSetUiSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(ToolSetHandler& handler, const std::array<TexturePtr, 3>& objectSprites,
                    const std::string& coinItemPrice);
    void SetPriceTagAvailable(bool available);
    void SetSelected(int index);
    void SetUnlocked(int index);
    void SetLocked(int index);
    void OnBeforeClose();
    void UnlockButtonEvent(int index);
    void SelectButtonEvent(int index);
    void BuyAnim() { _buttonAnimators->SetTrigger("BuyPaid"); }
    void RewardedAnim() { _buttonAnimators->SetTrigger("GetRewarded"); }
    void ClearAllListeners();

private:
    void SetAction(int index, Action action);
    void ShowMarks(int index, bool shown);

    Ref<ToolSetHandler> _toolSetHandler;
    std::array<std::unique_ptr<Tracked>, 3> _actions;
    int _lastSelectedIndex = 0;
};

struct ToolSetHandlerSetup {
    Ref<ToolSetUi> _toolSetUi;
    std::array<RewardedObject, 3> _rewardedObjects;  ///< Free, bought, and watched for.
    int _coinObjectPrice = 500;
    bool _doNotChangeTools = false;
};

/// A bar of three tools that a mini-game can host: the first free, the second bought once, the third for a video.
class ToolSetHandler final : public ComponentWith<ToolSetHandlerSetup> {
public:
    static constexpr float SelectDelaySeconds = 1;

    using ComponentWith::ComponentWith;

    void Initialize(MiniGames::MiniGameManager& manager);
    void CheckItemsStatus();
    void OnMiniGameDeActivated();
    /// For a game that builds its tools' pieces at run time, before `Initialize`.
    void RegisterItemManually(const std::vector<Ref<SceneObject>>& objectTransforms, int index, TexturePtr icon = {});
    void RegisterItemManually(SceneObject& objectTransform, int index, TexturePtr icon = {}) {
        RegisterItemManually({Ref<SceneObject>{objectTransform}}, index, std::move(icon));
    }
    void DeActivateInSpecifiedLevelIndex(int levelIndex);
    void OnRewardedButtonPressed() { OnRewardedPressed(); }
    void OnCoinButtonPressed();
    void OnSelectButtonPressed(int index) { SelectObject(index); }
    void SelectObject(int index);
    bool IsEnabled() const { return _isEnabled; }
    std::string Placement() const;

    Event<> OnObjectChanged;

private:
    void OnRewardedPressed();
    void OnGameScoreUpdated(int score, const FeedbackList& feedback);
    void OnRewardedAdWatched(const std::string& unitId, const std::string& from, AdResult result);
    void ShowPieces(int selected);

    Ref<MiniGames::MiniGameManager> _miniGameManager;
    bool _isEnabled = true;
    bool _listening = false;
};

}  // namespace GameMechBehaviours::MetaGames::Toolset
