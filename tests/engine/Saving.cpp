// The store keeps a launch's progress, and a bad file or a busy folder never costs the game.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/Engine.h"
#include "engine/storage/SaveFile.h"
#include "playtest/Errors.h"
#include "playtest/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture object for each test, so no test sees another's files. Setup and
// File both start from the same folder, which lets a test open or spoil the very file that the
// application uses.
class Saving : public testing::Test {
protected:
    ApplicationSetup Setup() const { return {.dataFolder = _folder.Path()}; }
    fs::path File() const { return _folder.Path() / "save.db"; }

private:
    TempFolder _folder;
};

TEST_F(Saving, AFramesWritesReachTheNextLaunchTogether) {
    {
        // The inner scope ends this application before the second one starts; while it lived, the
        // folder would count as in use.
        Application first{Setup()};
        Store::SetInt("Level", 4);
        Store::SetString("Name", "Peg");
        Store::SetFloat("Volume", 0.5f);
        first.RunFrame();
        // The second frame overwrites one key, erases another and leaves Volume alone. The next
        // launch must therefore find 5 rather than 4, no Name, and the 0.5 from the first frame.
        Store::SetInt("Level", 5);
        Store::Erase("Name");
        first.RunFrame();
    }
    Application second{Setup()};
    EXPECT_EQ(Store::GetInt("Level"), 5);
    EXPECT_FALSE(Store::Has("Name"));
    EXPECT_EQ(Store::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(Store::GetString("Level", "none"), "none") << "A value of another type reads as the fallback";
}

TEST_F(Saving, ADamagedFileIsMovedAsideAndPlayStartsAfresh) {
    // An ofstream does not create missing folders and would fail without a word, so the folder has
    // to come first.
    fs::create_directories(File().parent_path());
    std::ofstream{File()} << "this is no saved game, but it is somebody's file";
    {
        // Declared before the application, so it is in place when startup reports the move and
        // outlives the application at the end of the scope.
        const ExpectedError moved{"could not be read and was moved"};
        Application application{Setup()};
        EXPECT_FALSE(Store::Has("Level"));
        Store::SetInt("Level", 2);
        application.RunFrame();
    }
    std::ifstream aside{File().string() + ".damaged"};
    std::string kept;
    std::getline(aside, kept);
    EXPECT_EQ(kept, "this is no saved game, but it is somebody's file");
    // The 2 was set after the old file was moved, so it can only be read back from a new save.db
    // in its place.
    Application next{Setup()};
    EXPECT_EQ(Store::GetInt("Level"), 2);
}

TEST_F(Saving, AFileDamagedWhereReadingDoesNotLookIsMovedAsideAndWhatCouldBeReadIsKept) {
    {
        Application first{Setup()};
        for (int key = 0; key < 400; ++key) Store::SetInt(fmt::format("Key{:04}", key), key);
        first.RunFrame();
    }
    {
        // The index of the keys is spoiled; the rows that a launch reads are not.
        SQLite::Database save{File().string(), SQLite::OPEN_READONLY};
        const int index = save.execAndGet("SELECT rootpage FROM sqlite_master WHERE type = 'index'").getInt();
        const int pageSize = save.execAndGet("PRAGMA page_size").getInt();
        // Opening with in as well as out keeps the contents; out alone would truncate the file to
        // nothing.
        std::fstream file{File(), std::ios::in | std::ios::out | std::ios::binary};
        // SQLite counts pages from 1, so page n begins at (n - 1) * pageSize. With 4096-byte pages
        // and the index on page 3, the 64 bytes land from 2 * 4096 + 8 = 8200 on. The streamoff
        // makes the product a wide one.
        file.seekp(std::streamoff{index - 1} * pageSize + 8);
        file << std::string(64, '\xA5');
    }
    {
        const ExpectedError moved{"could not be read and was moved"};
        Application application{Setup()};
        EXPECT_EQ(Store::GetInt("Key0123"), 123);
        // One key gets a new value and the rest are left, so the last launch can tell a fresh
        // write (-1) from a row carried over from the damaged file (399).
        Store::SetInt("Key0123", -1);
        application.RunFrame();
    }
    EXPECT_TRUE(fs::exists(File().string() + ".damaged"));
    Application next{Setup()};
    EXPECT_EQ(Store::GetInt("Key0123"), -1);
    EXPECT_EQ(Store::GetInt("Key0399"), 399);
}

TEST_F(Saving, ASecondLaunchOnTheSameFolderIsTurnedAway) {
    Application first{Setup()};
    first.RunFrame();
    // The first application is still alive here. Building a SaveFile directly on its folder stands
    // for the second launch, and the constructor itself must throw.
    EXPECT_THROW(SaveFile{File().parent_path()}, StoreInUse);
}

TEST_F(Saving, AStoreThatCantBeWrittenIsReportedOnceAndCatchesUpLater) {
    Application application{Setup()};
    Store::SetInt("Coins", 1);
    application.RunFrame();
    {
        SQLite::Database other{File().string(), SQLite::OPEN_READWRITE};
        // Holds SQLite's write lock until the ROLLBACK, so the store's writes fail in the three
        // frames between.
        other.exec("BEGIN EXCLUSIVE");
        const ExpectedError report{"Progress can't be saved"};
        for (int coins = 2; coins <= 4; ++coins) {
            Store::SetInt("Coins", coins);
            application.RunFrame();
        }
        // Three frames in a row fail, for 2, 3 and 4 coins, yet there is one report.
        EXPECT_EQ(report.Count(), 1);
        EXPECT_EQ(Store::GetInt("Coins"), 4) << "Play goes on with what it has";
        other.exec("ROLLBACK");
    }
    // Coins is not set again after the lock is gone. A 4 in the file therefore shows that the
    // value from the blocked frames was kept and written later.
    Store::SetInt("Gems", 1);
    application.RunFrame();
    // A connection of its own reads what is on disk; the store would answer from what it holds in
    // memory.
    SQLite::Database reader{File().string(), SQLite::OPEN_READONLY};
    EXPECT_EQ(reader.execAndGet("SELECT value FROM prefs WHERE key = 'Coins'").getInt(), 4);
}

TEST_F(Saving, AnythingButAFileWhereTheSaveBelongsIsLeftAloneAndReportedOnce) {
    // SQLite keeps the -wal and -shm files beside a database in write-ahead-log mode, so a pipe
    // under either name stands in the way as much as one at save.db.
    for (const char* name : {"save.db", "save.db-wal", "save.db-shm"}) {
        SCOPED_TRACE(name);
        // The rounds share the fixture's one folder, so the pipe and files of the round before
        // have to go first.
        fs::remove_all(File().parent_path());
        fs::create_directories(File().parent_path());
        const fs::path pipe = File().parent_path() / name;
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);  // Opened, it would wait for ever on a writer.
        const ExpectedError report{"is not a regular file"};
        Application application{Setup()};
        for (int coins = 1; coins <= 3; ++coins) {
            Store::SetInt("Coins", coins);
            application.RunFrame();
        }
        EXPECT_EQ(report.Count(), 1);
        EXPECT_EQ(Store::GetInt("Coins"), 3) << "Play goes on with what it has";
        // Unlike a damaged file, the pipe is neither moved aside nor replaced.
        EXPECT_TRUE(fs::is_fifo(pipe));
    }
}

}  // namespace
