// The game killed at any moment, again and again on one data folder, and launched once more each time: the save
// opens, the next launch goes on from it, and it never holds a level's money without the index that level advanced
// to, or the index without the money. The order names every level of every game. TOYBOX_KILLS sets how many kills;
// the long run sets hundreds.

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <thread>

#include "framework/GameData.h"
#include "playtest/Playtest.h"

extern char** environ;

namespace {

int Kills() {
    const char* given = std::getenv("TOYBOX_KILLS");
    return given && std::atoi(given) > 0 ? std::atoi(given) : 10;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr int Longest = 6'000'000;  ///< Microseconds to a kill; a checked build is slower to get anywhere.
#else
constexpr int Longest = 1'500'000;
#endif

/// Where the sequence stood: the index of the next level, and the money.
struct Progress {
    int level = 0;
    int money = 0;
    bool operator==(const Progress&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Progress& progress) {
    return out << "level " << progress.level << " with " << progress.money;
}

/// A tour of the `win` bot on that folder and that remote configuration, its lines going to `lines`.
pid_t StartTour(const std::filesystem::path& data, const std::filesystem::path& remote,
                const std::filesystem::path& lines, int seed) {
    const std::string tool = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest").string();
    const std::string seedText = std::to_string(seed);
    const std::string folder = data.string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, lines.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (lines.string() + ".errors").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<std::string> words{tool,     "tour",   "--bot",      "win",  "--levels",        "100000",
                                   "--seed", seedText, "--data-dir", folder, "--remote-config", remote.string()};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = -1;
    const int failed = posix_spawn(&child, tool.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed) throw std::runtime_error("playtest can't be started");
    return child;
}

/// The progress after each level that a tour printed.
std::vector<Progress> Printed(const std::filesystem::path& lines) {
    std::vector<Progress> printed;
    std::ifstream in{lines};
    for (std::string line; std::getline(in, line);) {
        const auto fields = nlohmann::json::parse(line, nullptr, false);
        if (fields.is_discarded() || !fields.contains("index")) continue;  // A line cut short by the kill.
        printed.push_back({fields["index"].get<int>() + 1, fields["money"].get<int>()});
    }
    return printed;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in{file};
    return {std::istreambuf_iterator<char>{in}, {}};
}

/// What the save holds, read as a launch would, after checking that the file is whole.
Progress Saved(const std::filesystem::path& data) {
    SQLite::Database save{(data / "save.db").string(), SQLite::OPEN_READWRITE};
    EXPECT_EQ(save.execAndGet("PRAGMA integrity_check").getString(), "ok");
    const auto read = [&save](std::string_view key) {
        SQLite::Statement value{save, "SELECT value FROM prefs WHERE key = ?"};
        value.bind(1, std::string{key});
        return value.executeStep() ? value.getColumn(0).getInt() : 0;
    };
    return {read(GameDataBase::LEVELKEY), read(GameDataBase::SCOREKEY)};
}

TEST(Kills, AKillAtAnyMomentLeavesASaveThatOpensWithEachLevelsMoneyAndIndexTogether) {
    const TempFolder folder;
    const auto data = folder.Path() / "data";
    const auto lines = folder.Path() / "lines.jsonl";
    const auto remote = folder.Path() / "remote.json";
    std::ofstream{remote} << nlohmann::json{{"LevelOrder", EveryLevelOrder()}}.dump();
    std::mt19937_64 luck{7};
    Progress known;
    std::set<int> pays;  ///< What one level has been seen to pay, a loss included.
    int levels = 0;
    for (int kill = 0; kill < Kills(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const pid_t tour = StartTour(data, remote, lines, kill);
        std::this_thread::sleep_for(std::chrono::microseconds{std::uniform_int_distribution{0, Longest}(luck)});
        ::kill(tour, SIGKILL);
        int status = 0;
        waitpid(tour, &status, 0);

        // The launch went on from the save it found, and each level it printed was on the disk as it printed it.
        const std::vector<Progress> printed = Printed(lines);
        if (!printed.empty()) {
            EXPECT_EQ(printed.front().level, known.level + 1) << "The launch began elsewhere";
        }
        Progress before = known;
        for (const Progress& after : printed) {
            pays.insert(after.money - before.money);
            before = after;
        }
        levels += int(printed.size());
        EXPECT_EQ(ReadAll(lines.string() + ".errors"), "");
        EXPECT_FALSE(std::filesystem::exists(data / "save.db.damaged"));

        // At most one more level can have ended after the last line: then it paid what a level pays.
        if (!std::filesystem::exists(data / "save.db")) continue;  // Killed before the store was made.
        const Progress saved = Saved(data);
        if (saved != before) {
            EXPECT_EQ(saved.level, before.level + 1) << "The save holds " << saved << " after " << before;
            EXPECT_TRUE(pays.empty() || pays.contains(saved.money - before.money))
                << "The save holds " << saved << " after " << before;
        }
        known = saved;
    }
    RecordProperty("levels", levels);
    RecordProperty("level", known.level);
    RecordProperty("money", known.money);
    EXPECT_GT(levels, 0) << "No launch got as far as ending a level";
    EXPECT_GT(pays.size(), 0u);
}

}  // namespace
