/*
 * Loses a level until the second-chance popup shows, then checks what the player gets for each way
 * a rewarded video can end. The popup comes in a skip and a retry form, and PopupPath picks the
 * node names for the one in use. The tests steer the local ad network through the options given to
 * the Playtest and act by taps. A final test plays several levels in a row on an unreliable
 * network to see that each one still ends.
 */
#include "ads/AdsTest.h"
#include "ads/QK_AdUtility.h"
#include "framework/managers/MiniGameSystemManager.h"

namespace {

enum class Ending { WatchedToTheEnd, ClosedEarly, FailedToPlay };

/// Watches the video that is showing as far as the ending says, by touch.
void EndVideo(Playtest& game, Ending ending) {
    // A video that fails to play shows no close button to wait for, so only a moment passes. The
    // comma with void() drops the result of RunFor, which a void function couldn't return.
    if (ending == Ending::FailedToPlay) return game.RunFor(0.5f), void();
    // A failed ASSERT leaves only this helper, which must return void for it; the calling test
    // carries on.
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("LocalAds/Rewarded/Close"); }, 2));
    // The time counts from when the close button shows: 3.3 s has to outlast the video, and 1 s
    // has to fall short of it.
    game.RunFor(ending == Ending::WatchedToTheEnd ? 3.3f : 1.0f);
    game.Tap("LocalAds/Rewarded/Close");
}

// Both conditions have to hold in the same check within 3 s, so a level that runs behind a popup
// still on the screen doesn't count.
bool IsPlayingAgain(Playtest& game, bool skipMode) {
    return game.RunUntil([&] { return game.GetPlayer().Playing() && !game.Shows(PopupPath(skipMode)); }, 3);
}

struct SecondChanceCase {
    bool skipMode;
    Ending ending;
    Outcome outcome;  ///< Open: the level is played again.
};

std::string NameOfCase(const testing::TestParamInfo<SecondChanceCase>& info) {
    // Indexed by the value of Ending, so the two lists must keep the same order. {true,
    // ClosedEarly} becomes "SkipClosedEarly"; GoogleTest needs these names to be unique.
    constexpr const char* endings[] = {"Watched", "ClosedEarly", "FailedToPlay"};
    return std::string{info.param.skipMode ? "Skip" : "Retry"} + endings[int(info.param.ending)];
}

class SecondChance : public testing::TestWithParam<SecondChanceCase> {};

TEST_P(SecondChance, IsGrantedForACompletedVideoAndForNothingElse) {
    const auto [skipMode, ending, outcome] = GetParam();
    // A rate of 1 or 0 takes chance out of the case: the video fails surely or not at all.
    Playtest game{OptionsFor(
        {.network = {.failToPlayRate = ending == Ending::FailedToPlay ? 1.0f : 0.0f}, .skipMode = skipMode})};
    LoseToSecondChance(game);
    game.Tap(PopupPath(skipMode) + "/Variant/Watch");
    EndVideo(game, ending);

    // Open alone could also mean a game that hangs, so the level must be seen running again, with
    // no result reported so far.
    if (outcome == Outcome::Open) {
        EXPECT_TRUE(IsPlayingAgain(game, skipMode));
        EXPECT_TRUE(game.Outcomes().empty());
    } else {
        EXPECT_EQ(game.RunFor(5), outcome);
    }
}

// In skip mode a full video wins the level and the other endings send the player back into it. In
// retry mode a full video gives the level back and the others lose it.
INSTANTIATE_TEST_SUITE_P(Ads, SecondChance,
                         testing::Values(SecondChanceCase{true, Ending::WatchedToTheEnd, Outcome::Won},
                                         SecondChanceCase{true, Ending::ClosedEarly, Outcome::Open},
                                         SecondChanceCase{true, Ending::FailedToPlay, Outcome::Open},
                                         SecondChanceCase{false, Ending::WatchedToTheEnd, Outcome::Open},
                                         SecondChanceCase{false, Ending::ClosedEarly, Outcome::Lost},
                                         SecondChanceCase{false, Ending::FailedToPlay, Outcome::Lost}),
                         NameOfCase);

// The video is asked for directly while the popup waits, so a reward that arrives for another
// placement must neither win the level nor close the popup.
TEST(SecondChance, IsNotGrantedForAVideoThatAnotherPlacementAskedFor) {
    Playtest game{OptionsFor({.skipMode = true})};
    LoseToSecondChance(game);
    ASSERT_TRUE(QK_AdUtility::ShowRewardedAd("RewardedChest"));
    EndVideo(game, Ending::WatchedToTheEnd);
    EXPECT_EQ(game.RunFor(3), Outcome::Open);
    EXPECT_TRUE(game.Shows("SecondChanceSkipPopup/Variant/Watch"));

    // The next video loads at once, and the popup's own is granted.
    game.RunFor(1);
    game.Tap("SecondChanceSkipPopup/Variant/Watch");
    EndVideo(game, Ending::WatchedToTheEnd);
    EXPECT_EQ(game.RunFor(5), Outcome::Won);
}

// With a fill rate of 0 the tap on Watch can't bring a video. The message must come within 0.2 s,
// and the popup must still take the tap on NoThanks.
TEST(SecondChance, WithNoFillThePlayerReadsThatThereIsNoVideoAndCanGoOn) {
    Playtest game{OptionsFor({.network = {.fillRate = 0}})};
    LoseToSecondChance(game);
    game.Tap("SecondChanceRetryPopup/Variant/Watch");
    game.RunFor(0.2f);
    ASSERT_TRUE(game.Shows("Feedback/Message"));
    EXPECT_EQ(game.GetPlayer().Find("Feedback/Message/Text").Get<Label>().text, "No video available!");
    EXPECT_FALSE(game.Shows("LocalAds/Rewarded"));

    game.Tap("SecondChanceRetryPopup/Variant/NoThanks");
    EXPECT_EQ(game.RunFor(5), Outcome::Lost);
}

}  // namespace

namespace {

// One game lives through all eight levels of a seed, so what an ad leaves behind on one level
// carries over to the next.
TEST(Ads, AnUnreliableNetworkNeverLeavesALevelStuck) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        PlaytestOptions options =
            OptionsFor({.network = {.fillRate = 0.5f, .loadSeconds = 1.5f, .failToPlayRate = 0.3f, .expirySeconds = 5},
                        .remote = {{"InterstitialShowGap", "8"}, {"RewardedRequestGaps", "1,2"}},
                        .skipMode = true,
                        .consentAnswered = false,
                        .attended = true});
        options.seed = seed;
        Playtest game{std::move(options)};
        for (int level = 0; level < 8; ++level) {
            // Even levels are played to win and odd ones to lose, so both ways out of a level meet
            // the ads.
            game.SetBot(level % 2 ? Bot::lose : Bot::win);
            // Either result will do; only a level still open after 120 s fails, and that ends the
            // whole test.
            ASSERT_NE(game.RunFor(120), Outcome::Open) << "seed " << seed << ", level " << level;
        }
    }
}

}  // namespace
