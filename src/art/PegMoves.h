#pragma once

#include "art/Peg.h"

/// The clips that every peg can play.
namespace Art::PegMoves {

PegMove Idle();
PegMove Run();
/// Frozen in mid-stride, and trembling a little.
PegMove Freeze();
/// Arms and legs going, in the air.
PegMove Flail();
/// Spins, falls on its back and stays there, after `delay` seconds of fright.
PegMove Topple(float delay = 0);
/// Jumps for joy, again and again.
PegMove Cheer();
PegMove Wave();
PegMove Sulk();
/// Crouched, the right arm drawn back to throw underarm, and swaying a little while it aims.
PegMove AimThrow();
/// A steady walk, arms swinging low.
PegMove Walk();
/// Walking on while leaning to one side (-1 its left, 1 its right) and flailing the arm on that side to keep upright.
PegMove LeanWalk(float side);
/// Loses its balance to one side (-1 its left, 1 its right): it totters, tips over that way and lies there.
PegMove Tumble(float side);
/// From the aim, the right arm swings through and lets go `ThrowRelease` seconds in, when the clip gives `release`;
/// then it follows through and holds.
PegMove Throw(Cue release);
inline constexpr float ThrowRelease = 0.34f;
/// A crouch of `crouch` seconds, then a hop that is `air` seconds off the ground and `height` high at its top, on
/// the spot: whoever moves the peg moves it over the ground in the air time.
PegMove Hop(float crouch = 0.1f, float air = 0.4f, float height = 0.8f);
/// The squash of feet meeting the ground, and a wobble back up.
PegMove Land();
/// The floor gives way: a start of surprise, then a drop of `depth` with the arms up, shrinking a little as it goes
/// down, with `FellThroughCue` when it is over.
PegMove FallThrough(float depth = 3.5f);
inline const std::string FellThroughCue = "FellThrough";

/// A crouch, a spring off both feet `JumpTakeOff` seconds in, when the clip gives `takeOff`, and a tuck with the arms
/// flung up, held. The clip only poses the peg: whoever jumps it moves its object up and down.
PegMove Jump(Cue takeOff = {});
inline constexpr float JumpTakeOff = 0.14f;
/// From the tuck, the legs reach down for the ground and the arms come down to balance; held until the next move.
PegMove JumpDown();

}  // namespace Art::PegMoves
