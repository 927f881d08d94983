#pragma once

#include <string>

namespace Platform::Local {

/// One JSON-lines file under `outbox/` in the data folder. A full or unwritable file drops lines, says so once
/// in the log, and never stops play. A launch with no data folder writes nothing.
class Outbox {
public:
    explicit Outbox(std::string fileName) : _fileName(std::move(fileName)) {}

    /// `record` is a JSON object on one line.
    void Write(const std::string& record);

private:
    std::string _fileName;
    bool _reportedFull = false;
    bool _reportedBroken = false;
};

}  // namespace Platform::Local
