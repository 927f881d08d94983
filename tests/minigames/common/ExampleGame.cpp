// The worked example of docs/adding-a-game.md, as it is written there: a bell to ring three times before the time
// runs out. Each part below is one file of the game's folder; here it stands in for a game of the fixture's type.

#include <gtest/gtest.h>

#include "minigames/common/LevelGame.h"
#include "minigames/common/Stage.h"
#include "minigames/common/TimeLimit.h"
#include "minigames/common/Touch.h"
#include "playtest/Fixture.h"

// ---- Tuning.h
namespace Bell::Tuning {

inline constexpr float CheerSeconds = 1;  ///< From the last ring to the finish, while the bell cheers.
inline constexpr float LossSeconds = 1;   ///< From the time running out to the second chance.

}  // namespace Bell::Tuning

// ---- Levels.h
namespace Bell {

struct Round {
    int rings;
    float seconds;  ///< To ring them in.
};

inline constexpr Round Rounds[] = {
    {.rings = 3, .seconds = 10},
    {.rings = 5, .seconds = 8},
    {.rings = 8, .seconds = 8},
};

}  // namespace Bell

// ---- BellRules.h and BellRules.cpp
namespace Bell {

NAMED_ENUM(BellKey, Still, Ring, Cheer)

struct RulesSetup {
    Ref<Touch> _touch;
    Ref<TimeLimit> _timeLimit;
    Ref<Animator> _bell;
    Round _round;
};

/// Ring the bell as often as the round asks, before its time runs out.
class BellRules final : public ComponentWith<RulesSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

private:
    void Begin() override {
        _timeLimit->Run(_round.seconds);
        _touch->Pressed.Add(this, &BellRules::Ring);
        _timeLimit->RanOut.Add(this, [this] { Lost(Tuning::LossSeconds); });
    }

    void Ring() {
        _bell->SetTrigger(BellKey::Ring);
        if (++_rung < _round.rings) return;
        _timeLimit->Stop();
        Won(Cheer());
    }

    /// The level's last moment: the attempt finishes when it is over.
    Routine Cheer() {
        _bell->SetTrigger(BellKey::Cheer);
        co_await Seconds(Tuning::CheerSeconds);
    }

    int _rung = 0;
};

using BellMinigameManager = LevelGame;

}  // namespace Bell

// ---- Scene.cpp
namespace Bell {
namespace {

Animator& BuildBell(SceneObject& root) {
    SceneObject& bell = root.AddChild("Bell", {{0, 1.2f, 0}});
    Art::Add(bell, Art::Cone{1, 1.6f}, Palette::Brass);
    bell.Add<Collider>({.volume = Volume::Sphere(1.2f)});
    auto& animator = bell.Add<Animator>();
    animator.StartIn(BellKey::Still, {})
        .OnTrigger(BellKey::Ring, Clip{}.Roll({{0, 0}, {0.1f, 18}, {0.4f, 0}}))
        .OnTrigger(BellKey::Cheer, Clip{}.Scale({{0, 1}, {0.2f, 1.3f}, {0.5f, 1}}));
    return animator;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("Bell");
    Camera& camera = AddGameCamera(root, {0, 3, -8}, {0, 1, 0});
    Canvas& canvas = AddGameCanvas(root);
    Animator& bell = BuildBell(root);
    SceneObject& hint = AddHint(canvas, "Ring the bell three times");
    const RulesSetup scene{._touch = bell.Object().Add<Touch>({._hint = hint}),
                           ._timeLimit = AddDialTimeLimit(canvas, {Anchor::Top, {0, -Art::HudHeight - 50}, {300, 110}}),
                           ._bell = bell};
    const auto buildLevel = [scene](SceneObject & game, const Round& round) -> auto& {
        RulesSetup setup = scene;
        setup._round = round;
        return game.AddChild("Round").Add<BellRules>(std::move(setup));
    };
    return root.Add<BellMinigameManager>({._levels = LevelsFor(Rounds, buildLevel)},
                                         {.camera = camera, .canvas = canvas, .render = OpenAirLight(root, {})});
}

}  // namespace

// In the game's own Scene.cpp this is `template <> MiniGamePrefab PrefabOf<MiniGameTypes::Bell>()`.
MiniGamePrefab Prefab() { return {.LevelCount = std::size(Rounds), .Build = BuildGame}; }

}  // namespace Bell

// ---- the bots, in tests/minigames/<set>/Bell.cpp
namespace {

Routine Win(Player& player) {
    while (player.Playing()) {
        const SceneObject* bell = player.See("Bell");
        if (!bell)
            co_await NextFrame();  // Gone with the game: see again next frame.
        else
            co_await player.Tap(*bell);
    }
}

Routine Lose(Player& player) {
    while (player.Playing()) co_await NextFrame();
}

Playtest WithBell(int level = 0) {
    PlaytestOptions options{.game = Fixture::Type, .level = level, .attended = false, .consent = true};
    MiniGamePrefab prefab = Bell::Prefab();
    prefab.GameType = Fixture::Type;  // As the catalogue's entry stamps it.
    options.launch.games = {{prefab}};
    return Playtest{options};
}

TEST(ExampleGame, IsWonByRingingTheBellThreeTimes) {
    Playtest game = WithBell();
    EXPECT_TRUE(game.Shows("Hint"));
    game.Tap("Bell");
    game.Tap("Bell");
    EXPECT_FALSE(game.Shows("Hint"));
    EXPECT_EQ(game.RunFor(2), Outcome::Open);
    game.Tap("Bell");
    EXPECT_EQ(game.RunFor(2), Outcome::Won);
}

TEST(ExampleGame, IsLostWhenTheTimeRunsOut) {
    Playtest game = WithBell();
    game.Tap("Bell");
    game.Tap("Bell");
    EXPECT_EQ(game.RunFor(8), Outcome::Open);
    EXPECT_FALSE(game.Shows("SecondChanceRetryPopup"));
    game.RunFor(3.5f);  // The ten seconds, and the second of the loss.
    EXPECT_TRUE(game.Shows("SecondChanceRetryPopup"));
    game.Tap("Bell");
    EXPECT_EQ(game.RunFor(2), Outcome::Open);
}

/// Plays a bot as the shared suite does, for `seconds`.
Outcome PlayFor(Playtest& game, const Script& bot, float seconds) {
    Task playing = Routines().Start(game.GetPlayer(), bot(game.GetPlayer()));
    const Outcome outcome = game.RunFor(seconds);
    playing.Stop();
    return outcome;
}

TEST(ExampleGame, ItsBotsWinAndLoseEveryLevel) {
    const Bots bots{Fixture::Type, Win, Lose};
    for (int level = 0; level < int(std::size(Bell::Rounds)); ++level) {
        SCOPED_TRACE(level);
        {
            Playtest game = WithBell(level);
            EXPECT_EQ(PlayFor(game, bots.win, 8), Outcome::Won);
        }
        Playtest game = WithBell(level);
        PlayFor(game, bots.lose, 15);
        EXPECT_TRUE(game.Shows("SecondChanceRetryPopup"));
    }
}

}  // namespace
