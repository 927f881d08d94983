#pragma once

#include <map>

#include "art/Faces.h"
#include "art/Parts.h"

namespace Art {

enum class Hat { None, Cap, Beanie, Cone, TopHat, Boater, Bun };

struct PegLook {
    Color coat;
    Hat hat = Hat::None;
    Color hatColor;

    /// Sun yellow with a blue cap. No rival wears either.
    static PegLook Player() { return {Palette::Sun, Hat::Cap, Palette::Blue}; }
    /// A different look for each number.
    static PegLook Rival(int number);
};

/// A clip for a peg, and the face that goes with it.
struct PegMove {
    Clip clip;
    Mood mood = Mood::Smile;
};

/// The moves that every peg carries, each under the trigger and the state of its name, with its defaults:
/// `Idle` (0.2 s fade), `Run` (0.12 s), `Fall` (flailing in the air, final), `Fail` (a topple after 0.1 s of
/// fright, final), `Victory` (a cheer, 0.25 s, final: once cheering, it stays), `Wave`, `Sulk` (0.2 s, final),
/// `Cheer` (0.2 s, not final: joy that a later turn may still change), `Walk` (0.15 s), `WalkLeaningLeft` and
/// `WalkLeaningRight` (0.2 s), and `TumbleLeft` and `TumbleRight` (a loss of balance to that side, final); `Hop` (a
/// crouch and a hop on the spot, then `Land`), `Land` (a squash on the feet, then `Idle`) and `FallThrough` (a drop
/// through the floor, final, cued `PegMoves::FellThroughCue` as it ends); `Jump` (a crouch and a spring into a tuck,
/// 0.05 s) and `JumpDown` (from the tuck, legs reaching down for the ground, 0.05 s). A game adds only the moves of
/// its own, or a carried one that it plays its own way.
NAMED_ENUM(PegKey, Idle, Run, Fall, Fail, Victory, Wave, Sulk, Cheer, Walk, WalkLeaningLeft, WalkLeaningRight,
           TumbleLeft, TumbleRight, Hop, Land, FallThrough, Jump, JumpDown)

struct PegSetup {
    Ref<Animator> _animator;
    Ref<Model> _head;
};

/// A contestant: 2.1 tall, standing on its object and facing +z. Clips move its parts "Body" (about the feet), "Torso",
/// "Head", "ArmL", "ArmR", "LegL" and "LegR"; things can be put in "HandL" and "HandR".
/// It starts in `PegKey::Idle`, and answers the triggers of `PegKey`.
class Peg final : public ComponentWith<PegSetup> {
public:
    static constexpr float Height = 2.1f;

    explicit Peg(PegSetup setup);

    Animator& GetAnimator() const { return *_animator; }
    /// Adds a state, or replaces one, that the trigger of its name leads to.
    Peg& OnTrigger(const std::string& name, const PegMove& move, StateOptions options = {});
    template <NamedEnumeration Key>
    Peg& OnTrigger(Key key, const PegMove& move, StateOptions options = {}) {
        const std::string_view name = NameView(key);
        if (name.empty()) throw std::logic_error("a peg's move needs a name, and has none: " + NameOf(key));
        return OnTrigger(std::string{name}, move, std::move(options));
    }
    /// Until the next state of a move sets its own.
    void SetMood(Mood mood);

private:
    void WearMoodOf(const std::string& state);

    std::map<std::string, Mood> _moods;
};

/// The peg's animator is on the returned component's object, which no clip moves.
Peg& AddPeg(SceneObject& parent, std::string name, const PegLook& look, const Pose& pose = {});
/// A ring at its feet and a bobbing arrow over its head, which say "this one is you".
SceneObject& MarkAsPlayer(Peg& peg);
/// A hat on its own, as a peg of the same scale would wear it, its crown's middle at the pose: one that has come off.
SceneObject& AddHat(SceneObject& parent, Hat hat, Color color, const Pose& pose = {});

}  // namespace Art
