#pragma once

/// The order of every camera and screen canvas, from the back to the front.
namespace ViewOrder {

inline constexpr int BetweenLevels = -10;
inline constexpr int GameCamera = 0;
inline constexpr int GameCanvas = 10;
inline constexpr int MetaGameCamera = 20;
inline constexpr int MetaGameCanvas = 25;
inline constexpr int FloatingItems = 30;
inline constexpr int Popups = 40;
inline constexpr int Hud = 50;
inline constexpr int Overlays = 60;
inline constexpr int Transitions = 70;
inline constexpr int Banner = 100;
inline constexpr int FullScreenAd = 110;
inline constexpr int Debug = 120;

}  // namespace ViewOrder
