/*
 * Appends records to a file under the data folder, first comparing the file's size with a
 * configured limit.
 */
#include "platform/local/Outbox.h"

#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Printable.h"
#include "platform/Settings.h"

namespace Platform::Local {
namespace {

constexpr int DefaultOutboxBytes = 4 << 20;

}  // namespace

void Outbox::Write(const std::string& record) {
    const std::filesystem::path& data = Engine::App().DataFolder();
    if (data.empty()) return;
    const auto folder = data / "outbox";
    const auto file = folder / _fileName;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const int setting = Settings::Current().GetInt("outbox.max_bytes", DefaultOutboxBytes);
    const auto limit = std::uintmax_t(setting >= 0 ? setting : DefaultOutboxBytes);  // No size is no limit.
    const auto size = std::filesystem::file_size(file, error);
    // A file that does not exist yet sets `error`, so the check is skipped for its first record.
    // The 1 is the newline: with a limit of 100 and 90 bytes on disk, a record of 9 bytes fits and
    // one of 10 is dropped.
    if (!error && size + record.size() + 1 > limit) {
        if (!std::exchange(_reportedFull, true)) {
            Engine::Log::Warning("The outbox file {} is full; what it would receive is dropped",
                                 Engine::Printable(file.string()));
        }
        return;
    }
    std::ofstream out{file, std::ios::app | std::ios::binary};
    out << record << '\n';
    // Pushes the buffered text out now, so that a failed write shows in `out` on the next line.
    out.flush();
    if (!out && !std::exchange(_reportedBroken, true)) {
        Engine::Log::Warning("The outbox file {} can't be written; what it would receive is dropped",
                             Engine::Printable(file.string()));
    }
}

}  // namespace Platform::Local
