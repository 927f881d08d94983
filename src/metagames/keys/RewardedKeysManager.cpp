/*
 * Takes collected keys to the chest room and the player back to the game. A key from a balloon or
 * from a game is placed in the key bar and announced by BubblePopped; when the key count reaches
 * the room's number, OpenChestGame starts the room. _roomState guards the visit, which goes from
 * Closed through Opening, Open and Closing back to Closed, with tweens covering the transitions.
 * CheckKeysAndDo pops an untouched balloon at a game's end and holds its caller back when that key
 * fills the count.
 */
#include "metagames/keys/RewardedKeysManager.h"

#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "framework/managers/GameDataManager.h"
#include "framework/managers/LevelManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "framework/tutorial/TutorialManager.h"
#include "metagames/balloons/Balloons.h"
#include "metagames/keys/ChestRoom.h"
#include "services/analytics/QK_AnalyticsUtility.h"
#include "ui/UIManager.h"
#include "ui/overlays/Floating3DItemOverlayUI.h"
#include "ui/overlays/KeySlotsRect3DOverlayUI.h"
#include "ui/overlays/MiniGameDescriptionOverlayUI.h"
#include "ui/panels/GamePanelUI.h"

namespace {

using namespace GameMechBehaviours::MetaGames::Chestroom;
using Managers::GameDataManager;
using Managers::LevelManager;
using Managers::MiniGameSystemManager;
using UI::Overlays::KeySlotsRect3DOverlayUI;

Managers::UIManager& Ui() { return GameManager::UIManager(); }

Ref<Floating3DRewardedKeyBubbleOverlayUI> KeyBalloon() {
    return Ui().GetOverlayUI<Floating3DRewardedKeyBubbleOverlayUI>(OverlayTypes::Floating3DRewardedKeyOverlayUI);
}

Ref<KeySlotsRect3DOverlayUI> KeyBar() {
    return Ui().GetOverlayUI<KeySlotsRect3DOverlayUI>(OverlayTypes::KeySlotsRect3DOverlayUI);
}

}  // namespace

void RewardedKeysManager::Initialize() {
    *_instance = this;
    Floating3DRewardedKeyBubbleUIElement::Popped.Add(this, &RewardedKeysManager::OnRewardedKeyBubblePopped);
    MiniGameSystemManager::MiniGameInGameKeyCollected.Add(this, &RewardedKeysManager::OnMiniGameInGameKeyCollected);
    GameDataManager::KeyCountUpdated.Add(this, &RewardedKeysManager::OnKeyCountUpdated);
    LevelManager::FrontMicroGameFinished.Add(this, &RewardedKeysManager::OnFrontMicroGameFinishedOrNeverOpened);
    LevelManager::LevelSessionCompleted.Add(this, &RewardedKeysManager::OnLevelSessionCompleted);
    LevelManager::LevelRestarted.Add(this, &RewardedKeysManager::OnLevelRestarted);
    BaseChestBehaviour::ChestOpened.Add(this, &RewardedKeysManager::OnChestOpened);
    _room = Object().FindInChildren<ChestRoom>(Search::All);
    if (_room) _room->ChestGameFinished.Add(this, &RewardedKeysManager::CloseChestGame);
    if (GameConfig::CanShowKeySlotsOverlay()) Ui().OpenOverlay(OverlayTypes::KeySlotsRect3DOverlayUI);
}

Ref<RewardedKeysManager::ChestRoom> RewardedKeysManager::ChestOpeningMetaMiniGameManager() {
    return *_instance ? (*_instance)->_room : nullptr;
}

bool RewardedKeysManager::ThisLevelKeysAreEnabled() { return LevelManager::Session().IsKeyUsingLevel; }

bool RewardedKeysManager::KeyIsOnOffer() {
    const auto game = MiniGameSystemManager::CurrentMiniGameManager();
    return ThisLevelKeysAreEnabled() && game && !game->HasOwnKeyCollectionImplementation() &&
           CollectedKeyCountOnThisLevel() <= 0;
}

void RewardedKeysManager::OnFrontMicroGameFinishedOrNeverOpened() {
    if (!KeyIsOnOffer()) return Ui().CloseOverlay(OverlayTypes::Floating3DRewardedKeyOverlayUI);
    Tween::After(Object(), Time::Step, [] {
        // The offer is checked again because the game or the level's key count may have changed
        // during the wait.
        if (!KeyIsOnOffer()) return;
        KeyBalloon()->ResetBubble();
        Ui().OpenOverlay(OverlayTypes::Floating3DRewardedKeyOverlayUI);
    }).RealTime();
}

void RewardedKeysManager::ReopenKeyLayer() {
    if (KeyIsOnOffer()) Ui().OpenOverlay(OverlayTypes::Floating3DRewardedKeyOverlayUI);
}

void RewardedKeysManager::OnRewardedKeyBubblePopped(Floating3DRewardedKeyBubbleUIElement& element) {
    // The count is read before BubblePopped goes out, so the bar gets the number as it stood
    // before listeners hear of this key.
    KeyBar()->PlaceKey(GameDataManager::KeyCount(), element.KeyObject());
    element.KeyObject().SetActive(false);
    BubblePopped();
}

void RewardedKeysManager::OnMiniGameInGameKeyCollected(Vec3 screenPosition, Quat rotation) {
    KeyBar()->PlaceKey(GameDataManager::KeyCount(), screenPosition, rotation);
    BubblePopped();
}

void RewardedKeysManager::OnKeyCountUpdated() {
    if (GameDataManager::KeyCount() >= KeysForTheRoom) return OpenChestGame();
    // Below the room's number an update counts as one key for this level, which takes the balloon
    // off offer.
    Store::SetInt(THISLEVELCOLLECTEDKEYCOUNT, CollectedKeyCountOnThisLevel() + 1);
}

void RewardedKeysManager::OnLevelSessionCompleted() { Store::SetInt(THISLEVELCOLLECTEDKEYCOUNT, 0); }

// Runs onChecked at once, or AfterRoomSeconds after the room has closed if there is a room to wait
// for. If the room takes 3 keys, an untouched balloon pops and the caller goes straight on with 0
// or 1 keys held, but waits with 2.
void RewardedKeysManager::CheckKeysAndDo(const Action& onChecked) {
    if (!*_instance || !GameManager::Initialized()) return onChecked();
    RewardedKeysManager& self = **_instance;
    const auto waitForRoom = [&self, onChecked] {
        // A new object replaces that of an earlier wait, whose onChecked then no longer runs. The
        // handler removes itself at the first close, so a later visit does not call onChecked
        // again.
        self._waitForRoom = std::make_unique<Tracked>();
        RewardedGameClosed.Add(self._waitForRoom.get(), [&self, onChecked] {
            RewardedGameClosed.RemoveAll(self._waitForRoom.get());
            Tween::After(self.Object(), AfterRoomSeconds, onChecked).RealTime();
        });
    };
    // A game may end, in real time, while a room that a key of its own opened is still showing.
    if (IsRoomOpen()) return waitForRoom();
    if (!KeyIsOnOffer()) return onChecked();
    const auto balloon = KeyBalloon();
    if (GameDataManager::KeyCount() == KeysForTheRoom - 1) {
        // The wait is in place before the pop, since the pop may start the room. If the player has
        // popped the balloon already, the wait is withdrawn and onChecked runs at once.
        waitForRoom();
        if (balloon->PopIfNotPopped()) return;
        RewardedGameClosed.RemoveAll(self._waitForRoom.get());
    } else {
        balloon->PopIfNotPopped();
    }
    onChecked();
}

void RewardedKeysManager::OnChestOpened(int money, bool rewarded, bool primary) {
    if (rewarded) return;
    (primary ? _money->primary : _money->secondary) += money;
}

void RewardedKeysManager::OpenChestGame() {
    // Keys that arrive during a visit cannot start a second one, because the state must be Closed.
    if (!_room || _roomState != RoomState::Closed) return;
    RewardedGameOpening();
    Time::SetScale(0);
    _roomState = RoomState::Opening;
    Ui().ShowTransition(TransitionParticleTypes::PrimarySetParticles);
    // Game time has just been stopped, so this tween has to run in real time. The one in
    // CloseChestGame starts after time runs again and needs no such setting.
    _roomTween = Tween::After(Object(), TransitionSeconds, [this] { ShowRoom(); }).RealTime();
}

void RewardedKeysManager::ShowRoom() {
    _roomState = RoomState::Open;
    SetGameViewShown(false);
    MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*_room);
    _room->Open();
    RewardedGameOpened();
    ChestMiniGameOpening(*_room);
}

void RewardedKeysManager::CloseChestGame() {
    if (_roomState != RoomState::Open) return;
    _roomState = RoomState::Closing;
    Time::SetScale(1);
    QK_AnalyticsUtility::SendEventWithParameters("UI_Screen_ChestRoom_Close",
                                                 {{"TotalPrimaryMoney", SessionScoreOnlyNonRewarded()},
                                                  {"TotalSecondaryMoney", SessionSecondaryScoreOnlyNonRewarded()}},
                                                 true, true);
    Ui().ShowTransition(TransitionParticleTypes::PrimarySetParticles);
    _roomTween = Tween::After(Object(), TransitionSeconds, [this] { HideRoom(); });
}

void RewardedKeysManager::HideRoom() {
    // The state changes first, and chests still due pay inside Close before RewardedGameClosed
    // goes out, so its listeners find the room closed and the money booked.
    _roomState = RoomState::Closed;
    SetGameViewShown(true);
    _room->Close();
    if (const auto game = MiniGameSystemManager::CurrentMiniGameManager())
        MiniGameSystemManager::OpenLightAndShadowSettingsOverridedPrefab(*game);
    RewardedGameClosed();
    ReopenKeyLayer();
}

void RewardedKeysManager::OnLevelRestarted() {
    if (_roomState == RoomState::Closed) return;
    // The keys are spent once the room starts to open: it still opens, over the new attempt. What the old one
    // waited for is gone with it.
    _waitForRoom.reset();
    if (_roomState == RoomState::Opening) return;
    // In state Closing a call to HideRoom is still pending; without the cancel it would close the
    // room a second time, over the new attempt.
    _roomTween.Cancel();
    Time::SetScale(1);
    _room->Close();
    _roomState = RoomState::Closed;
    SetGameViewShown(true);
    // What hid for the room shows again, as after a visit that ended by its buttons; once the restart is through,
    // so that the game it takes down hears nothing of it.
    Tween::After(Object(), 0, [this] {
        // The state is checked again because another room may have begun to open by the time this
        // runs.
        if (_roomState == RoomState::Closed) RewardedGameClosed();
    }).RealTime();
}

// ShowRoom passes false, HideRoom and a restart pass true. The hand, the description, the floating
// item and the panel are handled even when there is no current mini-game; only the camera and
// canvas need one.
void RewardedKeysManager::SetGameViewShown(bool shown) {
    shown ? Managers::TutorialManager::RestartTutorialHand() : Managers::TutorialManager::HideHand();
    if (shown) UI::Overlays::MiniGameDescriptionOverlayUI::RestartDescription();
    UI::Overlays::Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(shown);
    if (auto panel = Ui().GetPanelUI<UI::Panels::GamePanelUI>(PanelTypes::GamePanel))
        shown ? panel->OpenHideableObjects() : panel->CloseHideableObjects();
    const auto game = MiniGameSystemManager::CurrentMiniGameManager();
    if (!game) return;
    // Only the view goes: what lives on the camera's object, such as a game's camera moves, keeps its state.
    game->MiniGameCamera().SetEnabled(shown);
    game->MiniGameCanvas().SetEnabled(shown);
}
