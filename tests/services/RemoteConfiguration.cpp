/*
 * Runs the whole application against a remote configuration from a loopback server or a file, and
 * checks what is applied, what is kept for the next launch and how long the start may take. A test
 * prepares the source first, then builds a ServiceRun on it and calls StartUp(), which runs frames
 * until the main scene is up. After that it reads the values in force from GameConfig and
 * RCManager, and the reported events from the outbox. Servers, folders and expected errors are
 * declared before the run that uses them, so they outlive it. Two launches share a cache when they
 * are given the same data folder.
 */
#include <gtest/gtest.h>

#include "framework/GameConfig.h"
#include "platform/Loopback.h"
#include "services/ServiceRun.h"
#include "services/hub/Kestrium.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// One answer with three kinds of JSON value: a number, a boolean and texts. The "-1" is a text on
// purpose, as the mark for a key that leaves its value alone.
const json Fresh = {{"ConfigID", "B7"}, {"BadgeMod", 3}, {"RateUsShowInEachXCall", "-1"}, {"RedButton", true}};

// Adds the source to a copy of `more` and keeps what stands there already: a `time_limit` under
// "remote_config" stays beside it. The data folder is left empty, so a test that needs its own
// takes just the settings from the result.
ServiceRun::Options From(const std::string& source, json more = json::object()) {
    more["remote_config"]["source"] = source;
    return {.settings = SettingsFrom(more)};
}

// Empty until the event has been written, so that a test can poll it while frames run.
std::string SegmentOf(const ServiceRun& run) {
    const auto events = run.Events("events.jsonl", "RC_ResponseTime");
    return events.empty() ? "" : events.back()["parameters"]["segment_0_25"].get<std::string>();
}

/// The seconds that the response-time event reports.
double ResponseTime(const ServiceRun& run) {
    // The event holds the time as text. There must be an event already, since back() has no
    // meaning on an empty list.
    return std::stod(run.Events("events.jsonl", "RC_ResponseTime").back()["parameters"]["rsp_time"].get<std::string>());
}

// The answer comes after 550 ms, well inside the window of about two seconds. A start below 2.0 s
// shows that the game goes on with the answer and doesn't sit the window out.
TEST(RemoteConfiguration, OneThatComesInTimeIsAppliedBeforeTheMainScene) {
    Loopback server;
    server.ServeText("/config", Fresh.dump(), 550ms);
    ServiceRun run{From(server.Address("/config"))};
    // Read before the first frame, as the value that the "-1" must leave in place.
    const int rateUs = GameConfig::RateUsShowInEachXCall();

    const double seconds = run.StartUp();
    EXPECT_LT(seconds, 2.0);
    EXPECT_EQ(GameConfig::BadgeMod(), 3);
    EXPECT_TRUE(GameConfig::BigRedButtonPushed());
    EXPECT_EQ(GameConfig::RateUsShowInEachXCall(), rateUs) << "-1 keeps the value";
    EXPECT_EQ(RCManager::UsingConfigId(), "B7");
    // The data folder is fresh, so this launch found no cache. The id stays "FirstTime" although
    // B7 is in use by now.
    EXPECT_EQ(RCManager::InCacheConfigId(), "FirstTime");
    const auto tags = run.Events("events.jsonl", "ConfigTag");
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_EQ(tags[0]["parameters"]["InCacheConfig"], "FirstTime");
    EXPECT_EQ(tags[0]["parameters"]["AppliedConfig"], "B7");
    EXPECT_GE(ResponseTime(run), 0.55);
    EXPECT_EQ(SegmentOf(run), RCManager::QuarterSecondSegment(ResponseTime(run)));
}

// The answer takes 2.6 s and so misses the window. The first launch must keep its old values yet
// store the answer, and a second launch in the same folder must find it.
TEST(RemoteConfiguration, OneThatComesTooLateWaitsForTheNextLaunch) {
    Loopback server;
    server.ServeText("/config", Fresh.dump(), 2600ms);
    TempFolder folder;
    const int badgeMod = GameConfig::BadgeMod();
    {
        // The block ends the first application before the second one starts. The folder is
        // declared outside it and carries the cache across.
        ServiceRun run{{.settings = From(server.Address("/config")).settings, .dataFolder = folder.Path()}};
        const double seconds = run.StartUp();
        // The lower bound shows that the start did wait for the source, the upper one that it gave
        // up before the answer at 2.6 s.
        EXPECT_GE(seconds, 1.9);
        EXPECT_LT(seconds, 2.4) << "the game is on the screen when the window closes";
        EXPECT_EQ(GameConfig::BadgeMod(), badgeMod);
        EXPECT_EQ(RCManager::UsingConfigId(), "FirstTime");
        // The main scene is up before the answer is in, so the event has to be waited for; 3 s
        // leaves ample room for the remaining half second or so.
        ASSERT_TRUE(run.RunUntil([&] { return !SegmentOf(run).empty(); }, 3));
        EXPECT_GE(ResponseTime(run), 2.6);
        EXPECT_EQ(SegmentOf(run), RCManager::QuarterSecondSegment(ResponseTime(run)));
        EXPECT_EQ(GameConfig::BadgeMod(), badgeMod) << "not in this launch";
        EXPECT_EQ(run.Events("events.jsonl", "ConfigTag").size(), 1u) << "the window's close is tagged, once";
    }
    ServiceRun next{{.dataFolder = folder.Path()}};  // No source at all: the cache is what there is.
    next.StartUp();
    EXPECT_EQ(RCManager::InCacheConfigId(), "B7");
    EXPECT_EQ(GameConfig::BadgeMod(), 3) << "the start-up apply takes the cached values";
}

// Each try gets a 503 at once. Six hits are the first try and five repeats, and each one writes
// its own error line.
TEST(RemoteConfiguration, SpentRetriesSettleWithTheValuesThatThereWere) {
    Loopback server;
    server.ServeText("/config", "down for maintenance", 0ms, 503);
    ExpectedError failed{"FirebaseRCFetching Failed!"};
    ServiceRun run{From(server.Address("/config"))};
    const double seconds = run.StartUp();
    EXPECT_LT(seconds, 2.0) << "six failures settle before the window closes";
    EXPECT_EQ(server.Hits(), 6);
    EXPECT_EQ(failed.Count(), 6);
    // Runs on past the moment when the window would have closed, so that a tag written at that
    // point would show up here.
    run.RunFor(2.2f);
    EXPECT_TRUE(run.Events("events.jsonl", "ConfigTag").empty()) << "nothing was applied that could be tagged";
    EXPECT_TRUE(run.Events("events.jsonl", "RC_ResponseTime").empty());

    // With the launch's retries spent, a new session's failed fetch settles at once.
    run.PauseFor(61);
    // The pause starts a new session, whose fetch is the seventh hit. The half second after it
    // gives a repeat the time to show itself, and none may come.
    EXPECT_TRUE(run.RunUntil([&] { return server.Hits() == 7; }, 2));
    run.RunFor(0.5f);
    EXPECT_EQ(server.Hits(), 7);
}

TEST(RemoteConfiguration, ANewPlaySessionFetchesAgainAndAppliesTheAdKeysOnly) {
    Loopback server;
    // Atomic because the handler reads it on a thread of the server while the test changes it.
    std::atomic<int> version = 1;
    server.Serve("/config", [&](const httplib::Request&, httplib::Response& response) {
        const json config = version == 1 ? json{{"ConfigID", "A1"}, {"BadgeMod", 4}, {"InterstitialShowGap", 45}}
                                         : json{{"ConfigID", "A2"}, {"BadgeMod", 9}, {"InterstitialShowGap", 50}};
        response.set_content(config.dump(), "application/json");
    });
    ServiceRun run{From(server.Address("/config"))};
    run.StartUp();
    // Both values must be in force before the second fetch, or the later checks would say nothing
    // about which of them changed.
    ASSERT_EQ(GameConfig::BadgeMod(), 4);
    ASSERT_EQ(RCDefaultValues::InterstitialShowGap(), 45);

    version = 2;
    // The pause skips the game's clock and takes no real minute. 59 s stays below the limit for a
    // new session and 60 s reaches it; the short run in between would let an unwanted fetch reach
    // the server.
    run.PauseFor(59);
    run.RunFor(0.5f);
    EXPECT_EQ(server.Hits(), 1) << "59 s away is the same session";
    run.PauseFor(60);
    // The id in use moves on to A2 although BadgeMod stays at 4 from A1, so the id alone doesn't
    // tell that all of its values apply.
    ASSERT_TRUE(run.RunUntil([] { return RCManager::UsingConfigId() == "A2"; }, 2));
    EXPECT_EQ(server.Hits(), 2);
    EXPECT_EQ(RCDefaultValues::InterstitialShowGap(), 50);
    EXPECT_EQ(GameConfig::BadgeMod(), 4) << "game keys change only at a start";
    EXPECT_EQ(run.Events("events.jsonl", "ConfigTag").size(), 2u);
    const auto notChanged = run.UserProperty("QK_ConfigNotChanged");
    ASSERT_EQ(notChanged.size(), 1u);
    // A1 gave way to A2, so the answer to "not changed" is "False".
    EXPECT_EQ(notChanged[0]["value"], "False");
}

/// Each of these is a failed fetch: a clear line, the cache as it was, and the game on time.
struct BadSource {
    const char* name;
    // Prepares the server or the folder and gives the source to fetch from. It is called inside
    // the test, since the address and the folder don't exist before that.
    std::function<std::string(Loopback&, const std::filesystem::path& folder)> source;
};

const BadSource BadSources[] = {
    {"Missing", [](Loopback&, const auto& folder) { return (folder / "nowhere.json").string(); }},
    {"Refused", [](Loopback&, const auto&) { return std::string{"http://127.0.0.1:9/config"}; }},
    {"NotJson",
     [](Loopback& server, const auto&) {
         server.ServeText("/c", "<html>hello</html>");
         return server.Address("/c");
     }},
    {"NotAnObject",
     [](Loopback& server, const auto&) {
         server.ServeText("/c", "[1, 2, 3]");
         return server.Address("/c");
     }},
    {"NestedValue",
     [](Loopback& server, const auto&) {
         // This one is a well-formed object, but it has another object where a plain value
         // belongs.
         server.ServeText("/c", R"({"LevelOrder": {"a": 1}})");
         return server.Address("/c");
     }},
    {"DeeplyNested",
     [](Loopback& server, const auto&) {
         // Valid JSON of 200,000 bytes, far smaller than the next entry, so it is the depth that
         // counts here: a parser that calls itself for each level could run out of stack.
         server.ServeText("/c", std::string(100000, '[') + std::string(100000, ']'));
         return server.Address("/c");
     }},
    {"Huge",
     [](Loopback& server, const auto&) {
         // 1,048,576 letters and 9 characters around them: just over a mebibyte. The JSON is well
         // formed, which leaves the size as the reason to refuse it.
         server.ServeText("/c", R"({"x": ")" + std::string(1 << 20, 'x') + R"("})");
         return server.Address("/c");
     }},
    {"CutShort",
     [](Loopback& server, const auto&) {
         server.Serve("/c", [](const httplib::Request&, httplib::Response& response) {
             // Promises 1000 bytes and sends 17, so the client can tell that the body is
             // incomplete.
             response.set_content_provider(1000, "application/json",
                                           [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                               sink.write(R"({"ConfigID": "Cut)", 17);
                                               return false;  // The connection ends here.
                                           });
         });
         return server.Address("/c");
     }},
    {"HugeFile",
     [](Loopback&, const auto& folder) {
         // The stream is a temporary and closes at the end of this statement, so the file is
         // complete before its path is handed out.
         std::ofstream{folder / "huge.json"} << R"({"x": ")" << std::string(1 << 20, 'x') << R"("})";
         return (folder / "huge.json").string();
     }},
    {"RedirectToAFile",
     [](Loopback& server, const auto&) {
         server.Serve("/c", [](const httplib::Request&, httplib::Response& response) {
             response.set_redirect("file:///etc/passwd");
         });
         return server.Address("/c");
     }},
};

class FailedFetch : public testing::TestWithParam<BadSource> {};

// The cache is written before the launch, so the start finds it. Its BadgeMod is the text "5", and
// it must come out as the number 5.
TEST_P(FailedFetch, LeavesTheCacheAndKeepsTheGameOnTime) {
    Loopback server;
    TempFolder folder;
    const std::string cached = R"({"ConfigID": "Cached", "BadgeMod": "5"})";
    std::ofstream{folder.Path() / "remote-config.json"} << cached;
    const std::string source = GetParam().source(server, folder.Path());
    ExpectedError failed{"FirebaseRCFetching Failed!"};

    std::string cacheAfter;
    {
        ServiceRun run{{.settings = From(source).settings, .dataFolder = folder.Path()}};
        const double seconds = run.StartUp();
        EXPECT_LT(seconds, 2.4);
        EXPECT_EQ(RCManager::UsingConfigId(), "Cached");
        EXPECT_EQ(GameConfig::BadgeMod(), 5) << "the cached values stay in force";
        std::ifstream in{folder.Path() / "remote-config.json"};
        cacheAfter.assign(std::istreambuf_iterator<char>{in}, {});
    }
    // Compared as JSON, so that spacing or the order of keys doesn't matter.
    EXPECT_EQ(json::parse(cacheAfter), json::parse(cached));
}

// The names become part of the test names, so they must differ from each other and hold no spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(RemoteConfiguration, FailedFetch, testing::ValuesIn(BadSources),
                         [](const auto& info) { return std::string{info.param.name}; });

// The run ends with its request still in flight. The clock is read after the run's block but
// before the server ends, so the 4 s cover the start and the application's end, not the server's.
TEST(RemoteConfiguration, ASlowSourceNeitherHoldsTheGameNorItsEnd) {
    Loopback server;
    server.Serve("/slow", [&](const httplib::Request&, httplib::Response& response) {
        server.Sleep(30s);
        response.set_content("{}", "application/json");
    });
    const auto before = std::chrono::steady_clock::now();
    {
        ServiceRun run{From(server.Address("/slow"))};
        EXPECT_LT(run.StartUp(), 2.4);
        EXPECT_GT(Web::InFlight(), 0);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - before, 4s) << "quitting does not wait for the answer";
}

TEST(RemoteConfiguration, AnEndlessAnswerEndsAtItsTimeLimit) {
    Loopback server;
    server.Serve("/endless", [&](const httplib::Request&, httplib::Response& response) {
        // Nine bytes come every 10 ms and no length is given. The connection is never silent for
        // long, so a limit on silence wouldn't end it; the limit on the whole time, 0.4 s here,
        // must.
        response.set_chunked_content_provider("application/json", [&](std::size_t, httplib::DataSink& sink) {
            server.Sleep(10ms);
            return !server.Stopping() && sink.write("{\"a\": 1, ", 9);
        });
    });
    ExpectedError failed{"FirebaseRCFetching Failed!"};
    ServiceRun run{From(server.Address("/endless"), {{"remote_config", {{"time_limit", 0.4}}}})};
    EXPECT_LT(run.StartUp(), 2.4);
    EXPECT_TRUE(run.RunUntil([&] { return failed.Count() > 0; }, 1));
}

// By these rows the character lies as far after "0" as there are full quarter seconds, plus one:
// 1.9 s has 7, which gives "8", and 3.0 s has 12, which gives "=", the 13th after "0". Zero stays
// "0", and a delay beyond the range gives the replacement character.
TEST(RemoteConfiguration, TheResponseTimeIsOneCharacterForAnyDelay) {
    const std::pair<double, const char*> segments[] = {{0, "0"},   {0.1, "1"}, {1.9, "8"},     {2.1, "9"},
                                                       {3.0, "="}, {100, "ǁ"}, {1e9, "\uFFFD"}};
    for (const auto& [seconds, segment] : segments) {
        EXPECT_EQ(RCManager::QuarterSecondSegment(seconds), segment) << seconds;
    }
}

// The file breaks off inside a key, after a complete ConfigID. "Half" must not be taken from it: a
// damaged file counts as none.
TEST(RemoteConfiguration, ADamagedCacheIsIgnored) {
    TempFolder folder;
    std::ofstream{folder.Path() / "remote-config.json"} << R"({"ConfigID": "Half", "BadgeMod)";
    ServiceRun run{{.dataFolder = folder.Path()}};
    run.StartUp();
    EXPECT_EQ(RCManager::InCacheConfigId(), "FirstTime");
}

TEST(RemoteConfiguration, TheAppliedValuesFollowTheirKeysRules) {
    TempFolder folder;
    // An MGConfigs entry is a game, a bar, and pairs split by colons, each with an underscore
    // between key and value. "speed_2:bad" thus holds one good pair and one with no value.
    const json config = {{"ConfigID", "R1"},
                         {"MGConfigs", R"("RedLightGreenLight|speed_2:bad","NoSuchGame|a_1","TugOfWar|rounds_3")"},
                         {"InterstitialRequestGaps", "1,x,3"},
                         {"RewardedRequestGaps", ""},
                         {"AU_I", "interstitial-7"},
                         {"AU_B", "banner-9"},
                         {"IsMopubEnabled", "false"},
                         {"ShowRateUsAfterLevel", 0},
                         {"TutorialHandGames", R"("B","M")"}};
    std::ofstream{folder.Path() / "config.json"} << config.dump();
    ExpectedError parse{"Remote Config Parse Error in"};
    ExpectedError list{"[CSVToIntegerArray] Comma Separated Values are not in a valid format!"};
    ServiceRun run{{.settings = From((folder.Path() / "config.json").string()).settings}};
    run.StartUp();

    // One bad part doesn't spoil the rest: speed and rounds still arrive, from the same entry and
    // from the one after the unknown game.
    EXPECT_EQ(parse.Count(), 2) << "the bad pair of one entry, and the unknown game of another";
    EXPECT_EQ(GameConfig::GetMiniGameConfig(MiniGameTypes::RedLightGreenLight)->at("speed"), "2");
    EXPECT_EQ(GameConfig::GetMiniGameConfig(MiniGameTypes::TugOfWar)->at("rounds"), "3");
    // The facade hands them to its wrapper.
    const auto& wrapper = Production::AdManager::MoPubAdManager();
    // The "x" reads as 0 and keeps its place, so the third gap stays the third. The empty text
    // below it gives the four standard gaps and not an empty list.
    EXPECT_EQ(wrapper.InterstitialRequestIntervals(), (std::vector<int>{1, 0, 3}));
    EXPECT_EQ(wrapper.RewardedRequestIntervals(), (std::vector<int>{6, 16, 36, 61}));
    EXPECT_FALSE(wrapper.IsEnabled());
    const auto& interstitial = Kestrium::MoPubAdManagerConfig().InterstitialAdUnits.front();
    EXPECT_EQ(interstitial.id, "interstitial-7");
    EXPECT_EQ(interstitial.name, "Interstitial");
    EXPECT_EQ(Kestrium::MoPubAdManagerConfig().BannerAdUnits.front().id, "banner-9");

    // With no unit left there is no first one to give the id to. Applying again must neither reach
    // into the empty list nor add a unit to it.
    Kestrium::MoPubAdManagerConfig().BannerAdUnits.clear();
    RCClientSetup{}.ApplyConfiguration(false, true);
    EXPECT_TRUE(Kestrium::MoPubAdManagerConfig().BannerAdUnits.empty()) << "an empty list skips its key";
    // Zero is a value like others and is applied; it doesn't mean "keep", as -1 does.
    EXPECT_EQ(GameConfig::ShowRateUsAfterLevel(), 0);
    EXPECT_EQ(GameConfig::GamesHavingTutorialHand(), (GameConfig::GameCodes{"B", "M"}));
}

}  // namespace

namespace {

TEST(RemoteConfiguration, ListsAndVersionsReadAsTheKeysExpect) {
    Application application;
    using ABTRConfig::Utilities;
    EXPECT_EQ(Utilities::CSVToStringArray(R"("B","M","V")"), (std::vector<std::string>{"B", "M", "V"}));
    EXPECT_EQ(Utilities::CSVToStringArray("B,M"), (std::vector<std::string>{"B,M"})) << "no quotes: one element";
    {
        ExpectedError bad{"[CSVToBoolArray] Comma Separated Values are not in a valid format!"};
        // Case and the space after a comma don't matter, but "1" is no truth word: it reads as
        // false and is reported.
        EXPECT_EQ(Utilities::CSVToBoolArray("True, false,1"), (std::vector<bool>{true, false, false}));
    }
    EXPECT_EQ(Utilities::CSVToIntegerArray(" 4, -2"), (std::vector<int>{4, -2}));

    // Each row has the two versions, then whether the first is at least and at most the second.
    // Parts compare as numbers, so 1.10 is above 1.9, and a longer version is above its own
    // beginning, even 1.2.0 above 1.2.
    const std::tuple<const char*, const char*, bool, bool> versions[] = {
        {"1.2", "1.2", true, true},   {"1.2", "1.2.0", false, true}, {"1.2.1", "1.2", true, false},
        {"1.10", "1.9", true, false}, {"0.9", "1.0", false, true},
    };
    for (const auto& [mine, from, atLeast, atMost] : versions) {
        EXPECT_EQ(StringUtilities::IsVersionGreaterThanOrEqual(mine, from), atLeast) << mine << " >= " << from;
        EXPECT_EQ(StringUtilities::IsVersionLessThanOrEqual(mine, from), atMost) << mine << " <= " << from;
    }
}

}  // namespace

namespace {

/// The warnings written while it lives.
class Warnings {
public:
    Warnings() {
        // Watch gives back the watcher that was there before. Lines are passed on to it, so that
        // an outer one still sees them all; it may be empty, hence the check.
        _outer = Log::Watch([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Warning) _lines.emplace_back(line);
            if (_outer) _outer(level, line);
        });
    }
    // The watcher holds the address of this object. A copy would collect nothing, and its end
    // would put the outer watcher back too early.
    Warnings(const Warnings&) = delete;
    // Puts the earlier watcher back, so nested ones must end in the reverse order of their making.
    ~Warnings() { Log::Watch(_outer); }

    int Containing(std::string_view text) const {
        return int(std::ranges::count_if(
            _lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

private:
    Log::Watcher _outer;
    std::vector<std::string> _lines;
};

}  // namespace

TEST(RemoteConfiguration, KeepingItFollowsNoPlantedLinkAndSaysWhenItCant) {
    TempFolder folder;
    const auto source = folder.Path() / "source.json";
    std::ofstream{source} << Fresh.dump();
    const auto data = folder.Path() / "data";
    const auto victim = folder.Path() / "victim";
    std::filesystem::create_directories(data);
    std::ofstream{victim} << "somebody's file";
    // Anything that opened this name for writing would go through the link and overwrite the
    // victim.
    std::filesystem::create_symlink(victim, data / "remote-config.json.new");
    {
        const Warnings warnings;
        ServiceRun run{{.settings = From(source.string()).settings, .dataFolder = data}};
        run.StartUp();
        // The link must not stop the cache from being kept either: there is no warning, and the
        // file below holds B7.
        EXPECT_EQ(warnings.Containing("can't be kept"), 0);
    }
    std::ifstream victimAfter{victim};
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>{victimAfter}, {}), "somebody's file");
    std::ifstream kept{data / "remote-config.json"};
    EXPECT_EQ(json::parse(kept)["ConfigID"], "B7");

    // A folder where the file belongs is said once, and the game goes on.
    std::filesystem::remove(data / "remote-config.json");
    std::filesystem::create_directory(data / "remote-config.json");
    // A new counter, declared before the run so that it hears the whole launch. The earlier one
    // ended with its block.
    const Warnings warnings;
    ServiceRun run{{.settings = From(source.string()).settings, .dataFolder = data}};
    run.StartUp();
    EXPECT_TRUE(run.InMainScene());
    EXPECT_EQ(warnings.Containing("The remote configuration can't be kept in"), 1);
    // The failed attempt may leave no half-made file behind. The name excepted is the link that
    // the test planted itself.
    for (const auto& entry : std::filesystem::directory_iterator{data}) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(!name.starts_with("remote-config.json.") || name == "remote-config.json.new") << name << " is left";
    }
}
