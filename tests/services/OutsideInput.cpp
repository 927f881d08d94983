// What the game says about text it was handed from outside: a file, the remote configuration, a saved value.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "services/ServiceRun.h"

namespace {

/// One line that a terminal only shows: no controls, no bytes that it could take for part of one.
bool OnePlainLine(std::string_view line) {
    return std::ranges::all_of(line, [](char c) { return c >= 0x20 && c < 0x7f; });
}

/// Bytes that are no text at all,
const std::string RawBytes =
    "\x1b]0;owned\x07\x1b[2J\n\x9b"
    "31m\xff";
/// and a text that a JSON file can hold: a title for the window, a wiped screen, a new line, a colour, a turn of the
/// writing direction.
const std::string Hostile =
    "\x1b]0;owned\x07\x1b[2J\n\xc2\x9b"
    "31m\xe2\x80\xae";

std::string Json(const nlohmann::json& value) { return value.dump(); }

TEST(OutsideInput, ABadSettingsFileIsAnsweredOnOnePlainLine) {
    TempFolder folder;
    const auto file = folder.Path() / "settings.json";
    const std::string hostileKey = Json(Hostile);
    const struct {
        std::string content;
        std::filesystem::path path;
        std::string_view said;
    } cases[] = {
        {RawBytes, file, "is not JSON"},
        {"{\"a\": tru\x9b\x1b[2J}", file, "is not JSON"},
        {"{" + hostileKey + ": [1]}", file, "must be a list of texts"},
        {"{" + hostileKey + ": {\"x\": [1]}}", file, "must be a list of texts"},
        {"{}", folder.Path() / ("missing" + RawBytes), "can't be read"},
        {"{}", folder.Path() / "pipe", "is not a regular file"},  // Read, it would wait for ever on a writer.
        {"{}", folder.Path(), "is not a regular file"},
    };
    ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    for (const auto& [content, path, said] : cases) {
        std::ofstream{file, std::ios::binary | std::ios::trunc} << content;
        try {
            Platform::Settings::FromFile(path);
            ADD_FAILURE() << said;
        } catch (const Platform::SettingsError& error) {
            const std::string line = error.what();
            EXPECT_NE(line.find(said), std::string::npos) << line;
            EXPECT_TRUE(OnePlainLine(line)) << line;
        }
    }
}

TEST(OutsideInput, TheRemoteConfigurationAndSavedValuesAreQuotedOnOnePlainLine) {
    std::vector<std::string> lines;
    Log::Watcher outer;
    outer = Log::Watch([&lines, &outer](Log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (outer) outer(level, line);
    });
    TempFolder folder;
    {
        ServiceRun run{{.dataFolder = folder.Path()}};
        run.StartUp();
        Store::SetString("LastSessionDate", Hostile);
        run.Frame();
    }
    {
        std::ofstream{folder.Path() / "config.json", std::ios::binary} << Json({{Hostile, nlohmann::json::array()}});
        ExpectedError failed{"FirebaseRCFetching Failed!"};
        ServiceRun run{
            {.settings = SettingsFrom({{"remote_config", {{"source", (folder.Path() / "config.json").string()}}}}),
             .dataFolder = folder.Path()}};
        run.StartUp();
    }
    {
        ExpectedError parse{"Remote Config Parse Error in"};
        std::ofstream{folder.Path() / "config.json", std::ios::binary | std::ios::trunc}
            << Json({{"MGConfigs", "\"Tug" + Hostile + "\""}});
        ServiceRun run{
            {.settings = SettingsFrom({{"remote_config", {{"source", (folder.Path() / "config.json").string()}}}})}};
        run.StartUp();
    }
    Log::Watch(outer);
    const auto said = [&](std::string_view text) {
        return std::ranges::count_if(lines,
                                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(said("The last session's date"), 1);
    EXPECT_GE(said("FirebaseRCFetching Failed!"), 1);
    EXPECT_GE(said("Remote Config Parse Error in"), 1);
    for (const std::string& line : lines) EXPECT_TRUE(OnePlainLine(line)) << line;
}

}  // namespace
