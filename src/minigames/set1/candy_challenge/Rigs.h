#pragma once

#include "minigames/common/Stage.h"
#include "minigames/set1/candy_challenge/Candy.h"
#include "minigames/set1/candy_challenge/Crack.h"

namespace CandyChallenge {

/// The bar's colours, which `PredefineBalanceColors` names.
inline constexpr Color BarRed = Palette::Red;
inline constexpr Color BarOrange = Color::Hex(0xFF9436);
inline constexpr Color BarYellow = Palette::Sun;
inline constexpr Color BarLightGreen = Color::Hex(0x9BE05A);
inline constexpr Color BarDarkGreen = Palette::Green;

/// The needle, standing on the outline's lowest point, with its aim ring and its three brushes.
PinController& BuildNeedle(SceneObject& level, Candy& candy, CandyChallengeInputManager& input, Image& warning,
                           const Camera& camera, const CandyLevel& row);
/// The glove that breaks the pieces off: a palm, four fingers and a thumb, and a rolled cuff.
HandBehaviour& BuildGlove(SceneObject& level, const Candy& candy);
/// The swinging bar and its fixed arrow, held in front of the camera.
BalanceBarController& BuildBalanceBar(Camera& camera, CandyChallengeInputManager& input, const CandyLevel& level,
                                      PredefineBalanceColors& colours);

}  // namespace CandyChallenge
