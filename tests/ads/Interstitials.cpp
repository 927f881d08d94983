#include "ads/AdsTest.h"
#include "ads/QK_AdUtility.h"
#include "services/attribution/AppTracking.h"

namespace {

using Platform::Ads::LocalNetwork;

/// Seconds that the game ran, pauses left out, at each interstitial that showed.
struct ShowClock : Tracked {
    explicit ShowClock(Playtest& game) {
        game.FrameEnded.Add(this, [this] {
            if (!App().IsPaused()) running += Time::Step;
        });
        LocalNetwork().InterstitialShown.Add(this, [this] { shows.push_back(running); });
    }

    double running = 0;
    std::vector<double> shows;
};

TEST(Interstitials, KeepTheirGapAcrossLevelsPausesAndARewardedView) {
    constexpr double Gap = 30;
    Playtest game{OptionsFor({.skipMode = true, .attended = true})};
    const ShowClock clock{game};

    game.SetBot(Bot::win);
    game.RunUntil([&] { return game.Outcomes().size() >= 6; }, 240);
    // Away from the game for longer than the gap: that time does not count.
    game.GetPlayer().LiftAll();
    App().SetFocused(false);
    for (int frame = 0; frame < 45 * 60; ++frame) App().RunFrame();
    App().SetFocused(true);
    // A level lost twice is skipped with a video.
    game.SetBot(Bot::lose);
    game.RunUntil([&] { return game.Outcomes().size() >= 8; }, 240);
    game.SetBot(Bot::win);
    game.RunUntil([&] { return game.Outcomes().size() >= 14; }, 240);

    ASSERT_GE(clock.shows.size(), 2u);
    EXPECT_GE(clock.shows.front(), Gap);
    for (std::size_t i = 1; i < clock.shows.size(); ++i) EXPECT_GE(clock.shows[i] - clock.shows[i - 1], Gap);
    // Some level loads came too soon, so the gap held something back.
    const auto opportunities = AttributionsOf(Tokens::InterstitialOpportunity);
    EXPECT_TRUE(std::ranges::any_of(opportunities,
                                    [](const auto& event) { return ParameterOf(event, "status") == "gapNotReached"; }));
}

TEST(Interstitials, WaitASecondAfterARewardedResult) {
    Playtest game{OptionsFor({.remote = {{"InterstitialShowGap", "0"}}})};
    game.RunFor(2);
    ASSERT_TRUE(QK_AdUtility::ShowRewardedAd("RewardedChest"));
    game.RunFor(0.5f);
    game.Tap("LocalAds/Rewarded/Close");

    // Held back, yet ready: the ad goal counts it all the same.
    EXPECT_TRUE(QK_AdUtility::ShowInterstitialAd(""));
    EXPECT_EQ(ParameterOf(AttributionsOf(Tokens::InterstitialOpportunity).back(), "status"), "gapNotReached");
    EXPECT_EQ(QK_AppTrackingAnalyticUtility::QK_AD_INT_COUNT(), 1);
    game.RunFor(0.1f);
    EXPECT_FALSE(game.Shows("LocalAds/Interstitial"));
    game.RunFor(1.1f);
    QK_AdUtility::ShowInterstitialAd("");
    EXPECT_EQ(ParameterOf(AttributionsOf(Tokens::InterstitialOpportunity).back(), "status"), "showed");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("LocalAds/Interstitial/Close"); }, 1));

    // It pauses the game and takes every touch, until it is closed, at once if the player likes.
    EXPECT_TRUE(App().IsPaused());
    const double gameTime = Time::Now();
    game.Tap(Vec2{540, 500});
    game.RunFor(1);
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_TRUE(game.Shows("LocalAds/Interstitial"));
    game.Tap("LocalAds/Interstitial/Close");
    game.RunFor(0.1f);
    EXPECT_FALSE(App().IsPaused());
    EXPECT_FALSE(game.Shows("LocalAds/Interstitial"));
}

}  // namespace

namespace {

/// Real seconds spent paused since it began, as the facade counts them.
struct TimeAway : Tracked {
    TimeAway() {
        App().PauseChanged.Add(this, [this](bool paused) {
            paused ? void(since = Time::RealNow()) : void(total += Time::RealNow() - since);
        });
    }

    double since = 0;
    double total = 0;
};

TEST(Opportunities, CountTheirTimeWithoutTheTimeAway) {
    Playtest game{OptionsFor({})};
    const TimeAway away;
    game.RunFor(3);
    game.GetPlayer().LiftAll();
    App().SetFocused(false);
    App().RunFrames(2 * 60);
    App().SetFocused(true);
    game.RunFor(1);

    QK_AdUtility::ShowRewardedAd("RewardedChest");
    const double first = Time::RealNow();
    const auto opportunities = AttributionsOf(Tokens::RewardedOpportunity);
    ASSERT_EQ(opportunities.size(), 1u);
    EXPECT_NEAR(std::stod(ParameterOf(opportunities[0], "first")), first - away.total, 0.011);
    EXPECT_NEAR(away.total, 2, 0.05);
    EXPECT_EQ(ParameterOf(opportunities[0], "status"), "showed");

    game.RunFor(0.5f);
    game.Tap("LocalAds/Rewarded/Close");
    game.RunFor(1);
    ASSERT_TRUE(QK_AdUtility::ShowRewardedAd("RewardedChest"));
    const double second = Time::RealNow();
    // The whole time away since launch is taken off each gap, as peers count it; a video pauses the game too.
    EXPECT_NEAR(std::stod(ParameterOf(AttributionsOf(Tokens::RewardedOpportunity).back(), "gap")),
                second - first - away.total, 0.011);

    // Closer than a second to the last, an opportunity is not counted again.
    game.RunFor(0.5f);
    EXPECT_FALSE(QK_AdUtility::ShowRewardedAd("RewardedChest"));
    EXPECT_EQ(AttributionsOf(Tokens::RewardedOpportunity).size(), 2u);
    // Each marks the level of the last opportunity, which the progress tracing of the next one names.
    EXPECT_EQ(ParameterOf(opportunities[0], "PrevOppLevelIndex"), "-1");
    EXPECT_EQ(ParameterOf(AttributionsOf(Tokens::RewardedOpportunity).back(), "PrevOppLevelIndex"), "0");
}

}  // namespace
