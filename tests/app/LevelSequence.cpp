// The level sequence as a player meets it: levels follow one another, progress survives a relaunch, the second
// chance does what its buttons say, and no touch pays twice.

#include <gtest/gtest.h>

#include "framework/GameConfig.h"
#include "framework/GameData.h"
#include "framework/managers/LevelManager.h"
#include "playtest/Playtest.h"
#include "ui/panels/GamePanelUI.h"

namespace {

// Plays whole launches of the game through Playtest, then compares what the player saw with the
// static Store and the LevelManager session. Remote switches and starting saves go in through
// `prepare`, so they are in place before the first level is played. Tests about a relaunch keep
// one TempFolder across two launches and close the first in an inner block, so that the second one
// opens a finished save. The saved values are read while a launch is alive.
constexpr auto Race = MiniGameTypes::RedLightGreenLight;

// The fallback of -1 keeps a missing key apart from a saved 0, which is a real level index and a
// real sum.
int SavedLevel() { return Store::GetInt(GameDataBase::LEVELKEY, -1); }
int SavedMoney() { return Store::GetInt(GameDataBase::SCOREKEY, -1); }

/// As fast as a hand can, with one finger and then another.
Routine TapThrice(Player* player, Vec2 point) {
    // Each tap is awaited before the next begins, so finger 0 taps twice with a tap of finger 1 in
    // between.
    co_await player->Tap(point, 0);
    co_await player->Tap(point, 1);
    co_await player->Tap(point, 0);
}

/// Loses the race and waits for the second chance to be offered.
void LoseUntilOffered(Playtest& game) {
    game.SetBot(Bot::lose);
    // A failed ASSERT leaves this helper alone, and the calling test goes on after it.
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Variant/NoThanks"); }, 60));
    // The bot stops before the popup takes touches, so the caller's tap or the countdown decides,
    // not the bot.
    game.SetBot(Bot::none);
    game.RunFor(1.2f);  // The popup takes touches once it has opened.
}

TEST(LevelSequence, WinsAndLossesAdvanceAndARelaunchGoesOnWithTheSavedLevelAndMoney) {
    const TempFolder data;
    int level = 0;
    int money = 0;
    {
        Playtest game{{.seed = 3, .dataFolder = data.Path()}};
        EXPECT_EQ(game.Play(Bot::win), Outcome::Won);
        EXPECT_EQ(game.Play(Bot::lose), Outcome::Lost);
        EXPECT_EQ(game.Play(Bot::win), Outcome::Won);
        level = SavedLevel();
        money = SavedMoney();
        // Three ended levels from index 0 give 3, so the loss in the middle advanced the sequence
        // as well.
        EXPECT_EQ(level, 3);
        EXPECT_GT(money, 0);
    }
    Playtest again{{.seed = 4, .dataFolder = data.Path()}};
    EXPECT_EQ(SavedLevel(), level);
    EXPECT_EQ(SavedMoney(), money);
    // The store holding the index is not enough: the session must also have started from it.
    EXPECT_EQ(Managers::LevelManager::Session().CurrentLevelIndex, level);
    EXPECT_EQ(again.Play(Bot::win), Outcome::Won);
    EXPECT_GT(SavedMoney(), money);
}

TEST(LevelSequence, TheSecondChanceReplaysOrSkipsAsItsModeSays) {
    struct Case {
        bool skipMode;
        const char* button;
        Outcome outcome;  ///< Open: the level is played again.
    };
    // The buttons trade meanings between the modes. In retry mode Watch replays the level and
    // NoThanks accepts the loss; in skip mode Watch counts as a win and NoThanks replays.
    for (const Case& test :
         {Case{false, "Variant/Watch", Outcome::Open}, Case{false, "Variant/NoThanks", Outcome::Lost},
          Case{true, "Variant/Watch", Outcome::Won}, Case{true, "Variant/NoThanks", Outcome::Open}}) {
        SCOPED_TRACE(std::string{test.skipMode ? "skip mode, " : "retry mode, "} + test.button);
        Playtest game{{.game = Race, .prepare = [&] { GameConfig::SetUseSkipFailScreen(test.skipMode); }}};
        LoseUntilOffered(game);
        const int attempts = game.Attempts();
        game.Tap(test.button);
        const Outcome outcome = game.RunFor(15);
        EXPECT_EQ(outcome, test.outcome);
        // Open is also what a popup that ignored the tap would give, so a replay is proved by the
        // count of attempts going up.
        if (test.outcome == Outcome::Open) {
            EXPECT_TRUE(game.RunToPlay());
            EXPECT_GT(game.Attempts(), attempts) << "The level starts again";
        }
    }
}

TEST(LevelSequence, TheSecondChanceLeftAloneDeclinesItselfWhenItsCountdownRunsOut) {
    for (const bool skipMode : {false, true}) {
        SCOPED_TRACE(skipMode ? "skip mode" : "retry mode");
        Playtest game{{.game = Race, .prepare = [&] { GameConfig::SetUseSkipFailScreen(skipMode); }}};
        LoseUntilOffered(game);
        const int attempts = game.Attempts();
        // Counted from the popup's first showing, the offer still stands at 5.2 (1.2 in the helper
        // plus 4) and has been declined by 11.2. A changed countdown must stay between these two
        // or the waits here must change with it.
        EXPECT_EQ(game.RunFor(4), Outcome::Open) << "The countdown is still running";
        EXPECT_TRUE(game.Shows("Variant/NoThanks"));
        // Declined as by its button: a lost level in retry mode, the level again in skip mode.
        if (skipMode) {
            EXPECT_EQ(game.RunFor(6), Outcome::Open);
            EXPECT_FALSE(game.Shows("Variant/NoThanks"));
            EXPECT_TRUE(game.RunToPlay());
            EXPECT_GT(game.Attempts(), attempts);
        } else {
            EXPECT_EQ(game.RunFor(6), Outcome::Lost);
        }
    }
}

TEST(LevelSequence, TheCaptionsCountChallengesFromOneAtTheSavedLevel) {
    constexpr std::string_view Caption = "UIManager/Panels/GamePanel/Hideable/Caption";
    // Looks the label up anew on each call, so it gives the text of that moment.
    const auto caption = [] { return World::Current().Root().GetChild(Caption).Get<Label>().text; };
    Playtest game{{.game = Race, .prepare = [] { Store::SetInt(GameDataBase::LEVELKEY, 4); }}};
    // The caption is the saved index plus one: 4 reads as 5, and after one win 5 reads as 6.
    EXPECT_EQ(caption(), "Challenge 5");
    game.SetBot(Bot::win);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Variant/Card/Title/Band/Text"); }, 120));
    EXPECT_EQ(game.GetPlayer().Find("Variant/Card/Title/Band/Text").Get<Label>().text, "Challenge 5")
        << "The level just played";
    // Without this the bot would play on into the next level, and the single outcome expected
    // below might not hold.
    game.SetBot(Bot::none);
    ASSERT_TRUE(game.RunToPlay());
    ASSERT_EQ(game.Outcomes(), std::vector{Outcome::Won});
    EXPECT_EQ(caption(), "Challenge 6");
}

TEST(LevelSequence, AGameCountsAsPlayedOnceOneOfItsLevelsHasEnded) {
    const std::string key = "MiniGamePlayed_" + GameCodeOf(Race);
    const TempFolder data;
    {
        Playtest game{{.game = Race, .dataFolder = data.Path()}};
        EXPECT_FALSE(Managers::LevelManager::Session().HasPlayedThisMiniGameBefore);
        UI::Panels::GamePanelUI::RestartLevelClicked();
        ASSERT_TRUE(game.RunToPlay());
        EXPECT_FALSE(Store::Has(key)) << "A restart is no end";
        EXPECT_EQ(game.Play(Bot::lose), Outcome::Lost);
        EXPECT_EQ(Store::GetInt(key), 1) << "A lost level counts";
        // The session's flag is read again once the next level is in play; up to then the stored
        // key is what shows the change.
        ASSERT_TRUE(game.RunToPlay());
        EXPECT_TRUE(Managers::LevelManager::Session().HasPlayedThisMiniGameBefore);
    }
    Playtest again{{.game = Race, .dataFolder = data.Path()}};
    EXPECT_TRUE(Managers::LevelManager::Session().HasPlayedThisMiniGameBefore) << "and stays so after a relaunch";
}

TEST(LevelSequence, ADoubleTapOnAPopupButtonOrASecondFingerNeverPaysTwice) {
    // In skip mode Watch ends the level as won, so a tap counted twice would show as a second
    // outcome or a saved level of 2.
    Playtest game{{.game = Race, .prepare = [] { GameConfig::SetUseSkipFailScreen(true); }}};
    LoseUntilOffered(game);
    Player& player = game.GetPlayer();
    // The point is fixed before the first tap, so the later taps land there even if the button has
    // gone by then.
    const Vec2 watch = player.ScreenOf(player.Find("Variant/Watch"));
    game.Do(TapThrice(&player, watch));
    EXPECT_EQ(game.RunFor(15), Outcome::Won);
    // Gives a late second payment time to show before the outcomes are counted.
    game.RunFor(3);
    EXPECT_EQ(game.Outcomes().size(), 1u);
    EXPECT_EQ(SavedLevel(), 1);
}

TEST(LevelSequence, BadSavedValuesReadAsTheirDefaultsAndMoneyDoesNotOverflow) {
    const TempFolder data;
    {
        Application application{{.dataFolder = data.Path()}};
        Store::SetString(GameDataBase::LEVELKEY, "seven");
        // Leaves room for 10 more. The win below must end at exactly the largest int, which shows
        // the sum held at the limit instead of wrapping round to a negative one.
        Store::SetInt(GameDataBase::SCOREKEY, std::numeric_limits<int>::max() - 10);
        application.RunFrame();
    }
    Playtest game{{.dataFolder = data.Path()}};
    EXPECT_EQ(Managers::LevelManager::Session().CurrentLevelIndex, 0);
    EXPECT_EQ(game.Play(Bot::win), Outcome::Won);
    EXPECT_EQ(SavedMoney(), std::numeric_limits<int>::max());
    EXPECT_EQ(SavedLevel(), 1);
}

TEST(LevelSequence, AnOrderOfLevelsThisBuildLacksGivesWayToTheBuiltInOrder) {
    // The second entry carries micro-game numbers, 2 in front and 1 behind, so the checks for -1
    // below can tell whether they were dropped along with the order.
    PlaytestOptions options{.prepare = [] { GameConfig::LevelOrderParser(R"("Aa","2Ab1")"); }};
    std::erase_if(options.launch.games.MiniGamePrefabs, [](const MiniGamePrefab& game) {
        return game.GameType != Race;  // A build with one game, and a remote order of another's levels.
    });
    Playtest game{options};
    ASSERT_TRUE(game.RunToPlay());
    EXPECT_EQ(Managers::LevelManager::Session().CurrentLevelID, *ParseLevelId("Ba"));
    EXPECT_EQ(Managers::LevelManager::Session().FrontMicroGameNumber(), -1)
        << "The remote order's numbers went with it";
    EXPECT_EQ(Managers::LevelManager::Session().EndMicroGameNumber(), -1);
    // Winning is not the point here: a loss passes too, as long as the level ends.
    EXPECT_NE(game.Play(Bot::win), Outcome::Open);
}

}  // namespace

namespace {

TEST(LevelSequence, OneGameOnItsOwnEndsAsItDoesInTheSequenceAndThenComesBack) {
    constexpr auto Cans = MiniGameTypes::CanKnockdown;
    for (const Bot bot : {Bot::win, Bot::lose}) {
        SCOPED_TRACE(NameOf(bot));
        PlaytestOptions options{.seed = 4};
        options.launch.standAlone = LaunchOptions::StandAlone{Cans, 1};
        // Tied to the bot so that the two launches cover the frame texts both shown and hidden.
        options.launch.verbose = bot == Bot::win;
        Playtest game{options};
        ASSERT_TRUE(game.RunToPlay());
        EXPECT_EQ(Managers::LevelManager::Session().CurrentLevelID, LevelIdOf(Cans, 1));
        EXPECT_EQ(game.Shows("DebugCanvas/FrameTexts/Frame"), options.launch.verbose) << "The frame-time texts";
        if (bot == Bot::lose) {
            // Stops at the offer first, to show that a game on its own has the second chance too;
            // Play then carries the same level on to its loss.
            game.SetBot(Bot::lose);
            EXPECT_TRUE(game.RunUntil([&] { return game.Shows("Variant/NoThanks"); }, 60)) << "The second chance";
        }
        EXPECT_EQ(game.Play(bot), bot == Bot::win ? Outcome::Won : Outcome::Lost);
        ASSERT_TRUE(game.RunToPlay());
        EXPECT_EQ(Managers::LevelManager::Session().CurrentLevelID, LevelIdOf(Cans, 1)) << "The same level again";
    }
}

}  // namespace
