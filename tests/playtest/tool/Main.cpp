/*
 * Turns the command line into one Request and runs the chosen command on it. The options write
 * straight into the request, and the command itself is a callback that the parser calls once they
 * are stored, so all the work happens inside the parse call. Error lines are counted throughout,
 * and they decide the exit code together with a stuck tour.
 */
#include <CLI/CLI.hpp>

#include "engine/core/Printable.h"
#include "playtest/tool/Commands.h"

namespace {

int errors = 0;

void AddGame(CLI::App& command, Request& request, bool required) {
    std::vector<std::string> names;
    for (const MiniGamePrefab& game : request.options.launch.games.MiniGamePrefabs)
        names.push_back(NameOf(game.GameType));
    // The names offered come from the loaded game list, and the membership check turns others away
    // before this runs.
    const auto choose = [&request](const std::string& name) { request.options.game = ParseEnum<MiniGameTypes>(name); };
    command.add_option_function<std::string>("game", choose)->check(CLI::IsMember(names))->required(required);
    command.add_option("--level", request.options.level, "Counted from 0")->check(CLI::Range(0, LevelLetters - 1));
}

void AddPlayOptions(CLI::App& command, Request& request) {
    // Dereferenced without a test, so each name in the list below has to be a value of Bot.
    const auto choose = [&request](const std::string& name) { request.bot = *ParseEnum<Bot>(name); };
    command.add_option_function<std::string>("--bot", choose)->check(CLI::IsMember({"win", "lose", "idle", "monkey"}));
    command.add_option("--seed", request.options.seed);
    command.add_option("--shots", request.shots, "A folder for pictures");
    command.add_option("--every", request.shotSeconds, "Seconds between pictures of play")->check(CLI::PositiveNumber);
}

}  // namespace

int ErrorCount() { return errors; }

int main(int argc, char** argv) {
    // The final 0 keeps a value that the environment already has.
    setenv("ALSOFT_DRIVERS", "null", 0);  // Sounds play on no device.
    Request request;
    bool stuck = false;
    CLI::App cli{"Plays Toybox Trials by touch, with no window.", "playtest"};
    cli.require_subcommand(1);
    const auto add = [&](const char* name, const char* help, std::function<void(const Request&)> run) -> CLI::App& {
        // The request is captured by reference, as it is still unfilled when the commands are
        // declared.
        return *cli.add_subcommand(name, help)->callback([&request, run] { run(request); });
    };

    add("list", "The games: code, levels, whether they can be lost, and whether chance has a say", List);
    CLI::App& play = add("play", "One level of one game", Play);
    AddGame(play, request, true);
    AddPlayOptions(play, request);
    play.add_option("--seconds", request.seconds, "When to give up")->check(CLI::Range(0.0, 1e6));
    CLI::App& tour =
        add("tour", "The level sequence", [&stuck](const Request& tourRequest) { stuck = !Tour(tourRequest); });
    AddPlayOptions(tour, request);
    tour.add_option("--levels", request.levels)->check(CLI::NonNegativeNumber);
    tour.add_option("--data-dir", request.options.dataFolder);
    tour.add_option_function<std::string>("--settings", [&](const std::string& file) {
        // The file replaces all the settings, so a source already set is put back afterwards. That
        // way --remote-config wins over the file in whichever order the two options are handled.
        auto source = request.options.launch.settings.GetString("remote_config.source");
        request.options.launch.settings = Platform::Settings::FromFile(file);
        if (!source.empty()) request.options.launch.settings.Set("remote_config.source", source);
    });
    tour.add_option_function<std::string>("--remote-config", [&](const std::string& source) {
        request.options.launch.settings.Set("remote_config.source", source);
    });
    AddGame(add("bench", "Times and counts, per game", Bench), request, false);
    CLI::App& sheet = add("sheet", "One picture of all the games, or of one", Sheet);
    sheet.add_option("file", request.output)->required();
    AddGame(sheet, request, false);
    add("screens", "A picture of every screen", Screens).add_option("folder", request.output)->required();

    // Has to exist before the parse, since the commands run within it.
    const ErrorWatch watch{[](std::string_view line) {
        ++errors;
        fmt::print(stderr, "{}\n", line);
    }};
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) return cli.exit(error);  // Help asked for.
        // The parser's messages quote the arguments as given.
        fmt::print(stderr, "{}\nRun with --help for more information.\n", Engine::Printable(error.what()));
        // Exit code 2 means the command line was wrong; 1 means that the command failed.
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", Engine::Printable(error.what()));
        return 1;
    }
    // A command that ran to its end still exits with 1 if any error line was seen.
    return errors > 0 || stuck;
}
