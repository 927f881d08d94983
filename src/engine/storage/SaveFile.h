#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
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

    /// A damaged file is moved aside and gives no values. Throws `StoreInUse` when another program holds it.
    Values Load();
    /// Writes those keys, or deletes the ones that have no value, all or none.
    bool Write(const Values& values, const Keys& keys);

private:
    Values OpenForWriting();
    Values ReadWithoutWriting();
    bool MoveAside();
    void ReportUnwritable(const std::string& reason);

    std::filesystem::path _path;
    int _lock = -1;
    std::unique_ptr<SQLite::Database> _database;
    bool _reported = false;
};

}  // namespace Engine
