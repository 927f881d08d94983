#pragma once

#include <string_view>

#include "minigames/set3/simon_memory/Colors.h"

namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts {

/// A level's two sequences, written with a letter a colour: B blue, G green, Y yellow. The first holds at most three
/// colours, the second at most five: as many as the progress circles.
struct MemoryLevel {
    std::string_view stage1;
    std::string_view stage2;
};

/// One a level letter, from the gentlest: short sequences that climb, then longer ones that double back on
/// themselves.
inline constexpr MemoryLevel LevelData[] = {
    {"BGY", "YBGG"},  {"GYG", "BYGBY"}, {"YBB", "GYBYG"}, {"BYG", "GGBYB"}, {"GBY", "YGYBB"}, {"YGB", "BBGYG"},
    {"BBY", "GYBGY"}, {"GYB", "BYYGB"}, {"YBG", "GBGYY"}, {"BGB", "YGBBY"}, {"GGY", "BYGYB"}, {"YYB", "GBBYG"},
    {"BYB", "GGYBY"}, {"GBG", "YBYGB"}, {"YGY", "BGBYG"}, {"BGG", "YYBGB"}, {"GYY", "BGYBG"}, {"YBY", "GYGBB"},
    {"BYY", "GBYGY"}, {"GBB", "YGGBY"}, {"YGG", "BYBGY"}, {"BBG", "YGYGB"}, {"GGB", "YBYBG"}, {"YYG", "BGGYB"},
    {"BGY", "GBYYB"}, {"GYB", "YYBGG"},
};

/// The colours that letters stand for.
inline std::vector<MemoryColor> ColorsOf(std::string_view letters) {
    std::vector<MemoryColor> colors;
    for (const char letter : letters) {
        colors.push_back(letter == 'B' ? MemoryColor::Blue : letter == 'G' ? MemoryColor::Green : MemoryColor::Yellow);
    }
    return colors;
}

}  // namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts
