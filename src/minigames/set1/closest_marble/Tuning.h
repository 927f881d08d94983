#pragma once

#include "engine/Engine.h"

namespace ClosestMarble::Tuning {

// The order of play.
inline constexpr float FirstStageSeconds = 1;        ///< From the start to the buddy's aim.
inline constexpr float AimSeconds = 1;               ///< That the buddy aims before it throws.
inline constexpr float NextStageSeconds = 1;         ///< From a judged marble to the next throw, or to the end.
inline constexpr float EndSeconds = 0.5f;            ///< From the end to the finish, or to the second chance.
inline constexpr float SecondMarbleWordSeconds = 2;  ///< That the second marble's coming is told.

// The flick.
/// Power for a drag up the whole screen's height: the most comes at a drag of under three tenths of it, and a drag of
/// a quarter, an ordinary flick, already rolls past most of the buddy's throws.
inline constexpr float FingerToPower = 2700;
inline constexpr float MinPower = 120;   ///< A release under this throws nothing.
inline constexpr float MaxPower = 1600;  ///< The most that a flick gives.

// The buddy's throw, drawn between these.
inline constexpr float BuddyMinPower = 450;
inline constexpr float BuddyMaxPower = 860;

// The marbles.
inline constexpr float MarbleRadius = 0.11f;  ///< Metres.
inline constexpr float MarbleMass = 1;
inline constexpr float MarbleDrag = 1.2f;       ///< Of its speed, a second, so that it rests within a few seconds.
inline constexpr float MarbleSpinDrag = 1.6f;   ///< Of its spin, a second.
inline constexpr float SlowingSpeed = 0.2f;     ///< Metres a second under which the camera goes to it.
inline constexpr float StillSpeed = 0.1f;       ///< Metres a second under which it is judged.
inline constexpr float MostRollingSeconds = 5;  ///< After landing, after which it is judged wherever it is.
inline constexpr float LaneLeftBelow = 0.6f;    ///< Metres under the lane's top: a marble this low has left it.

// The lane, along z at x = 0 with its top at height 0.
inline constexpr Layer LaneLayer = Layer(11);
inline constexpr float LaneHalfWidth = 1.25f;  ///< Metres, inside the rails.
inline constexpr float LaneStart = -4.5f;      ///< Of its near end.
inline constexpr float BackStop = 9;           ///< Of the back stop's face.
/// Of the back stop: a marble that strikes it hard comes back down the lane, as a real one would.
inline constexpr float BackStopBounce = 0.6f;

}  // namespace ClosestMarble::Tuning
