#include "ads/AdsTest.h"
#include "ads/QK_AdUtility.h"
#include "art/Widgets.h"

namespace {

using Vornhale::Kestrium::StandIns;
using Vornhale::Kestrium::UserProperties;

void WatchVideo(Playtest& game, const std::string& placement) {
    ASSERT_TRUE(game.RunUntil([] { return QK_AdUtility::HasRewardedVideo(); }, 3));
    ASSERT_TRUE(QK_AdUtility::ShowRewardedAd(placement));
    game.RunFor(3.3f);
    game.Tap("LocalAds/Rewarded/Close");
    game.RunFor(0.5f);
}

double Stored(const char* key) { return std::stod(Store::GetString(key, "0")); }

TEST(Impressions, OneImpressionYieldsItsEventsRevenueAndAdGoalPointsOnce) {
    Playtest game{OptionsFor({})};
    const AnalyticsLog analytics;
    game.RunFor(1);
    const std::size_t revenueBefore = StandIns().revenue.size();  // The banner's.

    WatchVideo(game, "RewardedChest");
    // A show reports what the unit knew when it began: nothing yet, so undisclosed.
    EXPECT_EQ(analytics.Count("AD_REW_START_Mopub"), 1);
    EXPECT_EQ(analytics.Count("AD_REW_SHOW_REWARD_Mopub"), 1);
    EXPECT_EQ(analytics.Count("AD_REW_OPP"), 1);
    const auto first = AttributionsOf("rew_show");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(ParameterOf(first[0], "precType"), "3");
    EXPECT_EQ(ParameterOf(first[0], "rev"), "-100000");
    EXPECT_EQ(ParameterOf(first[0], "ShowOrder"), "1");
    EXPECT_EQ(UserProperties::Count("QK_undisclosed_RV"), 1);
    EXPECT_EQ(Stored("QK_estLTV_RV"), 0);
    EXPECT_EQ(StandIns().rewardedAdGoalViews, 1);
    EXPECT_EQ(Store::GetInt("QK_AdGoal_Points"), 25);
    EXPECT_EQ(UserProperties::Count("QK_count_RV"), 1);

    // The next show reports the impression of the first, once.
    WatchVideo(game, "RewardedChest");
    EXPECT_EQ(analytics.Count("AD_REW_START_Mopub"), 2);
    const auto second = AttributionsOf("rew_show");
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(ParameterOf(second[1], "precType"), "1");
    EXPECT_EQ(ParameterOf(second[1], "rev"), "1500");
    EXPECT_EQ(ParameterOf(second[1], "EstValue"), "0.015");
    EXPECT_EQ(ParameterOf(second[1], "ShowOrder"), "2");
    EXPECT_DOUBLE_EQ(Stored("QK_estLTV_RV"), 0.015);
    EXPECT_EQ(UserProperties::Count("QK_undisclosed_RV"), 1);
    EXPECT_EQ(StandIns().rewardedAdGoalViews, 2);
    EXPECT_EQ(Store::GetInt("QK_AdGoal_Points"), 50);

    const auto& revenue = StandIns().revenue;
    ASSERT_EQ(revenue.size(), revenueBefore + 2);
    EXPECT_EQ(revenue.back().adNetwork, "LocalAds");
    EXPECT_DOUBLE_EQ(revenue.back().publisherRevenue, 0.015);
    EXPECT_EQ(revenue.back().precision, "exact");
}

TEST(Impressions, ABannerShowsInTheBottomStripAndCountsEachLoad) {
    Playtest game{OptionsFor({})};
    game.RunFor(1);
    ASSERT_TRUE(game.Shows("LocalAds/Banner"));
    EXPECT_LE(game.GetPlayer().ScreenOf(game.GetPlayer().Find("LocalAds/Banner")).y, Art::BannerHeight);
    EXPECT_EQ(UserProperties::Count("QK_count_Banner"), 1);
    const auto& filled = StandIns().analyticsManagerEvents;
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].first, "AD_BANNER_REQ_FILLED");
}

}  // namespace
