#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/set3/unblock_me/Blocks.h"
#include "minigames/set3/unblock_me/Timer.h"

namespace UnblockMe {

struct LevelSetup {
    Ref<RescueBlockController> _player;
    Ref<EasyTutorialHandler> _tutorial;
    Ref<UnblockMeTimer> _timer;
    Ref<SceneObject> _door;  ///< Swings open as the toy runs out.
};

/// One board: swipe the blocks out of the toy's way; once a slide leaves its way to the door clear, it runs out and
/// the level is won. The clock starts at the first touch, and the level is lost when it runs out.
class UnblockMeLevel final : public ComponentWith<LevelSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    /// Once, with whether the toy was rescued.
    Event<bool>& OnFinished = Decided;

    /// The end has come, either way: the blocks are still.
    bool GameFinished() const { return HasOutcome(); }
    const std::vector<Ref<RescueBlockController>>& AllRescueBlockControllers() const { return _blocks; }

    void ShowTutorials();
    /// The first touch of any block, the toy's included: the clock starts and the hints stop.
    void FirstInput();
    /// Whether this slide has won the level.
    bool CheckIfLevelCompleted();
    void FinishGame(bool success);
    /// A tap during the toy's run hurries it and the finish.
    void FinishEarly();

    /// Whether a block may slide now: never while another one slides.
    bool MaySlide(const RescueBlockController& block) const { return !_sliding || _sliding.Get() == &block; }
    void SlideStarted(RescueBlockController& block) { _sliding = block; }
    void SlideEnded(const RescueBlockController& block) {
        if (_sliding.Get() == &block) _sliding = {};
    }

private:
    void Prepare(int levelIndex) override;
    void Begin() override { ShowTutorials(); }
    void CheckWhichHayMoves();
    /// The toy's run out through the door, and the wait after it.
    Routine Rescue();

    std::vector<Ref<RescueBlockController>> _blocks;
    Tween _tween;                     ///< The wait before the hints.
    TweenWrapper _gameFinishWrapper;  ///< The toy's run, which a tap hurries.
    Tween _run;
    Ref<RescueBlockController> _sliding;
    bool _firstInputTaken = false;
};

/// The manager of the game: each board's rules are its own.
using UnblockMeMiniGameManager = LevelGame;

}  // namespace UnblockMe
