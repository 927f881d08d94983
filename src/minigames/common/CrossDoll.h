#pragma once

#include "art/Keeper.h"
#include "minigames/common/Game.h"

/// The states of a target doll's animator. `Up` is the game's own clip: the doll rising from a hole or riding a rail,
/// which carries the moments when she starts to fret and when she turns cross.
NAMED_ENUM(CrossDollKey, Waiting, Up, Cross, Bonked, Away)
/// The moments of her `Up` clip.
NAMED_ENUM(CrossDollCue, Fret, TurnCross)

/// How a target doll moves in a game: what she does while she waits to be hit, and how she leaves.
struct CrossDollClips {
    Clip waiting;   ///< Before she is stood up, and after she has gone.
    Clip up;        ///< From her standing up; it should outlast `crossAt`.
    float crossAt;  ///< Seconds into `up` at which she turns cross.
    Clip away;      ///< How she leaves when the round is over.
    StateOptions upOptions;
};

struct CrossDollSetup {
    Ref<Art::Keeper> _keeper;
    Ref<Animator> _animator;
};

/// A Keeper doll to be hit before she turns cross. Standing her up plays her `Up` clip; a little before its cross
/// moment she frets, and at it her eyes glow, she stamps about, and `GotCross` is raised once.
class CrossDoll final : public ComponentWith<CrossDollSetup> {
public:
    /// The seconds before the cross moment at which she starts to fret.
    static constexpr float FretSeconds = 0.9f;

    using ComponentWith::ComponentWith;

    Event<> GotCross;

    void StandUp();
    /// Hit: she is knocked dizzy, and the cross moment of this stand will not come.
    void Bonk();
    /// She goes, calm again.
    void GoAway();
    /// Back to waiting, at once.
    void Reset();

    Art::Keeper& Keeper() const { return *_keeper; }
    Animator& GetAnimator() const { return *_animator; }
    bool IsCross() const { return _cross; }

private:
    void OnCreate() override;
    void OnCue(const Cue& cue);

    bool _cross = false;
};

/// A Keeper at `pose` with the clips of a target, her collider for taps and shots around her body.
CrossDoll& AddCrossDoll(SceneObject& parent, std::string name, const Pose& pose, const CrossDollClips& clips);
