/*
 * Plays the memory game with two bots that learn the colours from the lights, then tests its
 * sequencer, countdown and buttons. Watch presses start and notes the lit buttons as indices into
 * Buttons; Win presses them back, stage after stage, and Lose presses a wrong one after the first
 * playback. PlayBack brings a test to the end of a playback, and the tests time the countdown from
 * there.
 */
#include <gtest/gtest.h>

#include "minigames/set3/simon_memory/Booth.h"
#include "minigames/set3/simon_memory/Rules.h"
#include "minigames/set3/simon_memory/Tuning.h"
#include "playtest/Playtest.h"

namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts {
namespace {

constexpr auto Game = MiniGameTypes::SimonMemory;
// The order fixes the indices that the bots remember, and the names must match the scene's
// objects, since they are used to find both the halo and the button to tap.
const std::array<std::string, 3> Buttons{"Blue", "Green", "Yellow"};

/// The button whose halo shows, or -1.
int LitButton(const Player& player) {
    for (std::size_t i = 0; i < Buttons.size(); ++i) {
        if (player.See(Buttons[i] + "/Glow")) return int(i);
    }
    return -1;
}

/// Presses start once its sign shows, and remembers the lights as they come, a reaction time late, until they have
/// stopped coming for longer than the gap between two.
Routine Watch(Player& player, std::vector<int>& seen) {
    seen.clear();
    while (player.Playing() && !player.See("Start/Cap/Sign")) co_await NextFrame();
    // Play can end during the wait. The list is empty then, so neither bot presses anything.
    if (!player.Playing()) co_return;
    co_await player.React();
    co_await player.Tap(player.Find("Start"));
    Delayed<int> eyes;
    int last = -1;
    float quiet = 0;
    while (player.Playing() && quiet < Tuning::LightGapSeconds + 0.4f) {
        const int lit = eyes(LitButton(player));
        // Only a change of light is noted, so a light that stays on for many frames counts once.
        // The dark gap sets last to -1, so Blue, dark, Blue gives 0, -1, 0 and is noted as two.
        if (lit >= 0 && lit != last) seen.push_back(lit);
        last = lit;
        // Quiet time counts only after a first light, so the pause between start and the playback
        // does not end the watch. Any light sets it back to 0.
        quiet = lit < 0 && !seen.empty() ? quiet + Time::Delta() : 0;
        co_await NextFrame();
    }
}

Routine Win(Player& player) {
    std::vector<int> seen;
    while (player.Playing()) {
        co_await Watch(player, seen);
        for (const int button : seen) {
            // Asked before each press, as the one before may have ended the game.
            if (player.Playing()) co_await player.Tap(player.Find(Buttons[std::size_t(button)]));
        }
    }
}

/// Watches the first stage, then presses a colour that is not its first.
Routine Lose(Player& player) {
    std::vector<int> seen;
    co_await Watch(player, seen);
    if (seen.empty()) co_return;
    // The next index, wrapped round: after 2 comes 0, which is in range and never the right one.
    co_await player.Tap(player.Find(Buttons[std::size_t(seen.front() + 1) % Buttons.size()]));
    while (player.Playing()) co_await NextFrame();
}

const Listed<Bots> bots{{Game, Win, Lose}};

/// Presses start and runs to the end of the playback.
ColorMemorySequencer& PlayBack(Playtest& game) {
    auto& sequencer = game.Get<ColorMemorySequencer>();
    bool ended = false;
    sequencer.OnSequenceEnd.Add(&sequencer.Object(), [&ended] { ended = true; });
    game.RunUntil([&] { return game.Shows("Start/Cap/Sign"); });
    game.Tap("Start");
    // The run stops as the playback ends, so callers measure the wait for the countdown from this
    // moment.
    EXPECT_TRUE(game.RunUntil([&] { return ended; }));
    return sequencer;
}

TEST(SimonMemory, EveryLevelLetterPlaysARecordOfItsOwn) {
    for (const int level : {2, LevelLetters - 1}) {
        Playtest game{Game, level};
        EXPECT_EQ(PlayBack(game).Colors(), ColorsOf(LevelData[std::size_t(level)].stage1)) << level;
    }
}

TEST(SimonMemory, TheCountdownRunsOnlyWhilePressesAreExpected) {
    {
        // The block ends this game before the second one is made.
        Playtest game{Game};
        auto& timer = game.Get<TimerBehaviour>();
        PlayBack(game);
        EXPECT_FALSE(timer.IsCounting());
        game.RunFor(Tuning::ReturnSeconds + 0.05f);
        EXPECT_TRUE(timer.IsCounting());
    }
    // A stage done before the camera's way back leaves the countdown paused through the wait for start.
    Playtest game{Game};
    auto& timer = game.Get<TimerBehaviour>();
    const ColorMemorySequencer& sequencer = PlayBack(game);
    // The loop walks a copy of the colours, because the last press finishes the stage and may
    // change the sequencer's own list. No time passes between the presses, so all come before
    // ReturnSeconds are over.
    for (const MemoryColor color : std::vector{sequencer.Colors()}) {
        sequencer.Buttons()[std::size_t(color)]->OnPressed(color);
    }
    game.RunFor(2);
    EXPECT_FALSE(timer.IsCounting());
    EXPECT_EQ(timer.SecondsLeft(), Tuning::CountdownSeconds);
    EXPECT_TRUE(game.Shows("Start/Cap/Sign"));
}

TEST(SimonMemory, AWrongPressShowsItsColourStopsTheCountdownAndLosesOnce) {
    Playtest game{Game};
    ColorMemorySequencer& sequencer = PlayBack(game);
    game.RunFor(Tuning::ReturnSeconds + 0.1f);
    // The colour after the right one, wrapped round the three: 0 gives 1, and 2 gives 0.
    const MemoryColor wrong = MemoryColor((int(sequencer.Colors().front()) + 1) % 3);
    game.Tap(NameOf(wrong));
    const auto& circles = sequencer.Progress().Live();
    // The first circle must carry the mark of the colour pressed, not of the one expected.
    EXPECT_EQ(circles.front()->picture, MarkOf(wrong));
    EXPECT_EQ(circles.front()->color, PaintOf(wrong));
    EXPECT_TRUE(game.Shows("Cross"));
    auto& timer = game.Get<TimerBehaviour>();
    EXPECT_FALSE(timer.IsCounting());
    EXPECT_TRUE(game.RunUntil([&] { return game.Shows("SecondChanceRetryPopup"); }, 3));
}

TEST(SimonMemory, AButtonHeldWhenTheTimeRunsOutPressesNothing) {
    Playtest game{Game};
    ColorMemorySequencer& sequencer = PlayBack(game);
    auto& timer = game.Get<TimerBehaviour>();
    game.RunUntil([&] { return timer.SecondsLeft() < 0.2f; });
    Player& player = game.GetPlayer();
    const MemoryColor first = sequencer.Colors().front();
    // This is the right colour, so a wrong choice cannot be what stops it. The finger goes down
    // with under 0.2 seconds left and stays for 0.5, past the end.
    game.Do(player.Press(player.ScreenOf(player.Find(NameOf(first)))));
    game.RunFor(0.5f);
    EXPECT_TRUE(game.Shows("TimeUp"));
    int pressed = 0;
    for (const auto& button : sequencer.Buttons())
        button->OnPressed.Add(&button->Object(), [&](MemoryColor) { ++pressed; });
    game.Do([](Player& hand) -> Routine { co_await hand.Release(); }(player));
    EXPECT_EQ(pressed, 0);
}

TEST(SimonMemory, TheEndCancelsOnlyTheGamesOwnTweens) {
    Playtest game{Game};
    // Hung on the world's root rather than on anything of the game's, so its tween must outlive
    // the win.
    SceneObject& outside = World::Current().Root().AddChild("Outside");
    const Tween tween = Tween::Value(outside, 0, 1, 1000);
    EXPECT_EQ(game.Play(Bot::win), Outcome::Won);
    EXPECT_TRUE(tween.IsActive());
}

}  // namespace
}  // namespace MiniGames::SimonMemory_Minigame::SimonMemoryScripts
