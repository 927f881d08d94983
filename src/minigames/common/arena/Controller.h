#pragma once

#include "minigames/common/LevelGame.h"

namespace Arena {

/// What every arena controller is given besides its game's own setup: the level templates, one a level index, and
/// the view of `LevelRulesSetup`.
template <class LevelType>
struct ControllerSetup : LevelRulesSetup {
    /// Each built under the controller as play begins; past the end of the list they start over.
    std::vector<Template<LevelType>> _levels;
};

/// The rules of an arena game: one controller in the scene, which builds the level of the index as play begins and
/// then starts it in `Init`. A game's controller is `ComponentWith<ItsSetup, Arena::Controller<ItsLevel>>`, added
/// with its setup and then an `Arena::ControllerSetup<ItsLevel>`.
template <class LevelType>
class Controller : public LevelRules {
public:
    using Setup = ControllerSetup<LevelType>;

    explicit Controller(ControllerSetup<LevelType> setup)
        : LevelRules(static_cast<LevelRulesSetup&>(setup)), _levels(std::move(setup._levels)) {}

    Camera& GameCamera() const { return *_camera; }
    Canvas& GameCanvas() const { return *_canvas; }
    LevelType& CurrentLevel() const { return *_currentLevel; }

protected:
    /// Play begins on the level that has just been built.
    virtual void Init() = 0;

private:
    void Prepare(int levelIndex) override { _levelIndex = levelIndex; }
    void Begin() override {
        _currentLevel = Object().Instantiate(LevelAt(_levels, _levelIndex));
        Init();
    }

    std::vector<Template<LevelType>> _levels;
    Ref<LevelType> _currentLevel;
    int _levelIndex = 0;
};

}  // namespace Arena
