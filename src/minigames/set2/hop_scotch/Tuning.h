#pragma once

namespace HopScotch::Tuning {

// The yard, in metres.
inline constexpr int Columns = 3;           ///< Tiles in a row: one of each shape.
inline constexpr float Spacing = 1.5f;      ///< From one tile's middle to the next, across and along.
inline constexpr float TileSize = 1.3f;     ///< Of a tile's square top.
inline constexpr float TileDepth = 0.22f;   ///< Of its slab.
inline constexpr float DeckHeight = 1.4f;   ///< Of the tiles' tops over the ball pit.
inline constexpr float FallDepth = 3.2f;    ///< Below a tile's top, where a tile that gives way drops to.
inline constexpr float EndDistance = 2.4f;  ///< From the last row's middle to the end point.

// The tiles' moves.
inline constexpr float TileAnimSeconds = 0.1f;     ///< Of a tile's rise or fall as it is shown or hidden.
inline constexpr float RevealLift = 0.2f;          ///< Metres a tile rises as its row is revealed.
inline constexpr float HideLift = 0.1f;            ///< Metres a tile rises before it shrinks away.
inline constexpr float RevealStepSeconds = 0.05f;  ///< Between one tile of a row being revealed and the next.
inline constexpr float TileFallSeconds = 0.6f;

// The hopper.
inline constexpr float MoveSeconds = 0.4f;    ///< Of a hop's flight from one tile to the next.
inline constexpr float RotateSeconds = 0.1f;  ///< Of the turn toward a tile, and back.
inline constexpr float HopHeight = 0.8f;      ///< Metres, at the top of a hop.
inline constexpr float UnsafeSeconds = 0.5f;  ///< From landing on a tile that is not safe to its giving way.

// The view and the ending.
inline constexpr float CameraMoveSeconds = 0.35f;
inline constexpr float WinSeconds = 0.3f;   ///< From the hopper's turn on the end point to the finish.
inline constexpr float LossSeconds = 0.4f;  ///< From the end of the fall to the second chance.

}  // namespace HopScotch::Tuning
