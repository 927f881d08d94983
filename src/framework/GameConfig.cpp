/*
 * Turns the text of a level order into levels with a number before and after each, and answers
 * questions about games from the settings in `_values`. `LevelOrderParse` fills an empty order
 * from the built-in table, which goes through the same `LevelOrderParser` as other text:
 * `CSVToStringArray` splits it, and each entry is cut up from the front.
 */
#include "framework/GameConfig.h"

#include <fmt/format.h>

#include <charconv>

namespace {

constexpr std::string_view Separator = "\",\"";
constexpr std::string_view Digits = "0123456789";

// Codes match whole, so "A" doesn't find "AA", and a code without a line here, such as "B", gets
// an empty description.
constexpr std::pair<std::string_view, std::string_view> Descriptions[] = {
    {"A", "Take it off!"},
    {"E", "Throw The Sticks"},
    {"F", "Pull!"},
    {"G", "HopScotch"},
    {"H", "Kendama Time!"},
    {"I", "Ddakji Minigame"},
    {"J", "Follow The Pattern!"},
    {"N", "Go To Right Colors"},
    {"O", "Shoot The Dolls!"},
    {"P", "ShellGame"},
    {"R", "Avoid Getting Caught"},
    {"S", "Pose!"},
    {"T", "CandyMatch"},
    {"W", "Hide From Doll"},
    {"Y", "Climb And Escape!"},
    {"Z", "Dodge the balls!"},
    {"AA", "Shoot It!"},
    {"AB", "ObstacleJump"},
    {"AD", "Rock Paper Scissors!"},
    {"AE", "Pinata"},
    {"AH", "Claw The Box!"},
    {"AI", "Roll A Ball!"},
    {"AJ", "Ring Game!"},
    {"AK", "I have you"},
    {"AL", "Knock All The Cans!"},
    {"AM", "Stack The Bottles"},
    {"AN", "Carve The Pumpkin!"},
    {"AO", "Break All Teeth!"},
    {"AP", "RailRunner"},
    {"AQ", "Bullseye"},
};

/// Three passes of 35 levels.
constexpr std::string_view BuiltInOrder[] = {
    // clang-format off
    "Aa", "Ba", "Va", "Ta", "Fb", "Ca", "Ka", "Ha", "Ya", "Ga", "Ma", "Ea", "La", "Da", "Qa", "ADa", "Ab", "Ra",
    "Za", "Na", "Oa", "AEa", "ACa", "Pa", "Wa", "Ua", "ABa", "AHa", "Ja", "AGa", "AAa", "AFa", "AIa", "AKa", "AJa",
    "Ac", "Ba", "Va", "Ta", "Fa", "Cb", "Ka", "Hb", "Ya", "Ga", "Mb", "Ea", "La", "Da", "Qa", "ADa", "Ad", "Rb",
    "Za", "Na", "Oa", "AEa", "ACa", "Pa", "Wa", "Ua", "ABa", "AHa", "Jb", "AGb", "AAa", "AFa", "AIa", "AKa", "AJa",
    "Aa", "Ba", "Va", "Ta", "Fb", "Cc", "Ka", "Hc", "Ya", "Ga", "Mc", "Ea", "La", "Da", "Qa", "ADa", "Ab", "Rc",
    "Za", "Na", "Oa", "AEa", "ACa", "Pa", "Wa", "Ua", "ABa", "AHa", "Jc", "AGc", "AAa", "AFa", "AIa", "AKa", "AJa",
    // clang-format on
};

/// Cuts the first `length` characters off `text`, or all of it, and returns them.
std::string_view Take(std::string_view& text, std::size_t length) {
    // `substr` stops at the end of the text, so `npos` from a failed search takes everything. The
    // cut uses the taken size, since removing more than there is would be undefined.
    const std::string_view taken = text.substr(0, length);
    text.remove_prefix(taken.size());
    return taken;
}

/// The leading digits' value; -1 when there are none or too many.
int TakeNumber(std::string_view& text) {
    const std::string_view digits = Take(text, text.find_first_not_of(Digits));
    // `from_chars` leaves the number alone on failure, so this -1 survives an empty or overflowing
    // run of digits, which is cut off all the same.
    int number = -1;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

bool Lists(const GameConfig::GameCodes& games, std::string_view code) { return std::ranges::count(games, code) > 0; }

}  // namespace

void GameConfig::LevelOrderParse() {
    if (_values->levelOrder.empty()) UseBuiltInLevelOrder();
}

// Tells whether the levels changed; the numbers around them are not compared. The old order is
// copied because parsing replaces it.
bool GameConfig::UseBuiltInLevelOrder() {
    const auto before = _values->levelOrder;
    LevelOrderParser(fmt::format("\"{}\"", fmt::join(BuiltInOrder, Separator)));
    return _values->levelOrder != before;
}

void GameConfig::LevelOrderParser(std::string_view levelOrderCSV) {
    if (levelOrderCSV.empty()) return;
    std::vector<LevelIDs> levels;
    // Three lists in step, with one item each per entry: "3ADa12" gives 3, the level of "ADa" and
    // 12, while "Aa" gives -1, its level and -1.
    std::vector<int> fronts;
    std::vector<int> ends;
    for (std::string_view entry : CSVToStringArray(levelOrderCSV)) {
        fronts.push_back(TakeNumber(entry));
        const auto level = ParseLevelId(Take(entry, entry.find_first_of(Digits)));
        // One unknown level rejects the whole text. Nothing has been set yet, so the earlier order
        // stays complete.
        if (!level) return Log::Error("Remote LevelIDs are mismatched! Please Try Updating The Application");
        levels.push_back(*level);
        ends.push_back(TakeNumber(entry));
    }
    SetLevelOrder(std::move(levels));
    SetFrontMicroGameOrder(std::move(fronts));
    SetEndMicroGameOrder(std::move(ends));
}

std::vector<std::string> GameConfig::CSVToStringArray(std::string_view csv) {
    // Only the outer quotes go: "Aa","Ba" becomes Aa","Ba, which the separator then cuts in two.
    // Without quotes, Aa,Ba stays a single entry.
    Take(csv, csv.find_first_not_of('"'));
    csv = csv.substr(0, csv.find_last_not_of('"') + 1);
    std::vector<std::string> entries;
    // A separator taken means that another entry follows; an empty text still gives one empty
    // entry.
    do {
        entries.emplace_back(Take(csv, csv.find(Separator)));
    } while (!Take(csv, Separator.size()).empty());
    return entries;
}

bool GameConfig::CanGameShowPrimaryMoneyBubble(std::string_view gameType) {
    return Lists(_values->primaryMoneyBubbleGames, gameType);
}

bool GameConfig::CanGameShowSecondaryMoneyBubble(std::string_view gameType) {
    return Lists(_values->secondaryMoneyBubbleGames, gameType);
}

bool GameConfig::CanGameShowCollectableKeys(std::string_view gameType) {
    return Lists(_values->keyBubbleGames, gameType);
}

bool GameConfig::CanGameShowToolset(std::string_view gameType) { return Lists(_values->toolsetGames, gameType); }

bool GameConfig::CanGameTutorialHand(std::string_view gameType) { return Lists(_values->tutorialHandGames, gameType); }

std::string GameConfig::GetMiniGameDescription(std::string_view miniGameLabel) {
    for (const auto& [code, description] : Descriptions) {
        if (code == miniGameLabel) return std::string{description};
    }
    return {};
}

void GameConfig::SetMiniGameConfig(MiniGameTypes game, const std::string& key, std::string value) {
    _values->miniGameConfigs[game][key] = std::move(value);
}

std::optional<GameConfig::MiniGameConfig> GameConfig::GetMiniGameConfig(MiniGameTypes game) {
    const auto config = _values->miniGameConfigs.find(game);
    // Uses `find` and not `[]`, so asking about a game that was never set adds no entry. The
    // caller gets a copy, and changing it leaves the settings alone.
    return config == _values->miniGameConfigs.end() ? std::nullopt : std::optional{config->second};
}

void GameConfig::SetSensitivity(float sensitivity) {
    // Stores first, so a listener already reads the new value; setting the same value again tells
    // nobody.
    if (std::exchange(_values->sensitivity, sensitivity) != sensitivity) SensitivityChanged();
}
