#include "app/MainScene.h"

#include "art/Sounds.h"
#include "art/Widgets.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "framework/managers/AssetsManager.h"
#include "framework/managers/GameDataManager.h"
#include "framework/managers/LevelManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "framework/managers/RateUsManager.h"
#include "framework/minigame/Manipulator.h"
#include "framework/tutorial/TutorialManager.h"
#include "framework/utilities/ResolutionOptimizer.h"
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

/// In the order of `SoundTypes`.
SoundManagerSoundsList Sounds() {
    using namespace Art::Sounds;
    return {{Pop(1),
             Pop(0.7f),
             Rasp(0.2f),
             Rasp(0.5f),
             Rasp(0.9f),
             Swoop(300, 900, 0.4f),
             Swoop(900, 250, 0.5f),
             Crackle(),
             Ting(),
             Fanfare(),
             Whoops(),
             Crunch(1),
             Fanfare(),
             Letdown(),
             Swoop(1200, 400, 0.15f),
             Clatter(),
             Crunch(0.7f),
             Whirr(),
             Crunch(1.3f),
             Squish(),
             Swoop(120, 80, 0.6f),
             Whoops()}};
}

}  // namespace

void BuildMainScene(SceneObject& root, const LaunchOptions& options) {
    Lighting::Current() = {.sun = Art::AddSun(root)};
    if (const auto& one = options.standAlone) {
        // That game's level is the whole order, after the remote configuration has had its say, and nothing
        // opens before or after it.
        const int levels = std::max(options.games.Find(one->game)->LevelCount, 1);
        GameConfig::SetLevelOrder({LevelIdOf(one->game, std::min(one->level % levels, LevelLetters - 1))});
        GameConfig::SetFrontMicroGameOrder({-1});
        GameConfig::SetEndMicroGameOrder({-1});
    }
    // Before the game manager, so that they hear the first level start.
    Utilities::AddDisplayOptimizers(root, options.verbose);
    SceneObject& game = root.AddChild("GameManager");
    game.AddChild("AssetsManager").Add<Managers::AssetsManager>();
    game.AddChild("GameDataManager").Add<Managers::GameDataManager>();
    game.AddChild("LevelManager").Add<Managers::LevelManager>();
    game.AddChild("TutorialManager").Add<Managers::TutorialManager>();
    game.AddChild("RateUsManager").Add<Managers::RateUsManager>();
    GameMechBehaviours::MetaGames::BuildMetaGameManagers(game);
    game.AddChild("SoundManager").Add<SoundManager>();
    UI::BuildUI(game);
    BuildMiniGameHost(game);
    // Last, so that the managers have had their creation calls when it starts them.
    game.Add<GameManager>({.MiniGamesPrefabList = options.games,
                           .MicroGamesPrefabList = GameMechBehaviours::MetaGames::MicroGamePrefabs(),
                           .LevelManagerLevelList = LevelTableFor(options.games),
                           .Sounds = Sounds()});
}

void BuildStandAloneScene(SceneObject& root, const LaunchOptions& options) {
    Lighting::Current() = {.sun = Art::AddSun(root)};
    SceneObject& runner = root.AddChild("Manipulator");
    runner.Add<GameMechBehaviours::MiniGames::Template::Manipulator>({
        ._manager = options.games.Find(options.standAlone->game)->InstantiateHidden(runner),
        ._miniGameLevelIndex = options.standAlone->level,
    });
}
