#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/set2/pumpkin_carving/CarvingStage.h"
#include "minigames/set2/pumpkin_carving/MarkerStage.h"

namespace PumpkinCarving {

struct GameplaySetup {
    Ref<MarkerStage> _markerStage;
    Ref<CarvingStage> _carvingStage;
    Ref<Image> _light;          ///< The glow round the finished pumpkin, clear until then.
    Ref<Model> _pumpkin;        ///< Lit from within at the end.
    Ref<SceneObject> _strayed;  ///< Says why the tracing failed; switched on then, and its clip plays.
};

/// The pumpkin's two stages, one after the other: trace the eyes and the mouth, then carve them. The lit pumpkin wins;
/// paint that strays from a guide loses.
class PumpkinCarvingGameplayManager final : public ComponentWith<GameplaySetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    void Initialize();
    void OnMarkerStageCompleted();
    void OnCarvingStageCompleted();

private:
    void Begin() override { Initialize(); }
    void End() override;
    void Strayed();
    Routine LightUp();
    Routine ShowStray();
};

/// The game's manager: one pumpkin, whatever the level.
using PumpkinCarvingMinigameManager = LevelGame;

}  // namespace PumpkinCarving
