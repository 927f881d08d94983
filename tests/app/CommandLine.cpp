// The two programs' options: what they refuse, how they say it, and that nothing from outside stalls them first.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/Shell.h"
#include "playtest/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The folder of the running test program, read from Linux's /proc; the programs under test are
// expected beside it.
const fs::path Bin = fs::read_symlink("/proc/self/exe").parent_path();

/// Runs a program of the build with those words, each given as it is, with no display; a run that takes longer than
/// 20 s is killed.
Ran Launched(const std::string& program, const std::vector<std::string>& words) {
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY timeout -s KILL 20 '" + (Bin / program).string() + "'";
    // printf '%b' turns backslash escapes into bytes, so a test can pass control characters. The
    // double quotes keep an empty word as an argument. A word must not hold a single quote, which
    // would end the quoting.
    for (const std::string& word : words) command += " \"$(printf '%b' '" + word + "')\"";
    return Shell(command + " </dev/null");
}

// Lets through newlines and 0x20 to 0x7e. Bytes from 0x80 up fail whether char is signed or not:
// they are negative in one case and too large in the other.
bool PlainLines(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c == '\n' || (c >= 0x20 && c < 0x7f); });
}

TEST(CommandLine, TheGameRefusesAnEmptyDataFolderAndASettingsFileThatIsNoFile) {
    const TempFolder folder;
    const fs::path pipe = folder.Path() / "settings.json";
    // Opening a pipe that has no writer blocks, so a program that opened it before checking its
    // kind would hang until killed and not exit with 2.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        std::vector<std::string> words;
        std::string said;
    } cases[] = {
        {{"--data-dir", ""}, "--data-dir"},
        {{"--data-dir", folder.Path().string(), "--settings", pipe.string()}, "is not a regular file"},
        {{"--data-dir", folder.Path().string(), "--settings", folder.Path().string()}, "is not a regular file"},
    };
    for (const auto& [words, said] : cases) {
        SCOPED_TRACE(words.back());
        const Ran ran = Launched("toybox-trials", words);
        EXPECT_EQ(ran.exit, 2) << ran.said;
        EXPECT_NE(ran.said.find(said), std::string::npos) << ran.said;
        // One newline means the refusal is a single line, with no usage text or second error after
        // it.
        EXPECT_EQ(std::ranges::count(ran.said, '\n'), 1) << ran.said;
    }
    EXPECT_FALSE(fs::exists("toybox-trials.log")) << "No log is written into the current folder";
}

TEST(CommandLine, PlaytestQuotesAHostileGameOrBotAsPlainText) {
    // The shell's printf makes bytes of these: \0033 is octal 33, or 0x1b, and \0233 is 0x9b,
    // which lies outside ASCII.
    const std::string hostile = "\\0033]0;owned\\0007\\0033[2J\\0233";
    for (const std::vector<std::string>& words : {std::vector<std::string>{"play", hostile},
                                                  {"play", "CanKnockdown", "--bot", hostile},
                                                  {"tour", "--bot", hostile},
                                                  {"tour", "--seed", hostile}}) {
        SCOPED_TRACE(words.front() + " " + words[1]);
        const Ran ran = Launched("playtest", words);
        EXPECT_EQ(ran.exit, 2) << ran.said;
        EXPECT_TRUE(PlainLines(ran.said)) << ran.said;
        // The escape byte must come back as the four characters \x1b, so the word is still quoted
        // and not just dropped.
        EXPECT_NE(ran.said.find("\\x1b]0;owned"), std::string::npos) << ran.said;
    }
}

}  // namespace
