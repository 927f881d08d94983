// A long winning run through every level of every game: each level ends with no more live objects than the first time
// it ended the same way, memory stops growing once every level has been met, and the log and the outbox stay within
// their bounds.
// TOYBOX_LEVELS sets the length, though the winning run goes at least twice through its order; the long run sets a
// thousand.

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "framework/GameConfig.h"
#include "framework/managers/LevelManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "playtest/Playtest.h"

namespace {

namespace fs = std::filesystem;

int Levels() {
    const char* given = std::getenv("TOYBOX_LEVELS");
    return given && std::atoi(given) > 0 ? std::atoi(given) : 150;
}

double ResidentMegabytes() {
    double size = 0;
    double resident = 0;
    std::ifstream{"/proc/self/statm"} >> size >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

std::uintmax_t Bytes(const fs::path& folder, std::string_view prefix) {
    std::uintmax_t total = 0;
    for (const auto& file : fs::directory_iterator{folder}) {
        if (file.path().filename().string().starts_with(prefix)) total += file.file_size();
    }
    return total;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;  // Freed memory is held back on purpose, so resident size says nothing.
#else
constexpr bool Sanitized = false;
#endif

TEST(LongPlay, AWinningRunKeepsItsObjectsMemoryLogAndOutboxWithinBounds) {
    constexpr int OutboxBytes = 40000;
    constexpr std::uintmax_t LogBytes = 3 * 512 * 1024;  // A full file and two older ones.
    const TempFolder data;
    Log::Open(data.Path() / "toybox-trials.log", Log::Level::Silent);
    PlaytestOptions options{
        .seed = 9, .dataFolder = data.Path(), .prepare = [] { GameConfig::LevelOrderParser(EveryLevelOrder()); }};
    options.launch.settings.Set("outbox.max_bytes", double{OutboxBytes});
    Playtest game{options};

    std::map<std::pair<LevelIDs, Outcome>, int> firstObjects;  // A win and a loss end on different scenes.
    double settledMegabytes = 0;
    const int settled = std::max(Levels() / 3, int(GameConfig::LevelOrder().size()));
    const int levels = std::max(Levels(), 2 * settled);
    for (int level = 0; level < levels; ++level) {
        const Outcome played = game.Play(Bot::win);
        const Outcome outcome = played == Outcome::Open ? game.GetPast() : played;
        ASSERT_NE(outcome, Outcome::Open) << "Stuck at level " << level;
        const LevelIDs id = Managers::LevelManager::Session().CurrentLevelID;
        const int objects = World::Current().ObjectCount();
        const auto [first, isNew] = firstObjects.try_emplace({id, outcome}, objects);
        EXPECT_LE(objects, first->second)
            << "Level " << level << " (" << NameOf(id) << ", " << NameOf(outcome) << ") left objects behind";
        if (level == settled) settledMegabytes = ResidentMegabytes();
    }
    if (!Sanitized) {
        EXPECT_LT(ResidentMegabytes(), settledMegabytes + 4) << "Memory grows with the levels played";
    }
    for (const auto& file : fs::directory_iterator{data.Path() / "outbox"}) {
        EXPECT_LE(file.file_size(), std::uintmax_t{OutboxBytes}) << file.path();
    }
    EXPECT_LE(Bytes(data.Path(), "toybox-trials"), LogBytes + 4096);
    RecordProperty("settled_rss_mb", int(settledMegabytes));
    RecordProperty("rss_mb", int(ResidentMegabytes()));
    Log::Close();
}

TEST(LongPlay, AMonkeyWithEveryRemoteListAndSwitchOnLeavesEveryLevelEndableByTouch) {
    constexpr float MonkeySeconds = 20;
    const TempFolder folder;
    // Every meta-game of the example that turns everything on, and the remote lists and switches it leaves off.
    auto config = nlohmann::json::parse(std::ifstream{ExampleConfig("everything.json")});
    std::string games;
    for (const MiniGamePrefab& game : Catalogue().MiniGamePrefabs) {
        games += fmt::format(R"({}"{}")", games.empty() ? "" : ",", GameCodeOf(game.GameType));
    }
    for (const char* list : {"PrimaryMoneyBubbleGames", "SecondaryMoneyBubbleGames", "KeyUsingGames",
                             "TutorialHandGames", "GamesHavingToolset"}) {
        config[list] = games;
    }
    for (const char* on : {"CanShowKeySlotsOverlay", "GameDescriptions", "ShowFailScreen", "UseDelayForFailScreen",
                           "BadgeSystemEnabled", "RedButton"}) {
        config[on] = true;
    }
    const auto remote = folder.Path() / "remote.json";
    std::ofstream{remote} << config.dump();
    PlaytestOptions options{.seed = 21};
    options.launch.settings.Set("remote_config.source", remote.string());
    Playtest game{options};
    ASSERT_TRUE(GameConfig::BigRedButtonPushed()) << "The remote configuration was taken";
    for (int level = 0; level < Levels() / 4; ++level) {
        if (game.Play(Bot::monkey, MonkeySeconds) == Outcome::Open) {
            ASSERT_NE(game.GetPast(), Outcome::Open)
                << "Stuck at level " << level << " "
                << NameOf(Managers::MiniGameSystemManager::CurrentMiniGameManager()->GameType());
        }
    }
}

}  // namespace
