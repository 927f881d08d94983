#pragma once

namespace PhotoBooth::Tuning {

// The booth, in metres, in the world: the sitter's face looks down -z at the camera, straight over the print.
inline constexpr float FaceX = -1.92f, FaceY = 14, FaceZ = 80;
inline constexpr float HeadRadius = 2.4f;
inline constexpr float PartsZ = FaceZ - HeadRadius - 0.35f;  ///< The plane the face's parts are dragged in.
inline constexpr float SnapDistance = 0.55f;                 ///< Of a part from its place, in that plane, to lock.

// The camera's moves.
inline constexpr float StartZ = 50;  ///< Where the camera stands as the booth shows.
inline constexpr float PlayZ = 60;   ///< Where it comes to, to play.
inline constexpr float ComeInDelay = 0.25f;
inline constexpr float ComeInSeconds = 1;
inline constexpr float PullBackZ = 37.5f;  ///< Where it stands as the photo is taken, the whole booth in view.
inline constexpr float PullBackSeconds = 1;
inline constexpr float LookZ = 65;  ///< Where it looks down at the print from.
inline constexpr float LookPitch = 44;
inline constexpr float LookSeconds = 0.6f;

// The photo.
inline constexpr float FlashDelay = 0.5f;
inline constexpr float FlashSeconds = 0.05f;  ///< Of the flash's rise, and again of its fall.
inline constexpr float FlashOpacity = 0.9f;
inline constexpr float PrintDelay = 0.25f;
inline constexpr float PrintSeconds = 0.5f;
inline constexpr float PrintX = -1.92f, PrintY = 8.39f, PrintZ = 71;  ///< Where the print comes to lie.
inline constexpr float WinSeconds = 1.25f;  ///< From the flash to the finish, as the print slides out.

// The parts under the finger.
inline constexpr float PickedScale = 1.5f;  ///< Of a part's halo while a finger holds it.
inline constexpr float PickSeconds = 0.15f;
inline constexpr float LockSeconds = 0.15f;  ///< Of a locked part's move onto its place.
inline constexpr float EmojiOpacity = 0.34f;
inline constexpr float EmojiSeconds = 0.15f;

}  // namespace PhotoBooth::Tuning
