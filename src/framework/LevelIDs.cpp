/*
 * Converts between level identifiers, game codes and names by arithmetic, with CodeName as the one
 * source of the letters in both directions.
 */
#include "framework/LevelIDs.h"

namespace {

constexpr int LastCode = 44;  // "AR", which has identifiers and no game.
constexpr int IdsPerCode = 100;

// Counts with letters and no zero digit: 29 gives 28 / 26 = 1, "A", then 28 % 26 = 2, "C", so
// "AC".
std::string CodeName(int code) { return code <= 0 ? "" : CodeName((code - 1) / 26) + char('A' + (code - 1) % 26); }

}  // namespace

std::string GameCodeOf(MiniGameTypes game) { return CodeName(int(game) + 1); }
std::string GameCodeOf(LevelIDs level) { return CodeName(int(level) / IdsPerCode); }
LevelIDs LevelIdOf(MiniGameTypes game, int letter) { return LevelIDs{(int(game) + 1) * IdsPerCode + letter}; }
std::string NameOf(LevelIDs level) { return GameCodeOf(level) + char('a' + int(level) % IdsPerCode); }

std::optional<LevelIDs> ParseLevelId(std::string_view name) {
    if (name.empty() || name.back() < 'a' || name.back() > 'z') return {};
    // Tries each code's name against all but the last letter. "Ba" matches code 2 and gives 200; a
    // lone "a" leaves an empty code, which matches none.
    for (int code = 1; code <= LastCode; ++code) {
        if (CodeName(code) == name.substr(0, name.size() - 1)) return LevelIDs{code * IdsPerCode + name.back() - 'a'};
    }
    return {};
}
