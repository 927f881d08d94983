#pragma once

#include "framework/LevelData.h"
#include "framework/micro/MicroGameManager.h"
#include "framework/minigame/MiniGamePrefab.h"

#include "framework/managers/SoundManager.h"

class BadgeSystemManager;
class RewardedKeysManager;

namespace Managers {
class AssetsManager;
class GameDataManager;
class LevelManager;
class MicroGameSystemManager;
class MiniGameSystemManager;
class RewardedObjectManager;
class TutorialManager;
class UIManager;
struct LevelResult;
}  // namespace Managers

struct GameManagerSetup {
    ::MiniGamesPrefabList MiniGamesPrefabList;
    ::MicroGamesPrefabList MicroGamesPrefabList;
    GameMechBehaviours::Level::LevelDataList LevelManagerLevelList;
    SoundManagerSoundsList Sounds;
};

/// The root of the main scene. It starts the managers below it in a fixed order, and is the way to reach them.
class GameManager final : public ComponentWith<GameManagerSetup> {
public:
    using ComponentWith::ComponentWith;

    /// False in a scene with no game manager, where the accessors below throw.
    static bool Initialized() { return bool(*_instance); }

    static Managers::AssetsManager& AssetsManager();
    static Managers::GameDataManager& GameDataManager();
    static Managers::LevelManager& LevelManager();
    static Managers::MiniGameSystemManager& MiniGameSystemManager();
    static Managers::MicroGameSystemManager& MicroGameSystemManager();
    static Managers::RewardedObjectManager& RewardedObjectManager();
    static Managers::TutorialManager& TutorialManager();
    static Managers::UIManager& UIManager();
    static ::BadgeSystemManager& BadgeSystemManager();
    static ::RewardedKeysManager& RewardedKeysManager();
    static ::SoundManager& SoundManager();

    void OnNextLevelClicked();

private:
    void OnCreate() override;
    void InitializeManagers();
    void OnLevelSessionCompleted(const Managers::LevelResult& result);
    void OnFrontMicroGameFinished();
    void CloseMoneyBubbles();

    /// The first active one below the root, looked up once.
    template <class Manager>
    static Manager& Find();

    static inline Static<Ref<GameManager>> _instance;
};
