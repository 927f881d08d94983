/*
 * Makes each move as a clip of curves over the peg's named parts, in seconds and degrees, together
 * with the mood to wear. SpreadArms and Stride supply the arm and leg swings that many moves
 * share; one sets roll and the other pitch, so a move can use both on the same arms. In a looping
 * move the curves last one common period or half of it, so that its end meets its start. The other
 * moves run once, and several begin in the pose where the move before them ends.
 */
#include "art/PegMoves.h"

namespace Art::PegMoves {
namespace {

/// Lifts both arms sideways; 0 hangs down and 180 is straight up.
void SpreadArms(Clip& clip, float low, float high, float period) {
    // Both arms roll about the same axis, so the left one needs the negated angles to rise as a
    // mirror image of the right.
    clip.On("ArmR").Roll(Curve::Swing(low, high, period));
    clip.On("ArmL").Roll(Curve::Swing(-low, -high, period));
}

// Each arm swings with the leg of the other side: "ArmR" gets the signs of "LegL", and "ArmL"
// those of "LegR".
void Stride(Clip& clip, float legs, float arms, float period) {
    clip.On("LegL").Pitch(Curve::Swing(-legs, legs, period));
    clip.On("LegR").Pitch(Curve::Swing(legs, -legs, period));
    clip.On("ArmL").Pitch(Curve::Swing(arms, -arms, period));
    clip.On("ArmR").Pitch(Curve::Swing(-arms, arms, period));
}

}  // namespace

PegMove Idle() {
    constexpr float Breath = 1.6f;
    Clip clip;
    clip.On("Body").ScaleY(Curve::Swing(1, 0.965f, Breath));
    clip.On("Head").Roll(Curve::Swing(-3, 3, Breath));
    SpreadArms(clip, 26, 33, Breath);
    return {clip.Loop()};
}

PegMove Run() {
    constexpr float Pace = 0.44f;
    Clip clip;
    // One loop holds two steps, hence two bounces: up at 0, 0.22 and 0.44 s, down at 0.11 and 0.33
    // s. First and last key must stay equal, or the loop would jump.
    clip.On("Body").Y({{0, 0.15f}, {Pace / 4, 0}, {Pace / 2, 0.15f}, {Pace * 3 / 4, 0}, {Pace, 0.15f}});
    // The part chosen by On stays chosen for the statements after it, so this still rolls "Body".
    // An On put in between would send the roll to another part.
    clip.Roll(Curve::Swing(-5, 5, Pace));
    clip.On("Torso").Pitch(9).Yaw(Curve::Swing(-10, 10, Pace));
    Stride(clip, 55, 55, Pace);
    SpreadArms(clip, 38, 38, Pace);
    return {clip.Loop()};
}

// AddPeg doesn't register this move, nor AimThrow and Throw; a game that wants them passes them to
// Peg::OnTrigger.
PegMove Freeze() {
    Clip clip;
    clip.On("Body").Roll(Curve::Swing(-1.5f, 1.5f, 0.4f));
    clip.On("LegR").Pitch(-55);
    clip.On("ArmL").Pitch(-40).Roll(-70);
    clip.On("ArmR").Pitch(30).Roll(85);
    return {clip.Loop(), Mood::Worry};
}

PegMove Flail() {
    constexpr float Beat = 0.3f;
    Clip clip;
    clip.On("Torso").Pitch(-12);
    Stride(clip, 45, 20, Beat);
    SpreadArms(clip, 95, 145, Beat);
    return {clip.Loop(), Mood::Worry};
}

PegMove Topple(float delay) {
    const float t = delay;
    Clip clip;
    // All keys are shifted by the delay: with 0.1 the leap peaks at 0.32 s and the back meets the
    // ground at 0.6 s, where height and pitch bounce together. The body turns about its feet, so
    // it has to end 0.42 up, or half of the 0.46 wide coat would sink into the floor.
    clip.On("Body").Y({{t, 0}, {t + 0.22f, 1.1f}, {t + 0.5f, 0.42f}, {t + 0.62f, 0.62f}, {t + 0.75f, 0.42f}});
    clip.Pitch({{t, 0}, {t + 0.5f, -90}, {t + 0.62f, -80}, {t + 0.75f, -88}}).Yaw({{t, 0}, {t + 0.6f, 250}});
    clip.Z({{t, 0}, {t + 0.5f, -0.3f}});
    clip.On("ArmR").Roll({{t, 130}, {t + 0.7f, 85}});
    clip.On("ArmL").Roll({{t, -130}, {t + 0.7f, -85}});
    clip.On("LegL").Pitch({{t + 0.3f, 0}, {t + 0.6f, -60}, {t + 1, -10}}).Roll({{t, 0}, {t + 0.5f, -20}});
    clip.On("LegR").Pitch({{t + 0.4f, 0}, {t + 0.7f, -60}, {t + 1.1f, -20}}).Roll({{t, 0}, {t + 0.5f, 20}});
    return {clip, Mood::Dizzy};
}

PegMove Cheer() {
    constexpr float Hop = 0.6f;
    Clip clip;
    clip.On("Body").Y({{0, 0}, {0.06f, 0}, {0.32f, 0.45f}, {Hop, 0}});
    // The squash of 0.88 at the end is also the crouch at the start, so each landing winds up the
    // next jump.
    clip.ScaleY({{0, 0.88f}, {0.16f, 1.07f}, {0.5f, 1}, {Hop, 0.88f}});
    clip.On("Head").Pitch(Curve::Swing(0, -10, Hop));
    clip.On("LegL").Roll(Curve::Swing(0, -22, Hop));
    clip.On("LegR").Roll(Curve::Swing(0, 22, Hop));
    SpreadArms(clip, 85, 128, Hop);
    return {clip.Loop(), Mood::Joy};
}

PegMove Wave() {
    constexpr float Beat = 0.7f;
    Clip clip;
    clip.On("Torso").Roll(Curve::Swing(2, 6, Beat));
    clip.On("ArmR").Roll(Curve::Swing(95, 132, Beat));
    clip.On("ArmL").Roll(-28);
    return {clip.Loop()};
}

PegMove Sulk() {
    constexpr float Sigh = 1.8f;
    Clip clip;
    clip.On("Torso").Pitch(Curve::Swing(5, 9, Sigh));
    clip.On("Head").Pitch(6).Yaw(Curve::Swing(-16, 16, Sigh));
    SpreadArms(clip, 20, 24, Sigh);
    return {clip.Loop(), Mood::Worry};
}

PegMove Walk() {
    constexpr float Pace = 0.7f;
    Clip clip;
    clip.On("Body").Y({{0, 0.05f}, {Pace / 4, 0}, {Pace / 2, 0.05f}, {Pace * 3 / 4, 0}, {Pace, 0.05f}});
    clip.Roll(Curve::Swing(-2.5f, 2.5f, Pace));
    Stride(clip, 30, 22, Pace);
    SpreadArms(clip, 14, 16, Pace);
    return {clip.Loop()};
}

PegMove LeanWalk(float side) {
    constexpr float Pace = 0.8f;
    Clip clip;
    // `side` serves as sign and as factor, so it should be -1 or 1. For 1 the body rolls from -12
    // to -17 and the head from 8 to 12 against it, which keeps the face within about 5 degrees of
    // upright.
    clip.On("Body").Roll(Curve::Swing(-side * 12, -side * 17, Pace)).Y(Curve::Swing(0, 0.04f, Pace / 2));
    clip.On("Head").Roll(Curve::Swing(side * 8, side * 12, Pace));
    Stride(clip, 24, 0, Pace);
    // The arm on the low side waves to catch the balance; the other reaches up the other way.
    const char* low = side < 0 ? "ArmL" : "ArmR";
    const char* high = side < 0 ? "ArmR" : "ArmL";
    // The factor also gives each arm the sign that lifts it: for -1 the left arm rolls between -70
    // and -110.
    clip.On(low).Roll(Curve::Swing(side * 70, side * 110, Pace / 2));
    clip.On(high).Roll(Curve::Swing(-side * 35, -side * 50, Pace));
    return {clip.Loop(), Mood::Worry};
}

PegMove Tumble(float side) {
    Clip clip;
    clip.On("Body").Y({{0, 0}, {0.25f, 0.18f}, {0.7f, 0.3f}, {0.85f, 0.36f}});
    // The first key, 15 degrees, lies within the 12 to 17 of LeanWalk, so a peg that was leaning
    // tips over without a jerk.
    clip.Roll({{0, -side * 15},
               {0.12f, -side * 5},
               {0.25f, -side * 24},
               {0.7f, -side * 90},
               {0.8f, -side * 84},
               {0.9f, -side * 88}});
    clip.X({{0.25f, 0}, {0.7f, side * 0.6f}});
    clip.On("ArmL").Roll({{0, -60}, {0.2f, -140}, {0.7f, -100}});
    clip.On("ArmR").Roll({{0, 60}, {0.2f, 140}, {0.7f, 100}});
    clip.On("LegL").Roll({{0.2f, 0}, {0.6f, -side * 25}});
    clip.On("LegR").Roll({{0.2f, 0}, {0.6f, side * 25}});
    return {clip, Mood::Dizzy};
}

PegMove AimThrow() {
    constexpr float Sway = 1.4f;
    Clip clip;
    clip.On("Body").Y(-0.06f);
    clip.On("Torso").Pitch(Curve::Swing(14, 18, Sway));
    clip.On("Head").Pitch(-12);
    clip.On("ArmR").Pitch(Curve::Swing(62, 70, Sway)).Roll(12);
    clip.On("ArmL").Pitch(-35).Roll(-38);
    clip.On("LegL").Pitch(-18).On("LegR").Pitch(14);
    return {clip.Loop(), Mood::Strain};
}

PegMove Throw(Cue release) {
    constexpr float Back = 0.16f, Through = ThrowRelease + 0.22f, End = 0.9f;
    Clip clip;
    // The first keys of this move repeat the pose of AimThrow, with 16 and 66 as the middles of
    // its swings from 14 to 18 and from 62 to 70. Change the two moves together.
    clip.On("Body").Y({{0, -0.06f}, {Back, -0.1f}, {ThrowRelease, -0.02f}, {End, 0}});
    clip.On("Torso").Pitch({{0, 16}, {Back, 20}, {ThrowRelease, 26}, {Through, 12}, {End, 6}});
    clip.On("Head").Pitch({{0, -12}, {ThrowRelease, -16}, {End, -6}});
    clip.On("ArmR").Pitch({{0, 66}, {Back, 80}, {ThrowRelease, -22}, {Through, -105}, {End, -95}}).Roll(12);
    clip.On("ArmL").Pitch({{0, -35}, {ThrowRelease, 10}, {End, 0}}).Roll({{0, -38}, {End, -28}});
    clip.On("LegL").Pitch({{0, -18}, {ThrowRelease, -28}, {End, -8}});
    clip.On("LegR").Pitch({{0, 14}, {ThrowRelease, 24}, {End, 6}});
    clip.At(ThrowRelease, std::move(release));
    return {clip, Mood::Joy};
}

PegMove Hop(float crouch, float air, float height) {
    // With the defaults the feet leave at 0.1 s, the body is halfway up at 0.16 s, at its top of
    // 0.8 at 0.3 s and down at 0.5 s. The arms end at 60 degrees, where Land takes them over.
    const float top = crouch + air / 2, down = crouch + air;
    Clip clip;
    clip.On("Body")
        .Y({{0, 0}, {crouch, -0.08f}, {crouch + air * 0.15f, height * 0.5f}, {top, height}, {down, 0}})
        .ScaleY({{0, 1}, {crouch, 0.84f}, {crouch + air * 0.2f, 1.1f}, {top, 1}, {down, 1}});
    clip.On("Torso").Pitch({{0, 0}, {crouch, 14}, {top, -4}, {down, 6}});
    clip.On("ArmL").Roll({{0, -30}, {crouch, -15}, {top, -150}, {down, -60}});
    clip.On("ArmR").Roll({{0, 30}, {crouch, 15}, {top, 150}, {down, 60}});
    clip.On("LegL").Pitch({{0, 0}, {crouch, 20}, {top, -40}, {down, 0}});
    clip.On("LegR").Pitch({{0, 0}, {crouch, 20}, {top, 30}, {down, 0}});
    return {clip, Mood::Joy};
}

PegMove Land() {
    constexpr float Settle = 0.3f;
    Clip clip;
    clip.On("Body").ScaleY({{0, 0.82f}, {0.1f, 1.06f}, {0.2f, 0.97f}, {Settle, 1}});
    clip.On("Body").Roll({{0, 0}, {0.1f, 3}, {0.2f, -2}, {Settle, 0}});
    SpreadArms(clip, 60, 40, Settle);
    return {clip};
}

PegMove FallThrough(float depth) {
    constexpr float Start = 0.25f, Drop = 0.85f;
    Clip clip;
    clip.On("Body")
        .Y({{0, 0}, {0.12f, 0.25f}, {Start, 0.1f}, {Start + Drop, -depth}})
        .Scale({{0, 1}, {Start, 1}, {Start + Drop, 0.8f}})
        .Yaw({{Start, 0}, {Start + Drop, 160}});
    clip.On("Head").Pitch({{0, 0}, {Start, -14}});
    Stride(clip, 35, 15, 0.25f);
    SpreadArms(clip, 130, 165, 0.25f);
    // The cue shares its time, 0.25 + 0.85 = 1.1 s, with the last keys of the drop, so the peg is
    // at full depth when it is given.
    clip.At(Start + Drop, FellThroughCue);
    return {clip, Mood::Worry};
}

PegMove Jump(Cue takeOff) {
    constexpr float Crouch = 0.1f, Tuck = JumpTakeOff + 0.16f;
    Clip clip;
    clip.On("Body").Y({{0, 0}, {Crouch, -0.12f}, {JumpTakeOff, -0.04f}, {Tuck, 0}});
    clip.ScaleY({{0, 1}, {Crouch, 0.86f}, {JumpTakeOff, 1.08f}, {Tuck, 1}});
    clip.On("Torso").Pitch({{0, 0}, {Crouch, 14}, {JumpTakeOff + 0.04f, -6}, {Tuck, 2}});
    clip.On("Head").Pitch({{0, 0}, {Crouch, -8}, {Tuck, -4}});
    clip.On("ArmR")
        .Roll({{0, 28}, {Crouch, 12}, {JumpTakeOff + 0.06f, 150}, {Tuck, 138}})
        .Pitch({{0, 0}, {Crouch, 35}, {Tuck, -10}});
    clip.On("ArmL")
        .Roll({{0, -28}, {Crouch, -12}, {JumpTakeOff + 0.06f, -150}, {Tuck, -138}})
        .Pitch({{0, 0}, {Crouch, 35}, {Tuck, -10}});
    // The legs have no key before the take-off, so the tuck starts only once the feet are off the
    // ground.
    clip.On("LegL").Pitch({{JumpTakeOff, 0}, {Tuck, -48}}).Roll({{JumpTakeOff, 0}, {Tuck, -8}});
    clip.On("LegR").Pitch({{JumpTakeOff, 0}, {Tuck, -36}}).Roll({{JumpTakeOff, 0}, {Tuck, 8}});
    clip.At(JumpTakeOff, std::move(takeOff));
    return {clip, Mood::Joy};
}

PegMove JumpDown() {
    constexpr float Reach = 0.14f;
    Clip clip;
    // The first keys here are the last ones of Jump, such as 138 for the right arm and -48 for the
    // left leg; keep them equal, or the peg twitches at the top.
    clip.On("Torso").Pitch({{0, 2}, {Reach, 6}});
    clip.On("ArmR").Roll({{0, 138}, {Reach, 70}}).Pitch({{0, -10}, {Reach, 0}});
    clip.On("ArmL").Roll({{0, -138}, {Reach, -70}}).Pitch({{0, -10}, {Reach, 0}});
    clip.On("LegL").Pitch({{0, -48}, {Reach, -6}}).Roll({{0, -8}, {Reach, -4}});
    clip.On("LegR").Pitch({{0, -36}, {Reach, 4}}).Roll({{0, 8}, {Reach, 4}});
    return {clip};
}

}  // namespace Art::PegMoves
