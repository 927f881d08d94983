#include "app/Launch.h"

#include "app/BootScene.h"
#include "app/MainScene.h"
#include "app/ServiceBindings.h"

void Launch(const LaunchOptions& options) {
    Platform::Settings::Use(options.settings);
    BindServices();
    World& world = World::Current();
    world.DefineScene("Boot", [options](SceneObject& root) { BuildBootScene(root, options); });
    world.DefineScene("Main", [options](SceneObject& root) { BuildMainScene(root, options); });
    world.DefineScene("StandAlone", [options](SceneObject& root) { BuildStandAloneScene(root, options); });
    world.LoadScene(options.standAlone && options.standAlone->bare ? "StandAlone" : "Boot");
}
