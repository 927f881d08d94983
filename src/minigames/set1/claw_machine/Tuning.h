#pragma once

#include "engine/Engine.h"

namespace ClawMachine::Tuning {

// The clock and the ending.
inline constexpr float TimeLimitSeconds = 25;
inline constexpr float WinSeconds = 0.7f;   ///< From the box in the chute to the finish.
inline constexpr float LossSeconds = 0.2f;  ///< From the time running out to the second chance.

// Steering, per pixel of the finger's travel.
inline constexpr float ClawMetresPerPixel = 0.05f;
inline constexpr float ClawMinX = -3.3f, ClawMaxX = 5;  ///< Metres, away from the glass.
inline constexpr float ClawMinZ = -6, ClawMaxZ = 6;     ///< Metres, across the machine.
inline constexpr float StickLeanX = 0.2f;               ///< The most of the stick's turn, as a quaternion's x part.
inline constexpr float StickLeanZ = 0.3f;               ///< And its z part.
inline constexpr float StickFollowRate = 2;             ///< Of the stick's lean toward the finger, a second.
inline constexpr float StickBackSeconds = 0.07f;        ///< Of its spring back upright at the release.
inline constexpr float StickKnockDegrees = 2;           ///< Of the knock that ends the spring back.
inline constexpr float StickKnockSeconds = 0.05f;       ///< Each way.

// The claw's travel, in metres and seconds.
inline constexpr float ClawTopY = 11.5f;
inline const Vec3 ClawStart{-1.2f, ClawTopY, 2.6f};  ///< Over the floor, near the chute.
inline constexpr float ClawBottomY = 0;
inline constexpr float RiseSeconds = 0.5f;
inline constexpr float DropSeconds = 0.7f;
inline constexpr float GrabSeconds = 0.05f;      ///< Of the box's snap into the prongs.
inline constexpr float SpotSeconds = 0.1f;       ///< Of the aiming spot's change of width.
inline constexpr float SpotAfterRelease = 0.4f;  ///< Its width once a box has been let go.
inline constexpr float ClawClipSeconds = 0.35f;  ///< Of the prongs' opening or closing.
inline constexpr float BeamRadius = 0.25f;       ///< Of the column under the claw that finds the box.
inline constexpr float BeamLength = 14;          ///< Down from the claw.
inline constexpr float PressRayReach = 100;      ///< Metres, of a tap's ray toward the buttons.

// The machine, in metres: the floor of balls, the glass, the gantry.
inline constexpr float BedTop = -1.3f;
inline constexpr float GantryY = 13.6f;
inline constexpr float InsideMinX = -4.3f, InsideMaxX = 6.2f;
inline constexpr float InsideHalfZ = 7;
inline constexpr float ChuteRim = 0.35f;   ///< Height of the chute's lip above the balls.
inline constexpr float ChuteDepth = 1.3f;  ///< From the balls down to its floor.

}  // namespace ClawMachine::Tuning
