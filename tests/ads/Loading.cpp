/*
 * Checks when ads are requested and what the game does when none can be shown. Most tests attach a
 * clock to the local network during launch, let the game run for a computed time and compare the
 * moments at which requests arrived. They cover the waits after failed requests, restarts during a
 * load, expiry, an unreachable network and ads that are switched off or have no units. Others
 * check which analytics event a failure text leads to.
 */
#include "ads/AdManager.h"
#include "ads/AdsTest.h"
#include "ads/QK_AdUtility.h"
#include "services/hub/Kestrium.h"

namespace {

using Platform::Ads::Format;
using Platform::Ads::LocalNetwork;

/// When each request of a format reached the network, in real seconds, from the launch on.
struct RequestClock {
    // Returns an action instead of subscribing at once, so that the subscription happens during
    // the launch, through alsoPrepare, before the first request goes out. The handler keeps a
    // pointer to this clock, so a test declares the clock before its Playtest and thereby destroys
    // it after the game.
    Action Watch(Format format) {
        return [this, format] {
            LocalNetwork().RequestReceived.Add(&LocalNetwork(), [this, format](Format asked, const std::string&) {
                if (asked == format) times.push_back(Time::RealNow());
            });
        };
    }

    // Gives one gap fewer than there are requests, and none for zero or one request.
    std::vector<double> Gaps() const {
        std::vector<double> gaps;
        for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
        return gaps;
    }

    std::vector<double> times;
};

struct BackOffCase {
    const char* name;
    std::map<std::string, std::string> remote;
    Format format;
    // Measured from start to start, so a load that takes time would be part of the gap; BackOff
    // therefore uses a load time of zero.
    std::vector<double> gaps;  ///< Between the starts of the first few requests that fail.
};

class BackOff : public testing::TestWithParam<BackOffCase> {};

TEST_P(BackOff, FollowsTheRemoteList) {
    const BackOffCase& backOff = GetParam();
    RequestClock clock;
    // With a fill rate of zero every request fails, and with no load time it fails at once, which
    // leaves the back-off as the only wait between requests.
    Playtest game{OptionsFor({.network = {.fillRate = 0, .loadSeconds = 0},
                              .remote = backOff.remote,
                              .alsoPrepare = clock.Watch(backOff.format)})};
    double total = 0;
    for (const double gap : backOff.gaps) total += gap;
    // For the gaps 4, 8 and 8 the game runs 21 seconds: 20 for the gaps and one to spare for the
    // launch and the frames in between.
    game.RunFor(float(total) + 1);

    const auto gaps = clock.Gaps();
    // More gaps than listed are fine, since short ones, above all those of the Zero case, repeat
    // many times within the spare second.
    ASSERT_GE(gaps.size(), backOff.gaps.size());
    for (std::size_t i = 0; i < backOff.gaps.size(); ++i) EXPECT_NEAR(gaps[i], backOff.gaps[i], 0.05) << i;
}

// The wait after the first failure is the second entry of the list, and the last entry repeats
// once the list is used up. So "2,4,8" gives 4, 8, 8 and "1, 3" gives 3, 3, 3. A list of one entry
// uses that entry throughout.
INSTANTIATE_TEST_SUITE_P(
    Ads, BackOff,
    testing::Values(BackOffCase{"Rewarded", {{"RewardedRequestGaps", "2,4,8"}}, Format::Rewarded, {4, 8, 8}},
                    BackOffCase{"Interstitial", {{"InterstitialRequestGaps", "1, 3"}}, Format::Interstitial, {3, 3, 3}},
                    BackOffCase{"Default", {}, Format::Rewarded, {16, 36, 61}},
                    // Even a gap of nothing lets a frame pass between requests.
                    BackOffCase{"Zero",
                                {{"RewardedRequestGaps", "0"}},
                                Format::Rewarded,
                                {2 * Time::Step, 2 * Time::Step, 2 * Time::Step}}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST(BackOff, AnEmptyListMeansTheDefaultOne) {
    RequestClock clock;
    Playtest game{
        OptionsFor({.network = {.fillRate = 0, .loadSeconds = 0}, .alsoPrepare = clock.Watch(Format::Rewarded)})};
    auto& ads = *Kestrium::AdManager;
    ads.SetRewardedVideoParameters({});
    // The restart makes the unit's routine begin again, now with the emptied list.
    ads.Restart();
    // Room for the default waits of 6, 16 and 36 seconds and one to spare; the next wait, 61, does
    // not end within this time.
    game.RunFor(6 + 16 + 36 + 1);
    const auto gaps = clock.Gaps();
    ASSERT_GE(gaps.size(), 3u);
    // Read from the end, because requests made around the restart may put further gaps in front.
    EXPECT_NEAR(gaps[gaps.size() - 2], 16, 0.05);
    EXPECT_NEAR(gaps.back(), 36, 0.05);
}

TEST(BackOff, ARestartInMidLoadLeavesOneRoutineAUnit) {
    RequestClock clock;
    Playtest game{OptionsFor({.network = {.fillRate = 0, .loadSeconds = 1},
                              .remote = {{"RewardedRequestGaps", "3"}},
                              .alsoPrepare = clock.Watch(Format::Rewarded)})};
    // Half of the one-second load, so the first configuration surely meets a request that has not
    // been answered.
    game.RunFor(0.5f);
    // A configuration arrives while a request is under way, and then another.
    RCClientSetup{}.ApplyConfiguration(false, false);
    game.RunFor(1.5f);
    RCClientSetup{}.ApplyConfiguration(false, false);
    game.RunFor(20);

    ASSERT_GE(clock.times.size(), 6u);
    // Were an old routine to live on beside the new one, their requests would interleave and some
    // gap would fall below 3 seconds. The 0.05 allows for frame steps.
    for (const double gap : clock.Gaps()) EXPECT_GE(gap, 3 - 0.05);
}

TEST(Ads, SwitchedOffShowNothing) {
    RequestClock rewarded, interstitial;
    Playtest game{
        OptionsFor({.remote = {{"IsMopubEnabled", "false"}, {"InterstitialShowGap", "5"}}, .alsoPrepare = [&] {
                        // Watch only builds the action; the second pair of parentheses runs it.
                        // Both clocks are attached in one lambda because alsoPrepare takes a
                        // single action.
                        rewarded.Watch(Format::Rewarded)();
                        interstitial.Watch(Format::Interstitial)();
                    }})};
    game.SetBot(Bot::win);
    game.RunUntil([&] { return game.Outcomes().size() >= 3; }, 120);
    LoseToSecondChance(game);
    game.Tap("SecondChanceRetryPopup/Variant/Watch");
    game.RunFor(0.2f);

    EXPECT_EQ(game.GetPlayer().Find("Feedback/Message/Text").Get<Label>().text, "No video available!");
    EXPECT_FALSE(game.Shows("LocalAds/Banner"));
    EXPECT_FALSE(game.Shows("LocalAds/Rewarded"));
    // Switching off stops the loading as well as the showing: not one request has reached the
    // network since launch.
    EXPECT_TRUE(rewarded.times.empty());
    EXPECT_TRUE(interstitial.times.empty());
    EXPECT_FALSE(QK_AdUtility::ShowRewardedAd("RewardedChest"));
    // The opportunities are still counted.
    EXPECT_FALSE(AttributionsOf(Tokens::InterstitialOpportunity).empty());
    EXPECT_EQ(ParameterOf(AttributionsOf(Tokens::RewardedOpportunity).back(), "status"), "notFilled");
}

}  // namespace

namespace {

struct FailureCase {
    const char* name;
    std::string failureText;
    // The analytics event that the failure must raise; its name also tells the format that was
    // asked for.
    const char* event;
};

class RequestResult : public testing::TestWithParam<FailureCase> {};

TEST_P(RequestResult, IsNamedByTheErrorText) {
    const FailureCase& failure = GetParam();
    Playtest game{OptionsFor({.network = {.fillRate = 0, .failureText = failure.failureText}})};
    game.RunFor(1);
    EXPECT_GE(AnalyticsCount(failure.event), 1);
    EXPECT_EQ(AnalyticsCount("AD_REW_REQ_FILLED_Mopub"), 0);
}

// A text that speaks of no ads counts as no fill, in capitals or not and with other words after
// it, while a timeout counts as an error. The two timeout cases share their text and differ only
// in the format whose event is checked.
INSTANTIATE_TEST_SUITE_P(
    Ads, RequestResult,
    testing::Values(FailureCase{"NoFill", "NO ADS FOUND for this unit", "AD_REW_REQ_NO_FILL_Mopub"},
                    FailureCase{"NoFillForUnit", "No ads for ad unit local-rewarded", "AD_INT_REQ_NO_FILL_Mopub"},
                    FailureCase{"TimedOut", "The request timed out", "AD_REW_REQ_ERROR_Mopub"},
                    FailureCase{"BannerTimedOut", "The request timed out", "AD_BANNER_REQ_ERROR_Mopub"}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST(Expiry, AnExpiredVideoLoadsAgainAtOnceAndAnInterstitialWaitsForTheNextCall) {
    RequestClock rewarded, interstitial;
    Playtest game{OptionsFor({.network = {.expirySeconds = 2}, .alsoPrepare = [&] {
                                  rewarded.Watch(Format::Rewarded)();
                                  interstitial.Watch(Format::Interstitial)();
                              }})};
    game.RunFor(0.5f);
    ASSERT_EQ(rewarded.times.size(), 1u);
    ASSERT_EQ(interstitial.times.size(), 1u);
    // Now about 3 seconds in, past the 2 seconds after which a loaded ad expires.
    game.RunFor(2.5f);
    EXPECT_FALSE(QK_AdUtility::HasRewardedVideo());
    // Asked for again at once, the video loads as soon as the gap since the last request allows.
    game.RunFor(4);
    // At about 7 seconds the second video, requested at 6, is loaded and not yet expired, so
    // running much longer would make the check below fail.
    ASSERT_EQ(rewarded.times.size(), 2u);
    EXPECT_NEAR(rewarded.times[1] - rewarded.times[0], 6, 0.05);
    EXPECT_TRUE(QK_AdUtility::HasRewardedVideo());
    EXPECT_EQ(interstitial.times.size(), 1u);
    EXPECT_FALSE(QK_AdUtility::IsInterstitialReady());
}

TEST(Reachability, NoRequestIsMadeUntilTheNetworkCanBeReachedAgain) {
    RequestClock rewarded;
    Playtest game{OptionsFor({.network = {.reachable = false}, .alsoPrepare = rewarded.Watch(Format::Rewarded)})};
    game.RunFor(5);
    EXPECT_TRUE(rewarded.times.empty());
    // Default settings replace the unreachable ones while the game runs, with no restart of the
    // game or its ads.
    Platform::Ads::ConfigureLocalNetwork({});
    const double reachable = Time::RealNow();
    game.RunFor(1.5f);
    ASSERT_EQ(rewarded.times.size(), 1u);
    EXPECT_LE(rewarded.times[0] - reachable, 1 + Time::Step);  // The routine looks once a second.
    EXPECT_TRUE(QK_AdUtility::HasRewardedVideo());
}

TEST(EmptyLists, AnswerNoAndDoNothing) {
    PlaytestOptions options = OptionsFor({});
    // The units are changed in the launch options before the Playtest is built, because the game
    // is launched from them.
    for (const char* format : {"banner", "interstitial", "rewarded"}) {
        options.launch.settings.Set(std::string{"ads.units."} + format, std::string{});
    }
    Playtest game{options};
    game.RunFor(1);
    EXPECT_FALSE(LocalNetwork().StartedWith().has_value());
    EXPECT_FALSE(QK_AdUtility::HasRewardedVideo());
    EXPECT_FALSE(QK_AdUtility::ShowRewardedAd("RewardedChest"));
    EXPECT_FALSE(QK_AdUtility::ShowInterstitialAd(""));
    EXPECT_FALSE(QK_AdUtility::IsInterstitialReady());
    QK_AdUtility::ShowBanner();
    QK_AdUtility::HideBanner();
    // Without units not even an opportunity is recorded, unlike with ads switched off, where it is
    // sent with the status notFilled.
    for (const char* token : {Tokens::InterstitialShown, Tokens::InterstitialOpportunity, Tokens::RewardedShown,
                              Tokens::RewardedOpportunity}) {
        EXPECT_TRUE(AttributionsOf(token).empty()) << token;
    }

    LoseToSecondChance(game);
    game.Tap("SecondChanceRetryPopup/Variant/Watch");
    EXPECT_EQ(game.GetPlayer().Find("Feedback/Message/Text").Get<Label>().text, "No video available!");
}

}  // namespace
