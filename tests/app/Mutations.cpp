// What comes from outside, spoiled on purpose: level orders, remote configurations, settings, links and saved values,
// each flipped, cut, stretched, retyped and nested. The game neither crashes nor hangs, writes no error line but the
// service layer's ordinary complaints about input it refuses, and the level it opens on can still be ended by touch.
// TOYBOX_MUTATIONS sets how many spoiled inputs of each kind a launch gets; the long run sets thousands.

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "framework/GameConfig.h"
#include "framework/GameData.h"
#include "platform/local/LocalAdNetworkSettings.h"
#include "playtest/Playtest.h"
#include "services/hub/DeepLinkManager.h"

namespace {

int Mutations(int fallback) {
    const char* given = std::getenv("TOYBOX_MUTATIONS");
    return given && std::atoi(given) > 0 ? std::atoi(given) : fallback;
}

/// Spoils texts the way a damaged file, a careless editor or a hostile sender would, the same way for a seed.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : _dice(seed) {}

    std::string Spoil(std::string text) {
        for (int changes = _dice.FromTo(1, 3); changes > 0; --changes) text = Once(std::move(text));
        return text;
    }

    /// A value of a wrong or extreme kind.
    std::string Oddity() {
        using namespace std::string_literals;
        static const std::string oddities[] = {"99999999999999999999999",
                                               "-2147483649",
                                               "2147483648",
                                               "1e309",
                                               "-1e309",
                                               "NaN",
                                               "-0",
                                               "0x7f",
                                               "\xC0\xAF",
                                               "\xED\xA0\x80",
                                               "\xF4\x90\x80\x80",
                                               "\xFF\xFE",
                                               "a\0b"s,
                                               "\xE2\x80\xAE",
                                               "\xEF\xBB\xBF",
                                               "\xF0\x9F\x8E\xB2",
                                               "\"",
                                               "\\",
                                               "\\u0000",
                                               "\\ud800",
                                               "\",\"",
                                               "|",
                                               "_",
                                               ":",
                                               "?",
                                               "/",
                                               ",",
                                               "{",
                                               "}",
                                               "[]",
                                               "{}",
                                               "null",
                                               "true",
                                               "\"text\"",
                                               "-1"};
        return _dice.Pick(oddities);
    }

    Dice& Luck() { return _dice; }

private:
    /// Lists or objects inside one another, as deep as no file should go.
    std::string Nesting() {
        const int depth = _dice.FromTo(100, 60000);
        const bool list = _dice.OneIn(2);
        std::string open, close;
        for (int i = 0; i < depth; ++i) open += list ? "[" : "{\"a\":";
        close.assign(std::size_t(depth), list ? ']' : '}');
        return open + (list ? "" : "1") + close;
    }

    std::size_t Place(const std::string& text) { return std::size_t(_dice.Below(int(text.size()) + 1)); }

    std::string Once(std::string text) {
        const std::size_t at = Place(text);
        switch (_dice.Below(10)) {
            case 0:
                if (!text.empty()) text[std::min(at, text.size() - 1)] ^= char(1 << _dice.Below(8));
                return text;
            case 1: return text.substr(0, at);
            case 2: return text.insert(at, Oddity());
            case 3: return text.insert(at, Nesting());
            case 4: {  // A quoted value becomes a value of another kind.
                const auto start = text.find('"', at);
                const auto end = start == std::string::npos ? start : text.find('"', start + 1);
                if (end == std::string::npos) return text;
                static const char* const kinds[] = {"123", "[]", "{}", "true", "null", "-1e400", "[\"a\",1]"};
                return text.replace(start, end - start + 1, _dice.OneIn(4) ? Nesting() : _dice.Pick(kinds));
            }
            case 5: return text.insert(at, text.substr(Place(text), std::size_t(_dice.Below(200))));
            case 6: return text.erase(at, std::size_t(_dice.Below(40)));
            case 7: return text.insert(at, std::string(std::size_t(_dice.FromTo(1, 100000)), char(_dice.Below(128))));
            case 8: {  // A value of a JSON object becomes a deep nesting.
                const auto colon = text.find(": ", at);
                const auto end = colon == std::string::npos ? colon : text.find_first_of(",}\n", colon + 2);
                if (end == std::string::npos) return text;
                return text.replace(colon + 2, end - colon - 2, Nesting());
            }
            default: {  // A number grows past any range.
                const auto digit = text.find_first_of("0123456789", at);
                if (digit == std::string::npos) return text;
                return text.insert(digit, std::string(std::size_t(_dice.FromTo(10, 400)), '9'));
            }
        }
    }

    Dice _dice;
};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in{file, std::ios::binary};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream{file, std::ios::binary | std::ios::trunc} << text;
}

/// The service layer's ordinary complaints about values it refuses, and the store's about a file it moved aside:
/// welcome here, but not required.
class RefusalsAllowed {
public:
    RefusalsAllowed() {
        for (const char* text :
             {"Comma Separated Values are not in a valid format", "Remote Config Parse Error",
              "Remote LevelIDs are mismatched", "FirebaseRCFetching Failed", "could not be read and was moved"}) {
            _lines.push_back(std::make_unique<ExpectedError>(text, ExpectedError::Optional));
        }
    }

private:
    std::vector<std::unique_ptr<ExpectedError>> _lines;
};

/// Every game code that the build can read, each at every letter, with micro-game numbers before and after some of
/// them, those past the last micro-game included: a level order that begins at its entry `start`.
std::string EveryCodeAtEveryLetter(std::size_t start) {
    std::vector<std::string> entries;
    for (int code = 1; ParseLevelId(NameOf(LevelIDs{code * 100})); ++code) {
        for (int letter = 0; letter < LevelLetters; ++letter) {
            const std::size_t k = entries.size();
            entries.push_back(fmt::format(R"("{}{}{}")", k % 3 == 0 ? std::to_string(k % 9) : "",
                                          NameOf(LevelIDs{code * 100 + letter}),
                                          k % 4 == 1 ? std::to_string(k % 9) : ""));
        }
    }
    std::ranges::rotate(entries, entries.begin() + std::ptrdiff_t(start % entries.size()));
    return fmt::format("{}", fmt::join(entries, ","));
}

/// Launches on those options and gets past the first level by touch.
void LaunchAndGetPast(PlaytestOptions options, const std::string& what) {
    SCOPED_TRACE(what.substr(0, 300));
    Playtest game{std::move(options)};
    EXPECT_NE(game.GetPast(), Outcome::Open) << "The first level could not be ended";
}

}  // namespace

TEST(Mutations, SpoiledLevelOrdersAreTakenOrRefusedAndTheSequenceStillPlays) {
    Mutator mutator{11};
    const RefusalsAllowed refusals;
    {
        Playtest game{{.seed = 2}};
        for (int i = 0; i < 40 * Mutations(25); ++i) {
            const std::string spoiled = mutator.Spoil(EveryCodeAtEveryLetter(std::size_t(i) * 131));
            GameConfig::LevelOrderParser(spoiled);
            EXPECT_EQ(GameConfig::FrontMicroGameOrder().size(), GameConfig::LevelOrder().size()) << spoiled;
            EXPECT_EQ(GameConfig::EndMicroGameOrder().size(), GameConfig::LevelOrder().size()) << spoiled;
        }
    }
    // Each launch opens on another game and letter, unless the spoiling moved it.
    for (int i = 0; i < Mutations(25); ++i) {
        const std::string spoiled = mutator.Spoil(EveryCodeAtEveryLetter(std::size_t(i) * 131));
        LaunchAndGetPast({.seed = std::uint64_t(i), .prepare = [&] { GameConfig::LevelOrderParser(spoiled); }},
                         spoiled);
    }
}

TEST(Mutations, SpoiledRemoteConfigurationsAndTheirCacheNeitherCrashNorStopPlay) {
    const TempFolder folder;
    const auto data = folder.Path() / "data";
    const auto source = folder.Path() / "remote.json";
    std::string example = ReadFile(ExampleConfig("remote-config.example.json"));
    example.replace(example.find(R"("LevelOrder": "")"), 16, R"("LevelOrder": "\"Aa\",\"1Ba2\",\"ADa\",\"Ta\"")");
    Mutator mutator{12};
    const RefusalsAllowed refusals;
    for (int i = 0; i < Mutations(25); ++i) {
        const std::string spoiled = mutator.Spoil(example);
        WriteFile(source, spoiled);
        PlaytestOptions options{.seed = std::uint64_t(i), .dataFolder = data};
        options.launch.settings.Set("remote_config.source", source.string());
        LaunchAndGetPast(options, spoiled);
        // The next launch also meets a cache of its own that has been spoiled.
        const auto cache = data / "remote-config.json";
        if (mutator.Luck().OneIn(2) && std::filesystem::exists(cache)) WriteFile(cache, mutator.Spoil(ReadFile(cache)));
    }
}

TEST(Mutations, SpoiledSettingsAreRefusedWithAReasonOrPlayOn) {
    const std::string example = ReadFile(ExampleConfig("settings.example.json"));
    Mutator mutator{13};
    const RefusalsAllowed refusals;
    int taken = 0;
    for (int i = 0; i < 4 * Mutations(25); ++i) {
        const std::string spoiled = mutator.Spoil(example);
        Platform::Settings settings;
        try {
            settings = Platform::Settings::FromText(spoiled, "The settings");
            Platform::CheckServiceSettings(settings);
            Platform::Ads::LocalAdNetworkSettings::FromSettings(settings);
        } catch (const Platform::SettingsError& error) {
            EXPECT_TRUE(std::string_view{error.what()}.starts_with("The setting")) << error.what();
            continue;
        } catch (const std::invalid_argument& error) {  // As the game refuses them before it starts.
            EXPECT_TRUE(std::string_view{error.what()}.starts_with("The ad network setting")) << error.what();
            continue;
        }
        // No test reaches past the loopback address, whatever the file names.
        settings.Set("country.services", std::vector<std::string>{});
        settings.Set("remote_config.source", std::string{});
        if (++taken % 4 == 1) LaunchAndGetPast({.seed = std::uint64_t(i), .launch = {.settings = settings}}, spoiled);
    }
    EXPECT_GT(taken, 0);
}

TEST(Mutations, SpoiledLinksGiveWellFormedPairsOrNone) {
    const std::string link = "toybox://open?level,{12}/mode,hard/game,{Candy}";
    Mutator mutator{14};
    for (int i = 0; i < 40 * Mutations(25); ++i) {
        const std::string spoiled = mutator.Spoil(link);
        for (const auto& [key, value] : DeepLinkManager::Parse(spoiled)) {
            EXPECT_FALSE(key.empty()) << spoiled;
            EXPECT_EQ(key.find_first_of("/?,"), std::string::npos) << spoiled;
        }
    }
    for (int i = 0; i < Mutations(25) / 5 + 1; ++i) {
        const std::string spoiled = mutator.Spoil(link);
        LaunchAndGetPast({.seed = std::uint64_t(i), .launchAddress = spoiled}, spoiled);
    }
}

TEST(Mutations, SpoiledSavedValuesAndSaveFilesOpenAndPlayOn) {
    static constexpr unsigned char Blob[] = {0xFF, 0, 1};
    const TempFolder folder;
    const auto played = folder.Path() / "played";
    {
        Playtest game{{.seed = 3, .dataFolder = played}};
        game.GetPast();
        game.GetPast();
    }
    std::vector<std::string> keys;
    {
        SQLite::Database save{(played / "save.db").string()};
        SQLite::Statement rows{save, "SELECT key FROM prefs"};
        while (rows.executeStep()) keys.push_back(rows.getColumn(0).getString());
    }
    ASSERT_FALSE(keys.empty());
    Mutator mutator{15};
    const RefusalsAllowed refusals;
    for (int i = 0; i < Mutations(25); ++i) {
        const auto data = folder.Path() / std::to_string(i);
        std::filesystem::copy(played, data);
        std::string what;
        if (mutator.Luck().OneIn(4)) {  // The file itself is damaged.
            const auto file = data / "save.db";
            WriteFile(file, mutator.Spoil(ReadFile(file)));
            what = "a damaged file";
        } else {
            SQLite::Database save{(data / "save.db").string(), SQLite::OPEN_READWRITE};
            for (int changes = mutator.Luck().FromTo(1, 6); changes > 0; --changes) {
                const std::string& key = mutator.Luck().Pick(keys);
                SQLite::Statement change{save, "REPLACE INTO prefs(key, value) VALUES(?, ?)"};
                change.bind(1, key);
                switch (mutator.Luck().Below(6)) {
                    case 0: change.bind(2, std::int64_t(mutator.Luck().Bits())); break;
                    case 1: change.bind(2, mutator.Luck().OneIn(2) ? INT64_MIN : INT64_MAX); break;
                    case 2: change.bind(2, mutator.Luck().OneIn(2) ? 1e300 : -0.5); break;
                    case 3: change.bind(2, mutator.Oddity()); break;
                    case 4: change.bind(2, static_cast<const void*>(Blob), sizeof Blob); break;
                    default: change.bind(2); break;  // Null.
                }
                change.exec();
                what += key + " ";
            }
        }
        LaunchAndGetPast({.seed = std::uint64_t(i), .dataFolder = data}, what);
        std::filesystem::remove_all(data);
    }
}
