#pragma once

#include "metagames/toolset/ToolSet.h"
#include "minigames/common/Stage.h"
#include "playtest/MetaGameSettings.h"
#include "playtest/Playtest.h"

namespace Fixture {

/// The fixture stands in for a game of this type, in a catalogue of its own.
inline constexpr auto Type = MiniGameTypes::ShellGame;
inline constexpr int Items = 3;
inline constexpr int Price = 300;  ///< Of an item in the offer for money.
inline constexpr int ToolPrice = 400;

/// A game with reward items shown as pictures and a tool set: "Win" and "Lose" end it.
MiniGamePrefab Prefab();

/// One level of the fixture, its items registered, with the meta-games on and the given micro-games.
PlaytestOptions Options(int frontMicroGame = -1, int endMicroGame = -1, std::function<void()> prepare = {});

}  // namespace Fixture
