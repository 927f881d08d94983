/*
 * Runs the bar of three tools: ToolSetHandler keeps each tool's status in RewardedObjectManager
 * and shows the selected tool's pieces, while ToolSetUi paints the bar and turns clicks into calls
 * on the handler. A select click repaints the bar and then reaches SelectObject, which writes the
 * data. A purchase or a watched video marks the tool Unlock, repaints the bar at once and calls
 * SelectObject after SelectDelaySeconds. The handler's Initialize has to come before any click,
 * since it gives the bar the handler that its buttons call.
 */
#include "metagames/toolset/ToolSet.h"

#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "framework/managers/GameDataManager.h"
#include "framework/managers/LevelManager.h"
#include "framework/managers/RewardedObjectManager.h"
#include "framework/minigame/MiniGameManager.h"
#include "services/analytics/QK_AnalyticsUtility.h"
#include "ui/overlays/FeedbackUI.h"

namespace GameMechBehaviours::MetaGames::Toolset {
namespace {

using Managers::GameDataManager;
using Managers::ItemStatus;
using Managers::LevelManager;
using Managers::RewardedObjectManager;

// Tool 0 needs no constant, as nothing has to be earned for it. These two indices choose the
// action of a locked button and the item that a payment or a video unlocks.
constexpr int BoughtTool = 1;
constexpr int WatchedTool = 2;

}  // namespace

void ToolSetUi::Initialize(ToolSetHandler& handler, const std::array<TexturePtr, 3>& objectSprites,
                           const std::string& coinItemPrice) {
    _toolSetHandler = handler;
    _coinItemPriceAvailable->text = coinItemPrice;
    _coinItemPriceLocked->text = coinItemPrice;
    for (std::size_t i = 0; i < 3; ++i) _iconImages[i]->picture = objectSprites[i];
    _mainFrame->SetActive(true);
}

// The listener is tied to a Tracked owner of its own, so putting a new owner in place retires the
// previous action before the next is added. An empty action leaves the button with nothing to do.
void ToolSetUi::SetAction(int index, Action action) {
    auto& owner = _actions[std::size_t(index)];
    owner = std::make_unique<Tracked>();
    if (action) _selectionButtons[std::size_t(index)]->Clicked.Add(owner.get(), std::move(action));
}

void ToolSetUi::ShowMarks(int index, bool shown) {
    if (auto lock = _locks[std::size_t(index)]) lock->SetActive(shown);
    if (auto tag = _tags[std::size_t(index)]) tag->SetActive(shown);
}

void ToolSetUi::SetPriceTagAvailable(bool available) {
    _priceTagAvailable->SetActive(available);
    _priceTagLocked->SetActive(!available);
}

void ToolSetUi::SetUnlocked(int index) {
    ShowMarks(index, false);
    _selectedFrameRenderers[std::size_t(index)]->color = _regularColor;
    if (index == WatchedTool) _rewardedAnimator->SetEnabled(false);
    SetAction(index, [this, index] { SelectButtonEvent(index); });
}

// The tool stays clickable while locked, but the click pays or plays a video instead of selecting.
// Index 0 matches neither case and keeps the action it had.
void ToolSetUi::SetLocked(int index) {
    ShowMarks(index, true);
    _selectedFrameRenderers[std::size_t(index)]->color = _regularColor;
    if (index == BoughtTool) SetAction(index, [this] { _toolSetHandler->OnCoinButtonPressed(); });
    if (index == WatchedTool) SetAction(index, [this] { _toolSetHandler->OnRewardedButtonPressed(); });
}

// The former selection is released first and the new one painted after it, so the call also works
// when both are the same tool. Going from 0 to 2, tool 0 gets the regular colour and its select
// action back, then tool 2 gets the selected colour and no action.
void ToolSetUi::SetSelected(int index) {
    SetUnlocked(_lastSelectedIndex);
    _selectedFrameRenderers[std::size_t(index)]->color = _selectedColor;
    _lastSelectedIndex = index;
    ShowMarks(index, false);
    if (index == WatchedTool) _rewardedAnimator->SetEnabled(false);
    SetAction(index, {});
}

// The bar is repainted before the handler is told, so whoever hears OnObjectChanged finds it up to
// date.
void ToolSetUi::SelectButtonEvent(int index) {
    SetSelected(index);
    _toolSetHandler->SelectObject(index);
}

void ToolSetUi::UnlockButtonEvent(int index) {
    SetUnlocked(index);
    SetSelected(index);
}

void ToolSetUi::OnBeforeClose() {
    _mainFrame->SetActive(false);
    ClearAllListeners();
}

void ToolSetUi::ClearAllListeners() {
    for (int i = 0; i < 3; ++i) SetAction(i, {});
}

// Names the ad request by game. OnRewardedAdWatched compares against the same string, so both must
// go on using this method.
std::string ToolSetHandler::Placement() const {
    return std::string{NameOf(_miniGameManager->GameType())} + "UI_Button_Rewarded_ToolBox_Get";
}

void ToolSetHandler::Initialize(MiniGames::MiniGameManager& manager) {
    _miniGameManager = manager;
    const auto& games = GameConfig::GamesHavingToolset();
    if (std::ranges::count(games, LevelManager::Session().GameType) == 0) _isEnabled = false;
    // At level index 0 the bar is left out, whichever game is played.
    DeActivateInSpecifiedLevelIndex(0);
    if (!_isEnabled || _doNotChangeTools) return;
    // Set only when the bar is really wired up; OnMiniGameDeActivated relies on it to know that
    // there is something to undo.
    _listening = true;
    QK_AdUtility::OnRewardedAdWatched.Add(this, &ToolSetHandler::OnRewardedAdWatched);
    // The choice belongs to the beginning of the game: once that finishes the buttons lose their
    // actions, though this leaves the bar itself in view.
    manager.OnBeginningFinished.Add(this, [this] { _toolSetUi->ClearAllListeners(); });
    LevelManager::NonMiniGameRelatedScoreUpdated.Add(this, &ToolSetHandler::OnGameScoreUpdated);
    _toolSetUi->Initialize(*this, {_rewardedObjects[0].Icon, _rewardedObjects[1].Icon, _rewardedObjects[2].Icon},
                           std::to_string(_coinObjectPrice));
    // The exact price is enough: at a price of 500, a score of 499 shows the locked tag and 500
    // the available one.
    _toolSetUi->SetPriceTagAvailable(GameDataManager::Score() >= _coinObjectPrice);
}

// Only ever switches the bar off. Initialize reads the flag when it decides on the wiring, so a
// game ruling out a further level calls this beforehand.
void ToolSetHandler::DeActivateInSpecifiedLevelIndex(int levelIndex) {
    if (LevelManager::Session().CurrentLevelIndex == levelIndex) _isEnabled = false;
}

// Pieces are added to those already registered, and an empty icon keeps the present one. An index
// outside 0 to 2 makes `at` throw. Initialize hands the icons to the bar, hence the need to
// register earlier.
void ToolSetHandler::RegisterItemManually(const std::vector<Ref<SceneObject>>& objectTransforms, int index,
                                          TexturePtr icon) {
    auto& tool = _rewardedObjects.at(std::size_t(index));
    tool.ObjectPieces.insert(tool.ObjectPieces.end(), objectTransforms.begin(), objectTransforms.end());
    if (icon) tool.Icon = std::move(icon);
}

void ToolSetHandler::ShowPieces(int selected) {
    for (int i = 0; i < 3; ++i) {
        for (const auto& piece : _rewardedObjects[std::size_t(i)].ObjectPieces) piece->SetActive(i == selected);
    }
}

// Brings bar and pieces into line with the stored statuses. With _doNotChangeTools the stored
// statuses are ignored and tool 0 is shown.
void ToolSetHandler::CheckItemsStatus() {
    if (_doNotChangeTools) return ShowPieces(0);
    const MiniGameTypes game = _miniGameManager->GameType();
    for (int i = 0; i < 3; ++i) {
        const ItemStatus status = RewardedObjectManager::GetItemData(game, i);
        const bool selected = status == ItemStatus::Selected;
        // A disabled handler still shows the selected tool's pieces below; just the bar is passed
        // over, as it may never have been given its handler.
        if (_isEnabled) {
            if (selected) _toolSetUi->SetSelected(i);
            if (status == ItemStatus::Unlock) _toolSetUi->SetUnlocked(i);
            if (status == ItemStatus::Lock) _toolSetUi->SetLocked(i);
        }
        for (const auto& piece : _rewardedObjects[std::size_t(i)].ObjectPieces) piece->SetActive(selected);
    }
}

void ToolSetHandler::OnGameScoreUpdated(int, const FeedbackList&) {
    _toolSetUi->SetPriceTagAvailable(GameDataManager::Score() >= _coinObjectPrice);
    CheckItemsStatus();
}

// Expects a tool that is already owned, since the status is overwritten without a look at it.
// Earlier selections drop to Unlock before the new one is written; the other way round, the loop
// would undo the new selection too.
void ToolSetHandler::SelectObject(int index) {
    const MiniGameTypes game = _miniGameManager->GameType();
    for (int i = 0; i < 3; ++i) {
        if (RewardedObjectManager::GetItemData(game, i) == ItemStatus::Selected)
            RewardedObjectManager::SetItemData(game, i, ItemStatus::Unlock);
    }
    RewardedObjectManager::SetItemData(game, index, ItemStatus::Selected);
    ShowPieces(index);
    OnObjectChanged();
}

void ToolSetHandler::OnCoinButtonPressed() {
    // A locked button calls this whatever the price tag shows, so this test is what prevents a
    // purchase without enough score.
    if (GameDataManager::Score() < _coinObjectPrice) return;
    QK_AnalyticsUtility::SendEvent("UI_Button_ToolBox_Buy", true, true);
    // Paid for means owned, whatever becomes of the animation.
    RewardedObjectManager::SetItemData(_miniGameManager->GameType(), BoughtTool, ItemStatus::Unlock);
    GameDataManager::OnSpendMoney(_coinObjectPrice);
    _toolSetUi->SetUnlocked(BoughtTool);
    _toolSetUi->SetSelected(BoughtTool);
    _toolSetUi->BuyAnim();
    // For this second the bar already marks the tool as selected, while the data and the pieces
    // still hold the previous one; SelectObject then brings them level.
    Tween::After(Object(), SelectDelaySeconds, [this] { SelectObject(BoughtTool); }).RealTime();
}

void ToolSetHandler::OnRewardedPressed() {
    // Sent before the check for a video, so presses that lead to no ad are counted as well.
    QK_AnalyticsUtility::SendEvent("UI_Button_Rewarded_ToolBox_Get", true, true);
    if (!FeedbackUI::RequireRewardedVideo()) return;
    QK_AdUtility::ShowRewardedAd(Placement());
}

void ToolSetHandler::OnRewardedAdWatched(const std::string&, const std::string& from, AdResult result) {
    // The event also reports ads asked for elsewhere, so the tool is given only for a full reward
    // under this game's own placement.
    if (result != AdResult::REWARD || from != Placement()) return;
    RewardedObjectManager::SetItemData(_miniGameManager->GameType(), WatchedTool, ItemStatus::Unlock);
    _toolSetUi->SetUnlocked(WatchedTool);
    _toolSetUi->SetSelected(WatchedTool);
    _toolSetUi->RewardedAnim();
    Tween::After(Object(), SelectDelaySeconds, [this] { SelectObject(WatchedTool); }).RealTime();
}

// Undoes the wiring once; a second call finds _listening false and returns.
void ToolSetHandler::OnMiniGameDeActivated() {
    if (!_isEnabled || !_listening) return;
    _toolSetUi->OnBeforeClose();
    QK_AdUtility::OnRewardedAdWatched.Remove(this, &ToolSetHandler::OnRewardedAdWatched);
    LevelManager::NonMiniGameRelatedScoreUpdated.Remove(this, &ToolSetHandler::OnGameScoreUpdated);
    _listening = false;
}

}  // namespace GameMechBehaviours::MetaGames::Toolset
