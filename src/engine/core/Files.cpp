/*
 * Reads and replaces whole files through POSIX calls, giving failures back as text for the caller
 * to report. Reading checks the opened descriptor, not the path, so the file examined is the file
 * read. Replacing writes a temporary neighbour and renames it over the target.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <fmt/core.h>

namespace Engine {
namespace {

/// Closes a descriptor when it goes.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

// A write may take only part of the text: if 4 of 10 bytes go, the loop goes on with the other 6.
// An interrupted call is simply repeated.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(std::size_t(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t limit, std::string& error) {
    // Opening without waiting, so that a pipe with no writer can't hold the game; it is refused below.
    const Descriptor in{open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat facts {};
    if (in.fd < 0 || fstat(in.fd, &facts) != 0) {
        error = "it can't be read";
        return std::nullopt;
    }
    if (!S_ISREG(facts.st_mode)) {
        error = "it is not a regular file";
        return std::nullopt;
    }
    // Refuses early, before reading anything; a file of exactly `limit` bytes passes.
    if (std::size_t(facts.st_size) > limit) {
        error = fmt::format("it is larger than {} bytes", limit);
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t got = read(in.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            error = "it can't be read";
            return std::nullopt;
        }
        if (got == 0) return text;
        text.append(buffer, std::size_t(got));
        if (text.size() > limit) {  // It grew while it was read.
            error = fmt::format("it is larger than {} bytes", limit);
            return std::nullopt;
        }
    }
}

bool IsAbsentOrRegular(const std::filesystem::path& path) {
    struct stat facts {};
    // Only a missing path counts as absent; other failures, such as a denied folder, give false.
    if (stat(path.c_str(), &facts) != 0) return errno == ENOENT;
    return S_ISREG(facts.st_mode);
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view text, std::string& error) {
    std::string temporary = file.string() + ".XXXXXX";
    // Fills in the X's within `temporary` itself, so the later rename and unlink use the real
    // name.
    const Descriptor out{mkostemp(temporary.data(), O_CLOEXEC)};
    if (out.fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // The text must reach the disk before the rename, or a crash could leave the name on an
    // incomplete file.
    const bool written = WriteAll(out.fd, text) && fsync(out.fd) == 0;
    const int writeError = errno;
    if (!written || rename(temporary.c_str(), file.c_str()) != 0) {
        // The message is made before unlink, which may change errno.
        error = std::strerror(written ? errno : writeError);
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace Engine
