#pragma once

#include "engine/Engine.h"

namespace Rings::Tuning {

// The order of play.
inline constexpr int WinnerScore = 5;  ///< Rings on pegs that win.
inline constexpr int RingCount = 6;    ///< Rings in the tank.
inline constexpr float TimeLimitSeconds = 45;
inline constexpr float WinSeconds = 1.5f;   ///< From the last ring to the finish.
inline constexpr float LossSeconds = 0.5f;  ///< From the time-out to the second chance.

// The tank's water space, in the tank's own metres: x across, y up from its floor's lowest point, z through the glass.
inline constexpr float TankHalfWidth = 1.5f;
inline constexpr float TankHeight = 3.3f;
inline constexpr float TankHalfDepth = 0.34f;
inline constexpr float WallThickness = 0.4f;  ///< Of the walls, the floor and the lid, so that no fast ring passes one.
/// The floor rises this much from each corner to the middle, so that rings that miss slide back over a jet.
inline constexpr float FloorRise = 0.3f;

// The water: rings sink slowly and any speed fades.
inline constexpr float RingMass = 0.5f;  ///< Until it is counted; then 1, as a ring that has settled.
inline constexpr float CountedMass = 1;
inline constexpr float SettledSpeed = 0.05f;     ///< Metres a second under which a counted ring is settling,
inline constexpr float SettledSeconds = 0.6f;    ///< and for how long, before it stays where it lies.
inline constexpr float SinkAcceleration = 2.0f;  ///< Metres a second squared, down, on a ring of `RingMass`.
inline constexpr float WaterDrag = 2.0f;         ///< Of a ring's speed, a second.
inline constexpr float WaterSpinDrag = 2.5f;     ///< Of its spin, a second.
inline constexpr float RingFriction = 0.15f;

// A ring, lying flat.
inline constexpr float RingRadius = 0.25f;  ///< Metres to the middle of its tube.
inline constexpr float RingTube = 0.05f;    ///< The tube's own radius.
inline constexpr int RingSegments = 8;      ///< Straight pieces that its collider is made of.
inline constexpr Layer RingLayer = Layer(26);
/// A counted ring's: the pegs' catches no longer test it, every frame, as it lies round a peg for the rest of the game.
inline constexpr Layer CountedRingLayer = Layer(27);

// The pegs, standing on the floor.
inline constexpr float PegRadius = 0.045f;
inline constexpr float PegHeight = 1.0f;
inline constexpr float PegX = 0.62f;  ///< Metres either side of the middle.
/// Of the peg's height from its foot: a ring that lies round it this low has dropped over it.
inline constexpr float PegCatchHeight = 0.75f;

// The jets, in the floor's corners.
inline constexpr float NozzleInset = 0.22f;            ///< From the side walls to the nozzle's middle.
inline constexpr float JetAimX = 1.0f;                 ///< Where each jet points at the lid, past the middle, metres.
inline constexpr float MaxDistanceForceEffect = 2.8f;  ///< Metres from a nozzle within which it pushes.
inline constexpr float ForceMultiplier = 70;           ///< Newton metres: the push a metre away.
/// Metres: a ring nearer the nozzle than this is pushed as if it were this far, so the push stays finite.
inline constexpr float NearestForceDistance = 0.4f;
inline constexpr float TorquePerForce = 1.0f / 30;  ///< Of the push, about its own direction.

// The buzz in the hand at each press of a button: a continuous one, not a tap.
inline constexpr float ButtonBuzzIntensity = 0.6f;
inline constexpr float ButtonBuzzSharpness = 0.1f;
inline constexpr float ButtonBuzzSeconds = 0.25f;

}  // namespace Rings::Tuning
