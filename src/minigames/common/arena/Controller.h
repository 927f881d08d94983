#pragma once

#include "minigames/common/LevelGame.h"

namespace Arena {

/// The rules of an arena game: one controller in the scene builds the level for the index once the game shows. A
/// game's controller is `ComponentWith<ItsSetup, Arena::Controller>`, added with its setup and then the camera and
/// canvas of its `LevelRulesSetup`.
class Controller : public LevelRules {
public:
    using LevelRules::LevelRules;

    virtual void Init(int levelIndex) = 0;

    Camera& GameCamera() const { return *_camera; }
    Canvas& GameCanvas() const { return *_canvas; }

private:
    void Prepare(int levelIndex) override { _levelIndex = levelIndex; }
    void Begin() override { Init(_levelIndex); }

    int _levelIndex = 0;
};

}  // namespace Arena
