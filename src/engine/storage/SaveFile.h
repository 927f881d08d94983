#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace SQLite {
class Database;
}

namespace Engine {

/// `save.db` in a data folder, and the lock that keeps a second launch out of that folder.
class SaveFile {
public:
    /// The empty alternative is a stored value of a type that the store has no use for.
    using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string>;

    /// Throws `StoreInUse` when the folder is locked.
    explicit SaveFile(const std::filesystem::path& folder);
    ~SaveFile();

    /// A damaged file is moved aside and gives the values that could still be read, which go to a new file.
    /// Throws `StoreInUse` when another program holds it.
    Values Load();
    /// Writes those keys, or deletes the ones that have no value, all or none. Damage found on the way moves the
    /// file aside, once a launch, and all the values go to a new one.
    bool Write(const Values& values, const Keys& keys);

private:
    /// Reads the file and readies it for writing. With `whole`, says whether it passed the check, and leaves it
    /// untouched if not.
    Values OpenForWriting(bool* whole = nullptr);
    void Put(const Values& values, const Keys& keys);
    bool StartAfresh(const Values& values);
    /// What a file that can't be written holds, read without touching it.
    Values ReadWithoutWriting();
    std::optional<Values> ReadCopy() const;
    bool MoveAside();
    void ReportUnwritable(const std::string& reason);

    std::filesystem::path _path;
    int _lock = -1;
    std::unique_ptr<SQLite::Database> _database;
    bool _reported = false;
    bool _startedAfresh = false;
};

}  // namespace Engine
