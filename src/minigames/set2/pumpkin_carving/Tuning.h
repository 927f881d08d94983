#pragma once

#include "engine/Engine.h"

namespace PumpkinCarving::Tuning {

// The pumpkin, in metres, in its own space: its face looks toward -z, at the camera.
inline constexpr float PumpkinRadius = 0.45f;
inline constexpr float PictureSize = 1.0f;  ///< Of the picture cast on its face, each way.
inline constexpr int PictureTexels = 256;   ///< Each way.
inline constexpr float FaceRadius = 0.42f;  ///< Of the part of the face that the tracing watches.
inline const Vec3 PumpkinAt{0, -0.05f, 0};

// Tracing.
inline constexpr float FingerBrush = 0.02f;        ///< Metres, the radius of the finger's line.
inline constexpr float GuidePassShare = 0.55f;     ///< Of a guide's texels to paint for it to pass.
inline constexpr float OutsideMargin = 0.012f;     ///< Metres round a guide where straying is not counted.
inline constexpr float OutsideTexels = 450;        ///< Painted outside an eye's guide, it fails.
inline constexpr float LastOutsideTexels = 20000;  ///< The same for the last guide.
inline constexpr float LastGuideScale = 0.3f;      ///< Of the inside paint's holder, for the last guide.
inline constexpr float PenPopSeconds = 0.3f;
inline constexpr float PenScale = 3.5f;
inline constexpr float PenReach = 0.06f;  ///< Metres from the surface at which the pen's nib still inks.
inline constexpr float PenInk = 0.008f;   ///< Metres, the radius of its line.
inline constexpr float EyeSeconds = 1.1f;
inline constexpr float MouthSeconds = 1.8f;

// Carving.
inline constexpr float CarveShare = 0.55f;  ///< Of a feature's texels to carve for its bar to fill.
inline constexpr float CarveBrush = 0.028f;
inline constexpr float CarveReach = 0.08f;
inline constexpr float FrameScale = 0.25f;  ///< Of the tool's frame: its lengths are this many metres.
inline constexpr float ToolStep = 0.0048f;  ///< Of the frame's lengths, for each pixel of the finger's travel.
inline constexpr float BladeLength = 0.4f;  ///< Of the frame's lengths, from the handle to the tip.
inline constexpr float ControlLerpSensitivity = 15;
inline constexpr float ToolRestZ = -0.5f;     ///< Of the tool, in front of its frame.
inline constexpr float ToolPressedZ = -0.3f;  ///< Where it stabs to while the finger is down.
inline constexpr float ToolStabSeconds = 0.1f;
inline constexpr float AimSpriteZ = -0.1275f;
inline constexpr float FirstAngleX = 150, FirstAngleY = -25;  ///< Degrees of tilt per metre of the target's travel.
inline constexpr float LastAngleX = 80, LastAngleY = -25;
inline constexpr float LastRegionPitch = 35;           ///< Degrees the tool's frame turns for the last region.
inline constexpr float LastRegionPush = 0.1f * 0.25f;  ///< Metres it moves toward the pumpkin then: 0.1 of its lengths.
inline constexpr float FrameZ = -0.42f;                ///< Of the tool's frame, before the pumpkin's face.
inline constexpr float HapticDelay = 0.1f;
inline constexpr float ChipParticles = 2;
inline const Vec3 FinishCameraAt{0, 0.58f, -2.34f};
inline const Vec3 FinishCameraEuler{16.5f, 0, 0};
inline constexpr float ToInitialSeconds = 0.4f, ToRegionSeconds = 0.6f, FinishCameraSeconds = 0.6f;
inline constexpr float ButtonPopSeconds = 0.25f;
inline constexpr float ButtonScale = 1.8182f;
inline constexpr float FollowSpeed = 5;

// The ending.
inline constexpr float LightSeconds = 2.25f;
inline constexpr float WinSeconds = 0.3f;
inline constexpr float LightGlow = 0.6f;  ///< Of the pumpkin's own glow once it is lit.
inline constexpr float FailSignSeconds = 0.9f;

}  // namespace PumpkinCarving::Tuning
