#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/MiniGameTypes.h"

/// A level's identifier, "Aa" to "ARz": a game code and a level letter. Its value is code * 100 + letter.
enum class LevelIDs : int {};

inline constexpr int LevelLetters = 26;

/// "A" to "AQ".
std::string GameCodeOf(MiniGameTypes game);
std::string GameCodeOf(LevelIDs level);
/// Letter 0 is "a".
LevelIDs LevelIdOf(MiniGameTypes game, int letter);
std::string NameOf(LevelIDs level);
std::optional<LevelIDs> ParseLevelId(std::string_view name);
