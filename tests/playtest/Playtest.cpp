/*
 * Drives the real application frame by frame and plays it with a simulated player. Step is the
 * heart: it runs one application frame, then looks for interruptions, then advances the player's
 * routines, and RunUntil repeats it for the waiting methods. Handlers added in the constructor
 * record attempts and outcomes and mark when a bot is due, and the loop reads that state. Play and
 * attention have separate runners, so an interruption can freeze the first while the second deals
 * with it.
 */
#include "playtest/Playtest.h"

#include <fmt/format.h>

#include <bit>
#include <thread>

#include "engine/web/Web.h"

#include "framework/GameConfig.h"
#include "framework/managers/LevelManager.h"
#include "framework/managers/MiniGameSystemManager.h"
#include "platform/local/LocalAdNetwork.h"

using Managers::LevelManager;

std::filesystem::path ExampleConfig(std::string_view name) {
    // The config folder sits beside the executable's own folder: a program at /a/build/playtest
    // reads /a/config/name.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "config" / name;
}

std::string EveryLevelOrder() {
    std::vector<std::string> levels;
    for (const MiniGamePrefab& game : Catalogue().MiniGamePrefabs) {
        for (int letter = 0; letter < game.LevelCount; ++letter) {
            levels.push_back(fmt::format(R"("{}")", NameOf(LevelIdOf(game.GameType, letter))));
        }
    }
    // Quoted names with commas between and no brackets: games with two levels and one level give
    // three entries.
    return fmt::format("{}", fmt::join(levels, ","));
}

// The player's luck comes from the complement of the seed, so it repeats from run to run without
// sharing the application's seed. The fresh folder is a member declared before the application, so
// its path exists when the data folder is chosen.
Playtest::Playtest(PlaytestOptions options)
    : _attended(options.attended),
      _closesAds(options.closesAds),
      _application({.dataFolder = options.dataFolder.empty() ? _freshFolder.Path() : options.dataFolder,
                    .seed = options.seed,
                    .launchAddress = options.launchAddress}),
      _player(Dice{~options.seed}.Bits()) {
    Screen::Control::SetNativeResolution({540, 960});
    if (options.game) GameConfig::SetLevelOrder({LevelIdOf(*options.game, options.level)});
    // The handlers go in before Launch, so the first level's load is counted too.
    LevelManager::LevelDataLoaded.Add(this, [this] { ++_attempts; });
    Managers::MiniGameSystemManager::FrontMicroGameFinished.Add(this, [this] { _botIsDue = true; });
    LevelManager::LevelSessionCompleted.Add(this, [this](const Managers::LevelResult& result) {
        _outcomes.push_back(result.isSuccessful ? Outcome::Won : Outcome::Lost);
    });
    if (options.consent) Platform::Ads::LocalAdNetwork::RememberConsent(*options.consent);
    if (options.prepare) options.prepare();
    Launch(options.launch);
    RunUntil([] { return World::Current().SceneName() == "Main"; });
}

void Playtest::SetBot(Bot bot) {
    _player.SetKind(bot);
    _bot.Stop();
    _player.LiftAll();
    _application.SetFocused(true);
    // A scripted bot waits for Step to find a playable moment, whereas the monkey starts at once,
    // menus included.
    _botIsDue = bot != Bot::monkey;
    if (bot == Bot::monkey) _bot = _play.Start(_player, Monkey(_player));
}

void Playtest::Step() {
    // While start-up waits on a web request, frames keep the wall clock's pace, as a window's would.
    const bool paced = World::Current().SceneName() != "Main" && Web::InFlight() > 0;
    const auto now = std::chrono::steady_clock::now();
    // Caps the catching up: after a stall of 500 ms the due time becomes 83 ms ago, so about six
    // frames hurry instead of thirty.
    _pacedDue = std::max(_pacedDue, now - std::chrono::milliseconds{100}) + std::chrono::microseconds{16667};
    FrameStarting();
    _application.RunFrame();
    FrameEnded();
    Attend();
    if (_player.Kind() == Bot::win || _player.Kind() == Bot::lose) {
        // A script belongs to one attempt, so it ends when play ends or when a new one is due.
        if (_botIsDue || !_player.Playing()) _bot.Stop();
        if (_botIsDue && !_interruption && _player.Playing()) StartBot();
    }
    // Standing still here keeps a script's place, and it resumes where it was once the
    // interruption is gone.
    if (!_interruption) _play.RunFrame();
    if (paced) std::this_thread::sleep_until(_pacedDue);
}

void Playtest::StartBot() {
    static constexpr auto lookFirst = [](Player& player, const Script& script) -> Routine {
        co_await player.React();
        co_await script(player);
    };
    _botIsDue = false;
    _player.LiftAll();
    const Bots& bots = Bots::Of(LevelManager::Session().MiniGameType);
    // The coroutine holds the script by reference, so the script must outlive it. A losing bot
    // without a losing script plays the winning one.
    _bot = _play.Start(_player, lookFirst(_player, _player.Kind() == Bot::lose && bots.lose ? bots.lose : bots.win));
}

const Interruption* Playtest::CurrentInterruption() {
    const Interruption* top = nullptr;
    if ((!_attended && !_closesAds) || _player.Kind() == Bot::monkey) return top;
    for (const Interruption& candidate : Listed<Interruption>::All()) {
        if (!_attended && !candidate.isAd) continue;
        // On equal priority the first listed stays: an ad at 90 beats the rating card at 30, whose
        // test is then skipped if it comes later.
        if ((!top || candidate.priority > top->priority) && candidate.shows(_player)) top = &candidate;
    }
    return top;
}

void Playtest::Attend() {
    const Interruption* now = CurrentInterruption();
    // A change of the top interruption abandons the old answer halfway; should that interruption
    // return, its answer begins afresh.
    if (std::exchange(_interruption, now) != now) {
        _dealing.Stop();
        _player.LiftAll();
    }
    _attention.RunFrame();
    // An answer that has ended while its interruption still shows is started again.
    if (now && !_dealing.IsRunning()) _dealing = _attention.Start(_player, now->dealWith(_player));
}

bool Playtest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Seconds are game time, counted in steps. The condition is tested before each step and once
    // more at the end, so it must bear repeated calls; one already true costs no frame.
    for (long frames = std::lround(seconds / Time::Step); frames > 0 && !condition(); --frames) Step();
    return condition();
}

Outcome Playtest::RunFor(float seconds) {
    const std::size_t before = _outcomes.size();
    return RunUntil([&] { return _outcomes.size() > before; }, seconds) ? _outcomes.back() : Outcome::Open;
}

bool Playtest::RunToPlay(float seconds) {
    return RunUntil([this] { return _player.Playing() && !CurrentInterruption(); }, seconds);
}

Outcome Playtest::Play(Bot bot, float seconds) {
    SetBot(bot);
    return RunFor(seconds);
}

Outcome Playtest::GetPast() {
    constexpr float Patience = 120;
    const std::size_t before = _outcomes.size();
    // Outcomes from before the call do not count, and the first one since is what gets returned.
    const auto ended = [&] { return _outcomes.size() > before; };
    Play(Bot::win, Patience);
    if (!ended()) Play(Bot::lose, Patience);
    if (!ended() && Shows("GamePanel/Restart")) {
        // The idle bot has no script, so nothing else plays while the restart button is tapped.
        SetBot(Bot::idle);
        Tap("GamePanel/Restart");
        if (!ended()) Play(Bot::win, 2 * Patience);
    }
    return ended() ? _outcomes[before] : Outcome::Open;
}

void Playtest::Do(Routine routine) {
    const Task task = _play.Start(_player, std::move(routine));
    // Time spent on interruptions counts towards the 300 seconds, since the routine is frozen
    // meanwhile.
    if (!RunUntil([&] { return !task.IsRunning(); }, 300)) Log::Error("A routine of the player's never ended");
}

std::uint64_t Playtest::HashPoses(std::uint64_t hash) {
    World::Current().Root().Visit([&hash](const SceneObject& object) {
        const Mat4& matrix = object.Matrix();
        // Hashing the bits makes 0.0 and -0.0 differ, and multiplying after each step makes the
        // order of objects matter. Element 6 is matrix[1][2].
        for (int i = 0; i < 16; ++i) hash = (hash ^ std::bit_cast<std::uint32_t>(matrix[i / 4][i % 4])) * 0x100000001B3;
    });
    return hash;
}
