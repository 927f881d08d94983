// The data folder as a player's machine may hand it over: one that can't be searched, a save that can be read but not
// written, and things in it that are no files. The game starts, plays on from what it can read, says once that
// progress won't be kept, and waits on nothing.

#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sys/stat.h>

#include "framework/GameData.h"
#include "framework/managers/LevelManager.h"
#include "playtest/Playtest.h"
#include "playtest/Unprivileged.h"

namespace {

namespace fs = std::filesystem;

/// What a launch in the child found. Its exit code is one of these.
enum Found { Played = 0, NoMainScene = 10, NotEnded, ReportedOften, OtherErrors, WrongLevel, WrongMoney };

/// Launches on that folder in a child that the file modes bind, gets past the first level, and says what went wrong.
int LaunchUnprivileged(const fs::path& data, int level = 0, int money = 0, int reports = 1) {
    return Unprivileged([&] {
        int others = 0;
        const ErrorWatch watch{[&others](std::string_view line) {
            ++others;
            fmt::print(stderr, "{}\n", line);
        }};
        const ExpectedError unsaved{"Progress can't be saved", ExpectedError::Optional};
        Playtest game{{.dataFolder = data}};
        if (World::Current().SceneName() != "Main") return NoMainScene;
        if (Managers::LevelManager::Session().CurrentLevelIndex != level) return WrongLevel;
        if (Store::GetInt(GameData::SCOREKEY) != money) return WrongMoney;
        if (game.GetPast() == Outcome::Open) return NotEnded;
        if (unsaved.Count() != reports) return ReportedOften;
        return others == 0 ? Played : OtherErrors;
    });
}

class Folders : public testing::Test {
protected:
    // The game reaches the folders below this one, as it would a home folder.
    Folders() {
        fs::permissions(_folder.Path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    }
    fs::path Path(std::string_view name) const { return _folder.Path() / name; }

private:
    TempFolder _folder;
};

TEST_F(Folders, OneThatCantBeSearchedIsReportedOnceAndPlayGoesOn) {
    fs::create_directories(Path("shut"));
    fs::create_directories(Path("unlisted"));
    fs::permissions(Path("shut"), fs::perms::none);
    fs::permissions(Path("unlisted"), fs::perms::owner_read | fs::perms::owner_write);
    for (const fs::path& data : {Path("shut") / "data", Path("unlisted")}) {
        SCOPED_TRACE(data);
        EXPECT_EQ(LaunchUnprivileged(data), Played);
    }
}

TEST_F(Folders, ASaveThatCantBeWrittenIsReadAndPlayedOnFrom) {
    int level = 0;
    int money = 0;
    {
        Playtest game{{.dataFolder = Path("played")}};
        game.GetPast();
        game.GetPast();
        level = Store::GetInt(GameData::LEVELKEY);
        money = Store::GetInt(GameData::SCOREKEY);
    }
    ASSERT_GT(level, 0);
    // Another save, whose last frames are still in its write-ahead log, as a killed game leaves it.
    fs::copy(Path("played"), Path("logged"));
    {
        SQLite::Database save{(Path("logged") / "save.db").string(), SQLite::OPEN_READWRITE};
        save.exec("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");
        save.exec(fmt::format("REPLACE INTO prefs(key, value) VALUES('{}', {})", GameData::LEVELKEY, level + 1));
        fs::copy(Path("logged"), Path("killed"));
    }
    ASSERT_TRUE(fs::exists(Path("killed") / "save.db-wal"));
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto listed = readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    for (const auto& [name, expected] : {std::pair{"played", level}, {"killed", level + 1}}) {
        SCOPED_TRACE(name);
        for (const auto& entry : fs::directory_iterator{Path(name)}) fs::permissions(entry.path(), readOnly);
        fs::permissions(Path(name), listed);
        EXPECT_EQ(LaunchUnprivileged(Path(name), expected, money), Played);
    }
}

}  // namespace
