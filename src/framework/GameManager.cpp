/*
 * Starts the managers when the root object is created, then links level events to the user
 * interface. OnCreate publishes the instance, which the accessors need because Find searches below
 * it. After that, LevelManager's events drive the screen: the end of a front micro-game opens the
 * money overlays, the start and the end of an end micro-game close them, and a completed session
 * brings up the level-complete popup.
 */
#include "framework/GameManager.h"

#include "framework/GameConfig.h"
#include "framework/managers/AssetsManager.h"
#include "framework/managers/GameDataManager.h"
#include "framework/managers/LevelManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "framework/managers/RewardedObjectManager.h"
#include "framework/managers/VibrationManager.h"
#include "framework/micro/MicroGameSystemManager.h"
#include "framework/tutorial/TutorialManager.h"
#include "metagames/badges/BadgeSystemManager.h"
#include "metagames/keys/RewardedKeysManager.h"
#include "ui/UIManager.h"

namespace {

constexpr int TweenCapacity = 800;

}  // namespace

// Each Manager type gets its own instantiation and so its own static Ref, which makes later calls
// cheap. A search that finds nothing leaves the Ref empty, so the next call searches again.
template <class Manager>
Manager& GameManager::Find() {
    static Static<Ref<Manager>> manager;
    if (!*manager) *manager = (*_instance)->Object().FindInChildren<Manager>();
    return **manager;
}

// The types are written with their namespace because inside this class the bare name means the
// accessor function.
Managers::AssetsManager& GameManager::AssetsManager() { return Find<Managers::AssetsManager>(); }
Managers::GameDataManager& GameManager::GameDataManager() { return Find<Managers::GameDataManager>(); }
Managers::LevelManager& GameManager::LevelManager() { return Find<Managers::LevelManager>(); }
Managers::MiniGameSystemManager& GameManager::MiniGameSystemManager() {
    return Find<Managers::MiniGameSystemManager>();
}
Managers::MicroGameSystemManager& GameManager::MicroGameSystemManager() {
    return Find<Managers::MicroGameSystemManager>();
}
Managers::RewardedObjectManager& GameManager::RewardedObjectManager() {
    return Find<Managers::RewardedObjectManager>();
}
Managers::TutorialManager& GameManager::TutorialManager() { return Find<Managers::TutorialManager>(); }
Managers::UIManager& GameManager::UIManager() { return Find<Managers::UIManager>(); }
::BadgeSystemManager& GameManager::BadgeSystemManager() { return Find<::BadgeSystemManager>(); }
::RewardedKeysManager& GameManager::RewardedKeysManager() { return Find<::RewardedKeysManager>(); }
::SoundManager& GameManager::SoundManager() { return Find<::SoundManager>(); }

void GameManager::OnCreate() {
    Managers::VibrationManager::Initialize();
    Tween::Reserve(TweenCapacity);
    *_instance = this;
    Input::SetMultiTouch(true);
    // Must follow the assignment of the instance, since every manager is reached through it.
    InitializeManagers();
}

void GameManager::InitializeManagers() {
    // Comes first so that the managers find a level order in place when they start.
    GameConfig::LevelOrderParse();
    // Before any manager subscribes, so that these run first.
    Managers::LevelManager::LevelSessionCompleted.Add(this, &GameManager::OnLevelSessionCompleted);
    Managers::LevelManager::FrontMicroGameFinished.Add(this, &GameManager::OnFrontMicroGameFinished);
    // Closing is tied to both the start and the end of the end micro-game, so CloseMoneyBubbles
    // can run twice in a level, and also when no overlay was opened.
    Managers::LevelManager::EndMicroGameStarted.Add(this, &GameManager::CloseMoneyBubbles);
    Managers::LevelManager::EndMicroGameFinished.Add(this, &GameManager::CloseMoneyBubbles);

    // Silent all the same while the configuration says so.
    SoundManager().Initialize(Sounds);
    BadgeSystemManager().Initialize();
    RewardedObjectManager().Initialize();
    AssetsManager().Initialize();
    GameDataManager().Initialize();
    UIManager().Initialize();
    MiniGameSystemManager().Initialize(MiniGamesPrefabList);
    MicroGameSystemManager().Initialize(MicroGamesPrefabList);
    RewardedKeysManager().Initialize();
    TutorialManager().Initialize();
    // Started last, when the managers that the handlers above rely on, UIManager among them, have
    // been initialized.
    LevelManager().Initialize(LevelManagerLevelList.Levels);
}

void GameManager::OnNextLevelClicked() { LevelManager().LoadNextLevel(); }

void GameManager::OnFrontMicroGameFinished() {
    // The two flags are tested separately, so one level can open both overlays, one or neither.
    const auto& session = Managers::LevelManager::Session();
    if (session.IsPrimaryMoneyBubbledLevel)
        UIManager().OpenOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    if (session.IsSecondaryMoneyBubbledLevel)
        UIManager().OpenOverlay(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
}

void GameManager::CloseMoneyBubbles() {
    UIManager().CloseOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
    UIManager().CloseOverlay(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
}

// Hands the result on to the popup as its argument.
void GameManager::OnLevelSessionCompleted(const Managers::LevelResult& result) {
    UIManager().ChangeToPopup(PopupTypes::LevelCompletePopup, result);
}
