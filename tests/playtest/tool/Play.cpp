/*
 * Lists the games, plays one level or tours many, and prints the results as JSON lines. Play and
 * tour both hang an album and a handler of their own on the game's frame ends: play hashes the
 * poses there, and the tour tells its watch that frames still end. A level left open ends the
 * tour.
 */
#include <unistd.h>

#include <fstream>

#include "framework/GameData.h"
#include "framework/managers/LevelManager.h"
#include "playtest/FrameWatch.h"
#include "playtest/tool/Album.h"
#include "playtest/tool/Commands.h"

namespace {

constexpr float MonkeySeconds = 20;
constexpr float IdleSeconds = 60;
/// Of the wall clock, with no frame ending: far more than any frame takes, even in a checked build.
constexpr std::chrono::seconds StallPatience{60};

const char* Word(Outcome outcome) {
    return outcome == Outcome::Won ? "won" : outcome == Outcome::Lost ? "lost" : "open";
}

double ResidentMegabytes() {
    double size = 0;
    double resident = 0;
    // The first two fields count pages. 25600 resident pages of 4096 bytes come to 100. If the
    // file can't be read, the result is 0.
    std::ifstream{"/proc/self/statm"} >> size >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

Outcome PlayOneLevel(Playtest& game, Bot bot) {
    const Outcome outcome = game.Play(bot, bot == Bot::monkey ? MonkeySeconds : bot == Bot::idle ? IdleSeconds : 240);
    // GetPast has the last word on a level left open, so an Open returned from here is what Tour
    // calls stuck.
    return outcome == Outcome::Open ? game.GetPast() : outcome;
}

}  // namespace

void List(const Request& request) {
    for (const MiniGamePrefab& game : request.options.launch.games.MiniGamePrefabs) {
        const Bots& bots = Bots::Of(game.GameType);
        PrintLine(R"("game": "{}", "code": "{}", "levels": {}, "can_lose": {}, "chancy": {})", NameOf(game.GameType),
                  GameCodeOf(game.GameType), game.LevelCount, bool(bots.lose), bots.chancy);
    }
}

void Play(const Request& request) {
    // Declared before the game and so destroyed after it, as the game's events call into it.
    Album album{request.shots, request.shotSeconds};
    Playtest game{request.options};
    album.Follow(game);
    std::uint64_t hash = 0xCBF29CE484222325;
    // Each frame hashes on top of the last value, so the result covers the whole run and not just
    // its final poses.
    game.FrameEnded.Add(&album, [&hash] { hash = Playtest::HashPoses(hash); });

    const double start = Time::Now();
    const int earlierTouches = game.GetPlayer().Touches();
    const Outcome outcome = game.Play(request.bot, request.seconds);
    // Put together before Finish, whose extra frames would add to the time and change the hash.
    const std::string result = fmt::format(
        R"("outcome": "{}", "seconds": {:.2f}, "touches": {}, "errors": {}, "hash": "{:016x}")", Word(outcome),
        Time::Now() - start, game.GetPlayer().Touches() - earlierTouches, ErrorCount(), hash);
    album.Finish(game);
    // The command line requires a game for this command, so there is one to dereference.
    PrintLine(R"("game": "{}", "level": {}, {})", NameOf(*request.options.game), request.options.level, result);
}

bool Tour(const Request& request) {
    std::atomic<int> playing{0};
    // Optional, so that it can be declared ahead of the game but start only once the game is
    // built.
    std::optional<FrameWatch> watch;  // Outlives the game, whose frames tell it.
    Album album{request.shots, request.shotSeconds};
    Playtest game{request.options};
    album.Follow(game);
    // A level whose frames no longer end can't be reported by the loop below, which is held with it.
    watch.emplace(StallPatience, [&playing] {
        PrintLine(R"("index": {}, "outcome": "stuck", "stalled_seconds": {})", playing.load(), StallPatience.count());
        PrintLine(R"("stuck": 1, "errors": {})", ErrorCount());
        // Leaves without running destructors, which could wait on the stalled game. PrintLine has
        // already flushed both lines.
        std::_Exit(1);
    });
    game.FrameEnded.Add(&album, [&watch] { watch->Tick(); });
    bool stuck = false;
    for (int i = 0; i < request.levels && !stuck; ++i) {
        // Set before play starts, because the stall handler reads it while this loop is held.
        playing = Managers::LevelManager::Session().CurrentLevelIndex;
        const Outcome outcome = PlayOneLevel(game, request.bot);
        const auto& session = Managers::LevelManager::Session();
        stuck = outcome == Outcome::Open;
        PrintLine(R"("index": {}, "game": "{}", "outcome": "{}", "money": {})", session.CurrentLevelIndex,
                  NameOf(session.MiniGameType), Word(outcome), Store::GetInt(GameData::SCOREKEY));
    }
    // Runs before the summary, so errors during the last popup are in its count.
    album.Finish(game);
    PrintLine(R"("levels": {}, "won": {}, "lost": {}, "stuck": {}, "errors": {}, "live_objects": {}, "rss_mb": {:.1f})",
              game.Outcomes().size(), std::ranges::count(game.Outcomes(), Outcome::Won),
              std::ranges::count(game.Outcomes(), Outcome::Lost), int(stuck), ErrorCount(),
              World::Current().ObjectCount(), ResidentMegabytes());
    return !stuck;
}
