#include "engine/storage/SaveFile.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "engine/storage/Store.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int OpenPatienceMs = 300;

SaveFile::Values ReadAll(SQLite::Database& database) {
    SaveFile::Values values;
    SQLite::Statement rows{database, "SELECT key, value FROM prefs"};
    while (rows.executeStep()) {
        const SQLite::Column column = rows.getColumn(1);
        SaveFile::Value& value = values[rows.getColumn(0).getString()];
        if (column.isInteger()) value = std::int64_t{column.getInt64()};
        if (column.isFloat()) value = column.getDouble();
        if (column.isText()) value = column.getString();
    }
    return values;
}

/// A path as an SQLite address holds it.
std::string UriPath(const fs::path& path) {
    std::string escaped;
    for (const char c : path.string()) {
        if (c == '%' || c == '?' || c == '#')
            escaped += fmt::format("%{:02X}", int(static_cast<unsigned char>(c)));
        else
            escaped += c;
    }
    return escaped;
}

bool IsDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder) : _path(folder / "save.db") {
    std::error_code ignored;  // A folder that can't be made shows as a store that can't be written.
    fs::create_directories(folder, ignored);
    _lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock >= 0 && flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lock);
        throw StoreInUse("Another copy of the game is already running on " + folder.string());
    }
}

SaveFile::~SaveFile() {
    _database.reset();
    if (_lock >= 0) close(_lock);
}

SaveFile::Values SaveFile::Load() {
    // SQLite would wait for ever on a pipe, or read a device: anything but a file is left alone.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        if (IsAbsentOrRegular(_path.string() + suffix)) continue;
        ReportUnwritable(fmt::format("{}{} is not a regular file", _path.filename().string(), suffix));
        return {};
    }
    for (bool movedAside = false;; movedAside = true) {
        try {
            bool whole = true;
            Values values = OpenForWriting(&whole);
            // Damage that reading did not meet would refuse the first write: what was read goes to a new file.
            if (!whole && !movedAside) StartAfresh(values);
            return values;
        } catch (const SQLite::Exception& error) {
            _database.reset();
            if (error.getErrorCode() == SQLITE_BUSY) throw StoreInUse("Another program has locked " + _path.string());
            if (IsDamage(error) && !movedAside && MoveAside()) continue;
            ReportUnwritable(error.what());
            return ReadWithoutWriting();
        }
    }
}

SaveFile::Values SaveFile::OpenForWriting(bool* whole) {
    _database = std::make_unique<SQLite::Database>(_path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                   OpenPatienceMs);
    // Read and check before any write, so that a damaged file is left exactly as it was found.
    const Values values = _database->tableExists("prefs") ? ReadAll(*_database) : Values{};
    if (whole && !(*whole = _database->execAndGet("PRAGMA quick_check").getString() == "ok")) return values;
    // With a write-ahead log a commit needs no disk flush, and a kill at any moment loses whole frames only.
    _database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
    _database->exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    _database->setBusyTimeout(0);
    return values;
}

SaveFile::Values SaveFile::ReadWithoutWriting() {
    // A write-ahead file can't be opened where its shared memory can't be made, so a copy of it and its log is read
    // where it can; failing that, the file as it stands, without what its log adds.
    if (auto values = ReadCopy()) return *values;
    try {
        SQLite::Database database{"file:" + UriPath(_path) + "?immutable=1", SQLite::OPEN_READONLY | SQLite::OPEN_URI};
        return ReadAll(database);
    } catch (const SQLite::Exception&) {
        return {};
    }
}

std::optional<SaveFile::Values> SaveFile::ReadCopy() const {
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    std::string name = (temporary / "toybox-trials-save-XXXXXX").string();
    if (error || !mkdtemp(name.data())) return std::nullopt;
    const fs::path folder = name;
    std::optional<Values> values;
    fs::copy_file(_path, folder / "save.db", error);
    if (!error && fs::exists(_path.string() + "-wal", error))
        fs::copy_file(_path.string() + "-wal", folder / "save.db-wal", error);
    if (!error) {
        try {
            SQLite::Database copy{(folder / "save.db").string(), SQLite::OPEN_READWRITE};
            values = ReadAll(copy);
        } catch (const SQLite::Exception&) {
        }
    }
    fs::remove_all(folder, error);
    return values;
}

bool SaveFile::MoveAside() {
    std::error_code error;
    fs::path aside = _path.string() + ".damaged";
    for (int n = 2; fs::exists(aside, error); ++n) aside = _path.string() + ".damaged-" + std::to_string(n);
    fs::rename(_path, aside, error);
    if (error) return false;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::rename(_path.string() + suffix, aside.string() + suffix, error);
    }
    Log::Error("The saved game could not be read and was moved to {}", Printable(aside.string()));
    return true;
}

bool SaveFile::Write(const Values& values, const Keys& keys) {
    if (!_database) return false;
    try {
        Put(values, keys);
        return true;
    } catch (const SQLite::Exception& error) {
        if (IsDamage(error) && !std::exchange(_startedAfresh, true)) return StartAfresh(values);
        ReportUnwritable(error.what());
        return false;
    }
}

void SaveFile::Put(const Values& values, const Keys& keys) {
    SQLite::Transaction transaction{*_database};
    for (const std::string& key : keys) {
        const auto entry = values.find(key);
        SQLite::Statement change{*_database, entry == values.end() ? "DELETE FROM prefs WHERE key = ?"
                                                                   : "REPLACE INTO prefs(key, value) VALUES(?, ?)"};
        change.bind(1, key);
        const Value* value = entry == values.end() ? nullptr : &entry->second;
        if (const auto* number = std::get_if<std::int64_t>(value)) change.bind(2, *number);
        if (const auto* real = std::get_if<double>(value)) change.bind(2, *real);
        if (const auto* text = std::get_if<std::string>(value)) change.bind(2, *text);
        change.exec();
    }
    transaction.commit();
}

bool SaveFile::StartAfresh(const Values& values) {
    _startedAfresh = true;
    _database.reset();
    if (!MoveAside()) {
        ReportUnwritable("the damaged file can't be moved aside");
        return false;
    }
    try {
        OpenForWriting();
        Keys all;
        for (const auto& entry : values) all.insert(entry.first);
        Put(values, all);
        return true;
    } catch (const SQLite::Exception& error) {
        ReportUnwritable(error.what());
        return false;
    }
}

void SaveFile::ReportUnwritable(const std::string& reason) {
    if (!std::exchange(_reported, true))
        Log::Error("Progress can't be saved to {}: {}", Printable(_path.string()), Printable(reason));
}

}  // namespace Engine
