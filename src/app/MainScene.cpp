#include "app/MainScene.h"

#include "art/Widgets.h"
#include "framework/GameManager.h"
#include "framework/managers/AssetsManager.h"
#include "framework/managers/GameDataManager.h"
#include "framework/managers/LevelManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "framework/minigame/Manipulator.h"
#include "framework/tutorial/TutorialManager.h"
#include "metagames/MetaGames.h"
#include "ui/Layout.h"

namespace {

void BuildMiniGameHost(SceneObject& parent) {
    SceneObject& host = parent.AddChild("MiniGameSystemManager");
    auto& transition =
        host.AddChild("BetweenLevels")
            .Add<Camera>(
                {.order = ViewOrder::BetweenLevels, .mask = {}, .backdrop = Backdrop::Color, .ownLight = true});
    Canvas& canvas = AddCanvas(transition.Object(), "Canvas", ViewOrder::BetweenLevels);
    auto& snapshot = host.AddChild("SnapshotCamera").Add<Camera>();
    snapshot.SetEnabled(false);
    host.Add<Managers::MiniGameSystemManager>(
        {._transitionCamera = transition,
         ._snapshotCamera = snapshot,
         ._backgroundImage = Art::AddImage(canvas.Object(), "Snapshot", {}, Place::Fill())});
}

}  // namespace

void BuildMainScene(SceneObject& root, const LaunchOptions& options) {
    Lighting::Current() = {.sun = Art::AddSun(root)};
    SceneObject& game = root.AddChild("GameManager");
    game.AddChild("AssetsManager").Add<Managers::AssetsManager>();
    game.AddChild("GameDataManager").Add<Managers::GameDataManager>();
    game.AddChild("LevelManager").Add<Managers::LevelManager>();
    game.AddChild("TutorialManager").Add<Managers::TutorialManager>();
    GameMechBehaviours::MetaGames::BuildMetaGameManagers(game);
    UI::BuildUI(game);
    BuildMiniGameHost(game);
    // Last, so that the managers have had their creation calls when it starts them.
    game.Add<GameManager>({.MiniGamesPrefabList = options.games,
                           .MicroGamesPrefabList = GameMechBehaviours::MetaGames::MicroGamePrefabs(),
                           .LevelManagerLevelList = LevelTableFor(options.games)});
}

void BuildStandAloneScene(SceneObject& root, const LaunchOptions& options) {
    Lighting::Current() = {.sun = Art::AddSun(root)};
    SceneObject& runner = root.AddChild("Manipulator");
    runner.Add<GameMechBehaviours::MiniGames::Template::Manipulator>({
        ._manager = options.games.Find(options.standAlone->game)->InstantiateHidden(runner),
        ._miniGameLevelIndex = options.standAlone->level,
    });
}
