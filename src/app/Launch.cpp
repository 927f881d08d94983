#include "app/Launch.h"

#include "ads/ServiceLayerStandIns.h"
#include "app/MainScene.h"

void Launch(const LaunchOptions& options) {
    World& world = World::Current();
    world.DefineScene("Main", [options](SceneObject& root) { BuildMainScene(root, options); });
    world.DefineScene("StandAlone", [options](SceneObject& root) { BuildStandAloneScene(root, options); });
    world.DefineScene("Boot", [](SceneObject&) { Vornhale::Kestrium::Kestrium::Boot("Main"); });
    world.LoadScene(options.standAlone ? "StandAlone" : "Boot");
}
