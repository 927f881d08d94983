// A game made of levels, on the common pieces: the level for the index, one outcome an attempt, and the touch relay
// with its hint.

#include <gtest/gtest.h>

#include "minigames/common/LevelGame.h"
#include "minigames/common/Stage.h"
#include "minigames/common/Touch.h"
#include "playtest/Fixture.h"

namespace {

struct CountingSetup {
    Ref<Touch> _touch;
    int _pressesToWin = 2;
};

/// Wins on the level's count of presses, loses on a long hold.
class Counting final : public ComponentWith<CountingSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    int Presses() const { return _presses; }

private:
    void Begin() override {
        _touch->Pressed.Add(this, [this](const PointerEvent&) {
            // The test is for equality, so presses beyond the count don't call Won again.
            if (++_presses == _pressesToWin) Won(0.2f);
        });
    }

    int _presses = 0;
};

// One entry a level, in order. The level count given in CountingPrefab has to match the number of
// entries here.
constexpr int PressesOfLevel[] = {2, 4};

// Builds the whole game under the parent it is given: camera, canvas, hint and touch surface once,
// then a level from the entry that LevelsFor passes to the lambda.
MiniGamePrefab CountingPrefab() {
    const auto build = [](SceneObject& parent) -> MiniGameManager& {
        SceneObject& root = parent.AddChild("Counting");
        Camera& camera = AddGameCamera(root, {0, 3, -8}, {0, 1, 0});
        Canvas& canvas = AddGameCanvas(root);
        SceneObject& hint = AddHint(canvas, "Tap");
        Touch& touch = AddTouchSurface(canvas).Add<Touch>({._hint = hint});
        // The capture refers to the Touch component itself, not to a local of the builder, so it
        // holds after the builder returns for as long as that component lives.
        const auto level = [&touch](SceneObject& levelParent, const int& presses) -> Counting& {
            return levelParent.AddChild("Level").Add<Counting>({._touch = touch, ._pressesToWin = presses});
        };
        return root.Add<LevelGame>({._levels = LevelsFor(PressesOfLevel, level)}, {.camera = camera, .canvas = canvas});
    };
    return {Fixture::Type, 2, build};
}

PlaytestOptions WithCounting(int level) {
    PlaytestOptions options{.game = Fixture::Type, .level = level, .attended = false, .consent = true};
    // Replaces the games to launch with this one alone, under the fixture's type.
    options.launch.games = {{CountingPrefab()}};
    return options;
}

TEST(LevelGame, PlaysTheLevelOfTheIndexAndStartsOverPastTheEnd) {
    // Index 2 is past the two levels, so it plays the first again and asks for two presses, not
    // four.
    for (const auto& [level, presses] : {std::pair{0, 2}, {1, 4}, {2, 2}}) {
        SCOPED_TRACE(level);
        Playtest game{WithCounting(level)};
        // Stops one press short, to show that the attempt is still open before the press that
        // decides it.
        for (int i = 1; i < presses; ++i) game.Tap(Vec2{540, 900});
        EXPECT_EQ(game.RunFor(1), Outcome::Open);
        game.Tap(Vec2{540, 900});
        EXPECT_EQ(game.RunFor(2), Outcome::Won);
    }
}

TEST(LevelGame, TheFirstOutcomeOfAnAttemptStands) {
    Playtest game{WithCounting(0)};
    auto& rules = game.Get<Counting>();
    rules.Won(0.5f);
    // The loss has no delay and would end the attempt before the win's half second is up, if it
    // weren't dropped.
    rules.Lost(0);
    EXPECT_TRUE(rules.HasOutcome());
    EXPECT_EQ(game.RunFor(3), Outcome::Won);
    EXPECT_FALSE(game.Shows("SecondChanceRetryPopup"));
}

/// An ending that says how far it has come.
Routine Ending(int& stage) {
    stage = 1;
    co_await Seconds(1);
    stage = 2;
}

TEST(LevelGame, AnOutcomeStandsAtOnceAndTheAttemptEndsWhenItsEndingIsOver) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won);
        // The level with four presses is used so that the single tap below couldn't win by itself.
        Playtest game{WithCounting(1)};
        auto& rules = game.Get<Counting>();
        int stage = 0, decided = 0;
        rules.Decided.Add(&game, [&](bool) { ++decided; });
        won ? rules.Won(Ending(stage)) : rules.Lost(Ending(stage));
        EXPECT_TRUE(rules.HasOutcome());
        // The event comes with the call that decides, before the ending has run its second, and
        // must not come again when the ending is over or when a late outcome is refused.
        EXPECT_EQ(decided, 1);
        game.Tap(Vec2{540, 900});  // The touches are off while the ending plays.
        EXPECT_EQ(rules.Presses(), 0);
        // Only 0.8 of the ending's one second has passed, so the attempt must still be open and
        // the ending at its first stage.
        EXPECT_EQ(game.RunFor(0.8f), Outcome::Open);
        EXPECT_EQ(stage, 1);
        EXPECT_FALSE(game.Shows("SecondChanceRetryPopup"));
        rules.Won(0);  // Too late: the first outcome stands.
        const Outcome outcome = game.RunFor(1);
        EXPECT_EQ(stage, 2);
        EXPECT_EQ(decided, 1);
        if (won) {
            EXPECT_EQ(outcome, Outcome::Won);
        } else {
            // A loss doesn't close the attempt here: once the ending is over the second chance is
            // offered, and the outcome stays open while it shows.
            EXPECT_EQ(outcome, Outcome::Open);
            EXPECT_TRUE(game.Shows("SecondChanceRetryPopup"));
        }
    }
}

TEST(LevelGame, AnOutcomeGivesNoSuccessOrFailureBuzzOfItsOwn) {
    Playtest game{WithCounting(0)};
    auto& rules = game.Get<Counting>();
    int pulses = 0;
    Haptics::Pulsed.Add(&game, [&](const HapticPulse& pulse) {
        // Adds one for a success or failure pulse and nothing for any other preset, so buzzes from
        // elsewhere don't disturb the count.
        pulses += pulse.preset == HapticTypes::Success || pulse.preset == HapticTypes::Failure;
    });
    rules.Won(0.5f);
    EXPECT_EQ(game.RunFor(1), Outcome::Won);
    EXPECT_EQ(pulses, 0) << "The coins that a win pays may buzz, but not the outcome";
}

TEST(Touch, TheFirstPressHidesTheHintAndComesOnceBeforeItsPress) {
    // Two taps are sent and this level needs four, so no outcome turns the touches off partway.
    Playtest game{WithCounting(1)};
    auto& touch = game.Get<Touch>();
    std::vector<std::string> heard;
    touch.FirstPress.Add(&game, [&](const PointerEvent&) { heard.emplace_back("first"); });
    touch.Pressed.Add(&game, [&](const PointerEvent&) { heard.emplace_back("press"); });
    touch.Released.Add(&game, [&](const PointerEvent&) { heard.emplace_back("release"); });
    EXPECT_TRUE(game.Shows("Hint"));
    game.Tap(Vec2{540, 900});
    game.Tap(Vec2{540, 900});
    EXPECT_FALSE(game.Shows("Hint"));
    // The first tap raises both events, with the first-press event ahead of the ordinary one. The
    // second raises only the press and its release.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "press", "release", "press", "release"}));
}

// A newline at the end closes the last row and adds no empty one, but an empty row in the middle
// is kept, since dropping it would shift the rows below. Empty text has no rows at all.
TEST(LinesOf, ABoardDrawnInRowsGivesEachRowOnceWithOrWithoutALastNewline) {
    EXPECT_EQ(LinesOf("ab.\n.cd\n"), (std::vector<std::string_view>{"ab.", ".cd"}));
    EXPECT_EQ(LinesOf("ab.\n.cd"), (std::vector<std::string_view>{"ab.", ".cd"}));
    EXPECT_EQ(LinesOf("ab.\n\n.cd\n"), (std::vector<std::string_view>{"ab.", "", ".cd"}));
    EXPECT_TRUE(LinesOf("").empty());
}

}  // namespace
