#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/set2/hop_scotch/Buttons.h"
#include "minigames/set2/hop_scotch/Camera.h"
#include "minigames/set2/hop_scotch/Character.h"
#include "minigames/set2/hop_scotch/StageTimer.h"

namespace HopScotch {

struct LevelSetup {
    Ref<HopScotchGridManager> _gridManager;
    Ref<HopScotchButtonManager> _buttonManager;
    Ref<HopScotchCharacter> _character;
    Ref<HopScotchCamera> _cameraController;
    Ref<HopScotchStageTimer> _stageTimer;
    float _levelStepWaitTimer = 5;  ///< The countdown of each row from the second on.
    Ref<SceneObject> _endPosition;
    Ref<SceneObject> _previewHint;  ///< Says to remember the marked tiles; gone when the preview is.
    Ref<SceneObject> _playHint;     ///< Says to press a shape; gone at the first press.
};

/// One course: the whole of it is shown with its safe tiles marked, then hidden, and the rows come back one at a time.
/// A shape button hops the hopper onto that shape's tile of the row; a safe tile reveals the next row with a
/// countdown, the last leads to the end point and the win; an unsafe tile, or a countdown that runs out, drops the
/// hopper through, and the level is lost.
class HopScotchLevel final : public ComponentWith<LevelSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    /// Once, with whether the level was won, as soon as that is known.
    Event<bool>& OnFinished = Decided;

    int MaxStepSize() const { return _gridManager->Size().y; }
    /// The row that the next choice is for.
    int Sequence() const { return _sequence; }

    void Init();
    void ButtonClicked(Shape shape, HopScotchButton& button);
    void FinishGame(bool isWin);

private:
    void Begin() override { Init(); }
    void CharacterMovedTarget();
    void TimerEnd();
    void Fall(int missedRow);
    void HideHints();
    /// A win, once the last safe tile is reached: the hop to the end point and the turn round.
    Routine Arrival();
    /// A loss, once it is known: after `wait`, the tile gives way under the hopper and it falls through.
    Routine Drop(float wait, int missedRow);
    /// Until the hopper's last move is over and the level has put its course away, then the ending's own wait.
    Routine Ended(float seconds);

    int _sequence = 0;
    int _nextYCoord = 1;
    Ref<HopScotchTile> _currentTile;
    bool _ended = false;  ///< The hopper's last move is over.
};

/// The manager of the game: each course's rules are its own.
using HopScotchMinigameManager = LevelGame;

}  // namespace HopScotch
