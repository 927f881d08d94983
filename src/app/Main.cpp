#include <CLI/CLI.hpp>
#include <random>

#include "app/Launch.h"
#include "engine/core/Printable.h"
#include "engine/window/Window.h"
#include "platform/local/LocalAdNetworkSettings.h"

namespace {

constexpr int FailureExit = 1;
constexpr int UsageExit = 2;
constexpr const char* Usage =
    "toybox-trials [--data-dir DIR] [--settings FILE] [--remote-config FILE|URL] [--game NAME [--level N]] "
    "[--deep-link URL] [--verbose] [--version]";

std::filesystem::path DefaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (data && *data == '/' ? data : std::filesystem::path{home ? home : "."} / ".local/share") / "toybox-trials";
}

std::filesystem::path DefaultSettingsFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    return (config && *config == '/' ? config : std::filesystem::path{home ? home : "."} / ".config") /
           "toybox-trials" / "settings.json";
}

/// The settings file given, else the one in the configuration folder when there is one, else the defaults.
Platform::Settings ReadSettings(const std::string& given) {
    if (!given.empty()) return Platform::Settings::FromFile(given);
    const auto file = DefaultSettingsFile();
    std::error_code missing;
    return std::filesystem::exists(file, missing) ? Platform::Settings::FromFile(file) : Platform::Settings{};
}

/// A file, or an http or https address; no other kind of address.
void CheckRemoteSource(const std::string& source) {
    const auto scheme = source.find("://");
    if (scheme == std::string::npos || source.starts_with("http://") || source.starts_with("https://")) return;
    throw std::invalid_argument(fmt::format("--remote-config takes a file or an http or https address, not \"{}\"",
                                            Printable(source.substr(0, scheme + 3))));
}

MiniGameTypes GameNamed(const std::string& name, const MiniGamesPrefabList& games) {
    std::string known;
    for (const MiniGamePrefab& game : games.MiniGamePrefabs) {
        if (NameOf(game.GameType) == name) return game.GameType;
        known += (known.empty() ? "" : ", ") + NameOf(game.GameType);
    }
    throw std::invalid_argument(
        fmt::format("There is no game named \"{}\". The games are: {}", Printable(name), known));
}

/// Ends the program with what it has already told the player.
struct AlreadySaid {};

int Complain(std::string_view line, int exitCode) {
    fmt::print(stderr, "{}\n", line);
    return exitCode;
}

void Play(const ApplicationSetup& setup, const LaunchOptions& options) {
    const auto console = options.verbose ? Log::Level::Info : Log::Level::Error;
    Window window{"Toybox Trials"};
    Log::Open({}, console);
    std::optional<Application> running;
    try {
        running.emplace(setup);
    } catch (const StoreInUse& refused) {
        // One started from a menu has no console to say it on.
        const std::string line = Printable(refused.what());
        Complain(line, FailureExit);
        window.ShowNotice("Toybox Trials is already open",
                          line + ".\n\nGo back to the window it has, or close it and start again.");
        throw AlreadySaid{};
    }
    Application& application = *running;
    Log::Open(setup.dataFolder / "toybox-trials.log", console);  // Only once the folder is known to be ours.
    Launch(options);
    window.Run(application);
}

}  // namespace

int main(int argc, char** argv) {
    ApplicationSetup setup{.dataFolder = DefaultDataFolder(),
                           .seed = std::random_device{}(),
                           .calendar = std::chrono::system_clock::now(),
                           .version = TOYBOX_VERSION};
    LaunchOptions options;
    std::string game;
    std::string settingsFile;
    std::string remoteConfig;
    int level = 0;

    CLI::App cli{"Toybox Trials: short fairground games, one after another.", "toybox-trials"};
    cli.add_option("--data-dir", setup.dataFolder, "Where progress and the log are kept")
        ->type_name("DIR")
        ->check([](const std::string& folder) { return folder.empty() ? "it needs a folder, not an empty name" : ""; });
    auto* gameOption = cli.add_option("--game", game, "Play one game on its own")->type_name("NAME");
    cli.add_option("--level", level, "That game's level, from 0")->check(CLI::Range(0, 1000000))->needs(gameOption);
    cli.add_option("--settings", settingsFile, "The settings file (default: settings.json in the configuration folder)")
        ->type_name("FILE");
    cli.add_option("--remote-config", remoteConfig, "Where the remote configuration comes from")->type_name("FILE|URL");
    cli.add_option("--deep-link", setup.launchAddress, "The link that the game is opened with")->type_name("URL");
    cli.add_flag("--verbose", options.verbose, "Show the whole log, and the debug texts");
    cli.set_version_flag("--version", "toybox-trials " TOYBOX_VERSION);

    try {
        cli.parse(argc, argv);
        if (*gameOption) {
            options.standAlone = {GameNamed(game, options.games), level};
            setup.dataFolder /= "stand-alone";  // What one game played over and over earns is no player's progress.
        }
        options.settings = ReadSettings(settingsFile);
        Platform::CheckServiceSettings(options.settings);
        Platform::Ads::LocalAdNetworkSettings::FromSettings(options.settings);  // Says which value is wrong.
        CheckRemoteSource(remoteConfig);
        if (!remoteConfig.empty()) options.settings.Set("remote_config.source", remoteConfig);
    } catch (const Platform::SettingsError& error) {
        return Complain(error.what(), UsageExit);
    } catch (const CLI::Success& request) {
        return cli.exit(request);
    } catch (const CLI::ParseError& error) {
        // The parser's messages quote the arguments as given.
        return Complain(fmt::format("{}. Usage: {}", Printable(error.what()), Usage), UsageExit);
    } catch (const std::invalid_argument& error) {
        return Complain(error.what(), UsageExit);
    }

    try {
        Play(setup, options);
    } catch (const AlreadySaid&) {
        return FailureExit;
    } catch (const std::exception& error) {
        return Complain(Printable(error.what()), FailureExit);
    }
}
