/*
 * Runs rewarded videos and the banner on the local ad network and checks what they leave behind.
 * One view is followed through analytics counts, attribution events, revenue records, user
 * properties and ad goal points. The second view depends on the first, because a show reports the
 * figures its unit already held when it began. The banner test follows one unit from its first
 * load to being hidden and asked for again.
 */
#include "ads/AdManager.h"
#include "ads/AdsTest.h"
#include "ads/QK_AdUtility.h"
#include "art/Widgets.h"
#include "services/attribution/AppTracking.h"
#include "services/hub/Kestrium.h"
#include "services/user/UserProperties.h"

namespace {

using Goals = QK_AppTrackingAnalyticUtility;

void WatchVideo(Playtest& game, const std::string& placement) {
    // A failed ASSERT here leaves only this helper, and the calling test goes on to its own
    // checks.
    ASSERT_TRUE(game.RunUntil([] { return QK_AdUtility::HasRewardedVideo(); }, 3));
    ASSERT_TRUE(QK_AdUtility::ShowRewardedAd(placement));
    // The video has to run long enough to earn its reward before it is closed, as each view is
    // expected to add a reward event.
    game.RunFor(3.3f);
    game.Tap("LocalAds/Rewarded/Close");
    game.RunFor(0.5f);
}

TEST(Impressions, OneImpressionYieldsItsEventsRevenueAndAdGoalPointsOnce) {
    Playtest game{OptionsFor({})};
    game.RunFor(1);
    // Taken after the first second so that the banner's own record is not counted among those of
    // the videos.
    const std::size_t revenueBefore = RevenueRecords().size();  // The banner's.

    WatchVideo(game, "RewardedChest");
    // A show reports what the unit knew when it began: nothing yet, so undisclosed.
    EXPECT_EQ(AnalyticsCount("AD_REW_START_Mopub"), 1);
    EXPECT_EQ(AnalyticsCount("AD_REW_SHOW_REWARD_Mopub"), 1);
    EXPECT_EQ(AnalyticsCount("AD_REW_OPP"), 1);
    const auto first = AttributionsOf(Tokens::RewardedShown);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(ParameterOf(first[0], "precType"), "3");
    // Revenue is sent as a whole number of hundred-thousandths: the unknown value -1 becomes
    // -100000, and 0.015 below becomes 1500.
    EXPECT_EQ(ParameterOf(first[0], "rev"), "-100000");
    EXPECT_EQ(ParameterOf(first[0], "ShowOrder"), "1");
    EXPECT_EQ(UserProperties::QK_undisclosed_RV(), "1");
    EXPECT_EQ(UserProperties::QK_estLTV_RV(), "0.000000");
    EXPECT_EQ(Goals::QK_AD_REW_COUNT(), 1);
    EXPECT_EQ(Goals::GetAppTrackingAdGoalPoints(), 25);
    EXPECT_EQ(UserProperties::QK_count_RV(), "1");

    // The next show reports the impression of the first, once.
    WatchVideo(game, "RewardedChest");
    EXPECT_EQ(AnalyticsCount("AD_REW_START_Mopub"), 2);
    const auto second = AttributionsOf(Tokens::RewardedShown);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(ParameterOf(second[1], "precType"), "1");
    EXPECT_EQ(ParameterOf(second[1], "rev"), "1500");
    EXPECT_EQ(ParameterOf(second[1], "EstValue"), "0.015");
    EXPECT_EQ(ParameterOf(second[1], "ShowOrder"), "2");
    // Only the disclosed 0.015 enters the sum; the -1 of the first show was left out, not
    // subtracted.
    EXPECT_EQ(UserProperties::QK_estLTV_RV(), "0.015000");
    EXPECT_EQ(UserProperties::QK_undisclosed_RV(), "1");
    EXPECT_EQ(Goals::QK_AD_REW_COUNT(), 2);
    EXPECT_EQ(Goals::GetAppTrackingAdGoalPoints(), 50);

    const auto revenue = RevenueRecords();
    // One record for each of the two views.
    ASSERT_EQ(revenue.size(), revenueBefore + 2);
    EXPECT_EQ(revenue.back()["ad_source"], "LocalAds");
    EXPECT_DOUBLE_EQ(revenue.back()["value"].get<double>(), 0.015);
    EXPECT_EQ(revenue.back()["precision"], "exact");
}

TEST(Impressions, ABannerShowsInTheBottomStripAndCountsEachLoad) {
    Playtest game{OptionsFor({})};
    game.RunFor(1);
    ASSERT_TRUE(game.Shows("LocalAds/Banner"));
    EXPECT_LE(game.GetPlayer().ScreenOf(game.GetPlayer().Find("LocalAds/Banner")).y, Art::BannerHeight);
    EXPECT_EQ(UserProperties::QK_count_Banner(), "1");
    EXPECT_EQ(AnalyticsCount("AD_BANNER_REQ_FILLED"), 1);

    // Hidden, and asked to show while the ads are switched off: the strip stays empty, and the banner, still
    // loaded, counts as shown.
    auto& ads = *Kestrium::AdManager;
    const std::string unit = Kestrium::MoPubAdManagerConfig().BannerAdUnits.front().id;
    ads.HideBanner(unit);
    EXPECT_FALSE(ads.IsBannerShown(unit));
    ads.SetMopubStatus(false);
    ads.ShowBanner(unit);
    game.RunFor(0.2f);
    EXPECT_FALSE(game.Shows("LocalAds/Banner"));
    EXPECT_TRUE(ads.IsBannerReady(unit) && ads.IsBannerShown(unit));
}

}  // namespace
