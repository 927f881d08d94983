#include <gtest/gtest.h>

#include "minigames/common/Callout.h"
#include "minigames/set2/odd_or_even/Rules.h"
#include "minigames/set2/odd_or_even/Tuning.h"
#include "playtest/Playtest.h"

namespace OddOrEven {
namespace {

constexpr auto Game = MiniGameTypes::OddOrEven;
constexpr std::string_view Add = "HandPanel/AddButton/Face";
constexpr std::string_view Accept = "HandPanel/AcceptButton/Face";
constexpr std::string_view Even = "GuessPanel/EvenButton/Face";
constexpr std::string_view Odd = "GuessPanel/OddButton/Face";
/// A click that comes sooner after an add is not taken: a player learns to wait for it.
constexpr float Patience = Tuning::ClickCoolDownSeconds + 0.1f;

int Count(const Player& player, std::string_view side) {
    const SceneObject* count = player.See("ScoreBoard/" + std::string(side) + "/Count");
    return count ? std::atoi(count->Get<Label>().text.c_str()) : 0;
}

/// Sets a hand of as many marbles as `toHide` says, then guesses: `odd` or else even.
Routine Play(Player& player, int (*toHide)(const Player&), bool odd) {
    int hidden = 0;
    while (player.Playing()) {
        if (const SceneObject* guess = player.See(odd ? Odd : Even)) {
            co_await player.React();
            co_await player.Tap(*guess);
            co_await Until([&] { return !player.Playing() || !player.See(odd ? Odd : Even); });
        } else if (const SceneObject* add = player.See(Add); add && hidden < toHide(player)) {
            co_await player.React();
            co_await player.Tap(*add);
            ++hidden;
            co_await Seconds(Patience);
        } else if (const SceneObject* accept = player.See(Accept)) {
            co_await player.React();
            co_await player.Tap(*accept);
            hidden = 0;
            co_await Until([&] { return !player.Playing() || !player.See(Accept); });
        } else {
            if (!player.See(Add)) hidden = 0;
            co_await NextFrame();
        }
    }
}

/// One marble each turn, and a guess of even. The buddy guesses even a little more often than odd, so one marble wins
/// the first turn more often than not, and a turn won is a game won, since one marble is all that the second can cost.
/// A turn lost costs one marble, which a right guess wins back for a tie; and the buddy, which draws up to four from
/// its sack, holds four most of the time.
int OneMarble(const Player&) { return 1; }
Routine Win(Player& player) { return Play(player, OneMarble, false); }

/// Two marbles, an even hand, for the buddy's first guess; after that as many as can be lost when ahead, and one
/// when behind, so that a right guess can't make up the loss; and the guess of odd, the less likely.
int BadHand(const Player& player) {
    const int mine = Count(player, "Player"), theirs = Count(player, "Buddy");
    if (mine == theirs) return 2;
    return mine > theirs ? 99 : 1;
}
Routine Lose(Player& player) { return Play(player, BadHand, true); }

const Listed<Bots> bots{{Game, Win, Lose, true}};

std::string InHand(const Player& player) { return player.Find("HandPanel/InHand/Text").Get<Label>().text; }
std::string Reckoned(const Player& player) { return player.Find("Reckoning").Get<Callout>().Said(); }

void OpenHandPanel(Playtest& game) {
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows(Add); }, 5));
}

/// Puts one marble in the hand and hides it.
void HideOne(Playtest& game) {
    OpenHandPanel(game);
    game.Tap(Add);
    game.RunFor(Patience);
    game.Tap(Accept);
}

TEST(OddOrEven, TheBuddysGuessIsShownAtFullSizeAndAClosedBalloonIsGone) {
    Playtest game{Game};
    HideOne(game);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Balloon/Bubble/Speech"); }, 3));
    game.RunFor(0.4f);
    const SceneObject& bubble = game.GetPlayer().Find("Balloon/Bubble");
    EXPECT_NEAR(bubble.WorldScale().x, game.GetPlayer().Find("ScoreBoard").WorldScale().x, 1e-4f);
    const std::string said = game.GetPlayer().Find("Balloon/Bubble/Speech/Text").Get<Label>().text;
    EXPECT_TRUE(said == "ODD" || said == "EVEN") << said;

    // The next turn's panel closes it.
    OpenHandPanel(game);
    game.RunFor(0.3f);
    EXPECT_NEAR(game.GetPlayer().Find("Balloon").LocalScale().x, 0, 1e-6f);
}

TEST(OddOrEven, TheSmallerHandGoesToTheRightGuessOnceHoweverManyShowsEnd) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Playtest game{Game, 0, seed};
        auto& rules = game.Get<OddOrEven_Gameplay>();
        const int first = Count(game.GetPlayer(), "Player");
        HideOne(game);
        ASSERT_TRUE(game.RunUntil([&] { return rules.Player().Hoard().inHand.empty(); }, 5));
        // Both hands open at once, and each raises the end of the show; one more comes late.
        rules.Player().ShowCompleted();
        const bool buddyRight = rules.CurrentGuess() == Guess::Odd;  // The player held one: odd.
        const int player = rules.PlayerMarble_Sack(), buddy = rules.EnemyMarble_Sack();
        EXPECT_EQ(player + buddy, 2 * first) << "seed " << seed;
        EXPECT_EQ(player, first + (buddyRight ? -1 : 1)) << "seed " << seed;
        game.RunFor(0.6f);
        EXPECT_EQ(Count(game.GetPlayer(), "Player"), player);
        EXPECT_EQ(Count(game.GetPlayer(), "Buddy"), buddy);

        // One next turn follows, in which the buddy draws one hand from what it has.
        OpenHandPanel(game);
        EXPECT_EQ(rules.EnemyMarble_Sack() + rules.EnemyMarble_Hand(), buddy) << "seed " << seed;
        EXPECT_EQ(int(rules.Enemy().Hoard().inHand.size()), rules.EnemyMarble_Hand());
    }
}

TEST(OddOrEven, EachTurnSaysWhatTheGuessedHandHeldAndWhetherTheGuessWasRight) {
    Playtest game{Game};
    auto& rules = game.Get<OddOrEven_Gameplay>();
    HideOne(game);
    ASSERT_TRUE(game.RunUntil([&] { return !Reckoned(game.GetPlayer()).empty(); }, 5));
    const bool buddyRight = rules.CurrentGuess() == Guess::Odd;
    EXPECT_EQ(Reckoned(game.GetPlayer()),
              fmt::format("You hid 1, odd: buddy guessed {}", buddyRight ? "right" : "wrong"));
}

TEST(OddOrEven, TheAcceptButtonTakesNoPressWhileTheHandIsEmpty) {
    Playtest game{Game};
    OpenHandPanel(game);
    game.RunFor(Patience);
    EXPECT_FALSE(game.Shows(Accept));
    game.Tap(game.GetPlayer().ScreenOf(game.GetPlayer().Find("HandPanel/AcceptButton")));
    game.Get<UIBehaviour>().Player_Accept();
    game.RunFor(2);
    EXPECT_TRUE(game.Shows(Add));
    EXPECT_FALSE(game.Shows("Balloon/Bubble/Speech"));
    EXPECT_TRUE(game.Get<UIBehaviour>().ClickEnabled());

    // With a marble in it, the button shows and the hand is hidden.
    game.Tap(Add);
    game.RunFor(Patience);
    ASSERT_TRUE(game.Shows(Accept));
    game.Tap(Accept);
    EXPECT_TRUE(game.RunUntil([&] { return game.Shows("Balloon/Bubble/Speech"); }, 3));
}

TEST(OddOrEven, AddsComeNoFasterThanTheCoolDownWhichTheButtonsShowAndTheHandSaysWhatItHolds) {
    Playtest game{Game};
    auto& rules = game.Get<OddOrEven_Gameplay>();
    OpenHandPanel(game);
    const SceneObject& add = game.GetPlayer().Find("HandPanel/AddButton");
    EXPECT_EQ(InHand(game.GetPlayer()), "In your hand: 0");
    game.Tap(Add);
    EXPECT_EQ(InHand(game.GetPlayer()), "In your hand: 1") << "at once, before the marble is carried over";
    game.RunFor(0.3f);
    EXPECT_LT(add.WorldOpacity(), 1) << "the buttons rest";
    game.Tap(Add);
    EXPECT_TRUE(Tween::AnyOn(add)) << "the press that came too soon is shaken off";
    game.RunFor(Patience);
    EXPECT_EQ(rules.PlayerMarble_Hand(), 1);
    EXPECT_EQ(add.WorldOpacity(), 1) << "rested, they take presses again";

    while (game.Shows(Add)) {
        game.Tap(Add);
        game.RunFor(Patience);
    }
    const int held = int(rules.Player().Hoard().inHand.size());
    EXPECT_GT(held, 1);
    EXPECT_EQ(InHand(game.GetPlayer()), fmt::format("In your hand: {}", held)) << "as many as lie in the glove";
    for (int i = 0; i < held + 1; ++i) {
        if (game.Shows("HandPanel/RemoveButton/Face")) game.Tap("HandPanel/RemoveButton/Face");
        game.RunFor(Patience);
    }
    EXPECT_EQ(InHand(game.GetPlayer()), "In your hand: 0");
    EXPECT_EQ(int(rules.Player().Hoard().inSack.size()), Count(game.GetPlayer(), "Player")) << "all back in the sack";
    EXPECT_FALSE(game.Shows(Accept));
}

TEST(OddOrEven, TheGameGoesToWhoeverEndsWithMoreMarblesATieIsThePlayersWinAndTheEndSaysSo) {
    int ties = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        for (const Bot bot : {Bot::win, Bot::lose}) {
            Playtest game{Game, 0, seed};
            auto& rules = game.Get<OddOrEven_Gameplay>();
            const int each = Count(game.GetPlayer(), "Player");
            bool decided = false;
            rules.Decided.Add(&game, [&](bool won) {
                decided = true;
                const int player = rules.PlayerMarble_Sack(), buddy = rules.EnemyMarble_Sack();
                EXPECT_EQ(player + buddy, 2 * each);
                EXPECT_EQ(won, player >= buddy) << "seed " << seed << ": " << player << " to " << buddy;
                const std::string said = Reckoned(game.GetPlayer());
                const std::string end = player > buddy    ? "you win!"
                                        : player == buddy ? "a tie is yours!"
                                                          : "buddy wins";
                EXPECT_TRUE(said.ends_with(fmt::format("You {}, buddy {}: {}", player, buddy, end))) << said;
                EXPECT_TRUE(said.starts_with("Buddy hid ")) << "and how the last turn went: " << said;
                ties += player == buddy;
            });
            game.Play(bot);
            EXPECT_TRUE(decided) << "seed " << seed;
        }
    }
    EXPECT_GT(ties, 0);
}

}  // namespace
}  // namespace OddOrEven
