#pragma once

#include "minigames/set3/xox/Board.h"
#include "minigames/set3/xox/Brush.h"
#include "minigames/set3/xox/Tuning.h"

namespace XoX {

/// The states of a hand's animator and the triggers that lead to them: `x` and `o` draw those marks.
NAMED_ENUM(HandKey, Away, Open, Waiting, x, o, Line)
/// What a hand's animations cue as they play.
NAMED_ENUM(HandCue, OpenFinished, StartDraw, StopDraw, DrawFinished, LineFinished)

struct HandSetup {
    Ref<Animator> _animator;
    Ref<AnimEventTriggerDetector> _animEventTriggerDetector;
    Ref<Brush> _painter;
    Ref<Model> _bristles;
    /// The paint of each mark.
    Color _xColor;
    Color _oColor;
};

/// A glove that carries its brush to a cell and paints a mark there, or strokes a line through three cells.
/// Its animator has the triggers `Open`, `x`, `o` and `Line`, and cues what the brush does.
class Hand final : public ComponentWith<HandSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(std::string_view myChar);
    /// Goes to the cell at `position` and paints this hand's mark there.
    void GetToPosition(Vec3 position);
    /// Strokes through the line with these two ends, from a little before the first to a little past the second.
    void PlayEndingLine(const std::array<Ref<XoXPiece>, 2>& pieces);
    void Dispose();

    /// Back at rest after a mark or a line.
    Event<> DrawFinished;

private:
    void OnAnimEvent(const std::string& name);
    Vec3 Above(Vec3 point) const;
    void MoveTo(Vec3 to, Action then);
    void FinishLine();

    HandKey _myChar = HandKey::x;
    TweenWrapper _moveTween;
    Vec3 _childPos;
    Vec3 _startPos;
    std::array<Vec3, 2> _pieces;
};

}  // namespace XoX
