#pragma once

#include "app/Launch.h"
#include "playtest/Bots.h"
#include "playtest/Errors.h"
#include "playtest/TempFolder.h"

NAMED_ENUM(Outcome, Open, Won, Lost)
inline void PrintTo(Outcome outcome, std::ostream* out) { *out << NameOf(outcome); }

struct PlaytestOptions {
    std::optional<MiniGameTypes> game;  ///< Makes one level of this game the whole level order.
    int level = 0;
    std::uint64_t seed = 1;
    std::filesystem::path dataFolder;  ///< A fresh one when empty.
    std::string launchAddress;         ///< The link that the game is opened with.
    LaunchOptions launch;
    Action prepare;          ///< Runs before the first frame, to change the configuration or the store.
    bool attended = true;    ///< The player deals with interruptions.
    bool closesAds = false;  ///< Unattended, the player still watches the videos and closes the ads.
    /// The answer that an earlier launch gave to the consent dialog; with none, a fresh folder asks it.
    std::optional<bool> consent;
};

/// The real application with no window, played by touch. It is made with its first level on the screen.
class Playtest final : public Tracked {
public:
    explicit Playtest(PlaytestOptions options);
    explicit Playtest(MiniGameTypes game, int level = 0, std::uint64_t seed = 1)
        : Playtest({.game = game, .level = level, .seed = seed}) {}

    Player& GetPlayer() { return _player; }
    /// From now on this bot plays every attempt.
    void SetBot(Bot bot);

    void Step();
    /// Stops early when a level ends, and gives its outcome.
    Outcome RunFor(float seconds);
    /// Whether the condition came true in time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Runs until a game is on the screen and nothing interrupts it.
    bool RunToPlay(float seconds = 30);
    /// Plays a bot until the level ends.
    Outcome Play(Bot bot, float seconds = 240);
    /// Plays on as a person would who wants to get past this level, whatever state it is in. `Open` means stuck.
    Outcome GetPast();

    /// Runs a routine of the player's to its end.
    void Do(Routine routine);
    void Tap(std::string_view path) { Do(_player.Tap(_player.Find(path))); }
    void Tap(Vec2 point) { Do(_player.Tap(point)); }
    bool Shows(std::string_view path) const { return _player.See(path) != nullptr; }
    /// The first component of that type anywhere, for a test to read. Bots have `Player::Look`.
    template <class T>
    T& Get() const {
        return *Ref<T>{World::Current().Root().FindInChildren<T>(Search::All)};
    }

    /// Of every level that has ended, as the level sequence reported it.
    const std::vector<Outcome>& Outcomes() const { return _outcomes; }
    int Attempts() const { return _attempts; }
    /// Of the pose of every active object in this frame, on top of `hash`.
    static std::uint64_t HashPoses(std::uint64_t hash);

    /// Just before and just after the application's frame.
    Event<> FrameStarting;
    Event<> FrameEnded;

private:
    const Interruption* CurrentInterruption();
    void Attend();
    void StartBot();

    TempFolder _freshFolder;
    bool _attended;
    bool _closesAds;
    Application _application;
    Player _player;
    RoutineRunner _play;
    RoutineRunner _attention;
    Task _bot;
    Task _dealing;
    const Interruption* _interruption = nullptr;
    bool _botIsDue = false;
    std::chrono::steady_clock::time_point _pacedDue;  ///< When the next frame is due, while start-up waits on the web.
    int _attempts = 0;
    std::vector<Outcome> _outcomes;
};

/// A file of the project's `config` folder.
std::filesystem::path ExampleConfig(std::string_view name);

/// A level order as a remote configuration writes it, naming each level of every game in the catalogue once.
std::string EveryLevelOrder();

/// A screen for `playtest screens` to take a picture of, and how to get there by touch.
struct ScreenShot {
    std::string name;
    std::function<PlaytestOptions()> options;
    std::function<void(Playtest&)> reach;
};
