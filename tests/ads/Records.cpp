/*
 * Tests the ad records and the simulated ad managers mostly without a full game. The first part
 * feeds line item names, raw revenue and fetched documents to the records and checks the values
 * they derive. The simulator tests drive a manager with a draw function that decides each outcome,
 * and run the application's clock to see when it asks again. The last test reads the local
 * network's settings and checks that bad JSON is refused with a message that helps to find the
 * mistake.
 */
#include <gtest/gtest.h>

#include "ads/AdRequestFillData.h"
#include "ads/AdvancedBiddingECMPs.h"
#include "ads/CrossPromotion.h"
#include "ads/development/AdManager.h"
#include "platform/local/LocalAdNetworkSettings.h"
#include "playtest/Errors.h"
#include "playtest/Playtest.h"

#include <fstream>

namespace {

struct LineItemCase {
    const char* precision;
    const char* networkName;
    const char* lineItemName;
    std::string network;
    // An estimate of -1 means that the name gave none.
    double estimate;  ///< What the estimated value reads.
    int formatIssue;
};

class LineItemName : public testing::TestWithParam<LineItemCase> {};

TEST_P(LineItemName, GivesTheEstimateAndTheNetworkThatItsPrecisionAsksFor) {
    const Application application;
    const LineItemCase& item = GetParam();
    AdRequestFillData fill;
    fill.valueType = item.precision;
    fill.networkName = item.networkName;
    // Comes after the two fields above, since the precision decides what is read from the name and
    // a network already given can take precedence over the one in it.
    fill.SetLineItemName(item.lineItemName);
    EXPECT_EQ(fill.networkName, item.network);
    EXPECT_FLOAT_EQ(float(fill.estValue()), float(item.estimate));  // The estimate is kept in single precision.
    EXPECT_EQ(fill.formatIssue, item.formatIssue);
}

// In "x_a-b-c-d-2_5-Net" the figure 2_5 reads as 2.5 and its thousandth, 0.0025, is the estimate;
// the last piece is the network. Exact values take at most the network from the name, and
// publisher-defined ones keep the network they were given. A name that cannot be read counts one
// format issue, and a figure such as "abc" also keeps the network from being taken. Undisclosed
// replaces even a given network.
INSTANTIATE_TEST_SUITE_P(Ads, LineItemName,
                         testing::Values(LineItemCase{"estimated", "", "x_a-b-c-d-2_5-Net", "Net", 0.0025, 0},
                                         LineItemCase{"publisher_defined", "Own", "x_a-b-c-d-40-Net", "Own", 0.04, 0},
                                         LineItemCase{"exact", "", "x_a-b-c-d-2_5-Net", "Net", -1, 0},
                                         LineItemCase{"exact", "Given", "anything", "Given", -1, 0},
                                         LineItemCase{"exact", "", "marketplace-bid", "Mopub", -1, 1},
                                         LineItemCase{"estimated", "", "nounderscore", "", -1, 1},
                                         LineItemCase{"estimated", "", "x_a-b-c-d-abc-Net", "", -1, 1},
                                         LineItemCase{"undisclosed", "Net", "x_a-b-c-d-2_5-Net", "Undisclosed", -1,
                                                      0}));

TEST(FillData, RoundsRevenueHalfToEven) {
    AdRequestFillData fill;
    // Scaled by 100000, the first two are 1.5 and 2.5, and both round to the even 2; rounding half
    // up would make the second 3. The unknown value -1 is scaled like any other.
    for (const auto [raw, revenue] : {std::pair{0.000015, 2}, {0.000025, 2}, {-1.0, -100000}}) {
        fill.rawRevenue = raw;
        EXPECT_EQ(fill.revenue(), revenue) << raw;
    }
}

TEST(FallbackRevenue, TakesAThousandthOfTheDocumentsFigure) {
    using BIToQKOverFirestore::AdvancedBiddingECMPs;
    const Application application;
    auto& record = AdvancedBiddingECMPs::InterstitialECPMonetisationValues();
    // Until a document arrives the figure is -1, which keeps "not fetched" apart from a fetched 0.
    EXPECT_EQ(record.Facebook, -1);

    const AdvancedBiddingECMPs::Document number{{"Facebook", std::string{"2.5"}}};
    AdvancedBiddingECMPs::OnInterstitialResulted(&number);
    EXPECT_FLOAT_EQ(record.Facebook, 0.0025f);

    const AdvancedBiddingECMPs::Document notANumber{{"Facebook", std::string{"lots"}}};
    AdvancedBiddingECMPs::OnInterstitialResulted(&notANumber);
    // Text that is no number overwrites the earlier 0.0025 with 0; the old figure is not kept.
    EXPECT_EQ(record.Facebook, 0);

    // Both errors are announced before the calls that raise them: the document without the field
    // raises the first, the null document the second. A field with unreadable text raises neither.
    const ExpectedError missing{"Field named \"Facebook\" could not be found in Firestore!"};
    const ExpectedError failed{"ECPM Fetching is failed!"};
    AdvancedBiddingECMPs::OnRewardedResulted(&notANumber);
    const AdvancedBiddingECMPs::Document empty;
    AdvancedBiddingECMPs::OnRewardedResulted(&empty);
    AdvancedBiddingECMPs::OnRewardedResulted(nullptr);
    // The unreadable text had already set 0, and neither failure after it brings back -1.
    EXPECT_EQ(AdvancedBiddingECMPs::RewardedECPMonetisationValues().Facebook, 0);
}

class Host final : public Component {};

/// A simulated wrapper whose network never fills, and the real times at which it was asked.
struct NeverFilled {
    // The tests unpack this struct by position as application, draws and ads, so the order of the
    // members matters. It also lets the manager, declared last, be destroyed before the draws that
    // its callback writes to and before the application.
    Application application;
    std::vector<double> draws;
    // The callback holds a pointer to this object, so a NeverFilled must stay where it was built.
    Development::MoPubAdManager ads{[this] {
        draws.push_back(Time::RealNow());
        return 90;  // No fill, every time.
    }};

    NeverFilled() {
        ads.Initialize(World::Current().Root().AddChild("Host").Add<Host>(), nullptr, true);
        ads.SetStatus(true);
    }
};

TEST(Simulator, RetriesANoFillAtTheFullGapsOfItsList) {
    NeverFilled simulator;
    auto& [application, draws, ads] = simulator;
    const std::vector<std::string> units{"rewarded"};
    ads.SetupRewardedVideo(&units);
    ads.SetRewardedVideoParameters({6, 16, 36, 61});
    ads.RequestRewardedVideo("rewarded");
    // The first draw comes after the 6-second entry, the others after 16, 36, 61 and 61 seconds
    // more, which makes 180; the last second is to spare. A sixth draw would need another 61.
    application.RunFor(6 + 16 + 36 + 61 + 61 + 1);

    ASSERT_EQ(draws.size(), 5u);
    // The 6 is missing because it passes before the first draw, and the last entry repeats once
    // the list is used up.
    const double gaps[] = {16, 36, 61, 61};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(draws[i + 1] - draws[i], gaps[i], 2 * Time::Step) << i;
    EXPECT_EQ(ads.RecordOf("rewarded")->requestStatus, AdRequestStatus::NO_FILL);
    EXPECT_FALSE(ads.HasRewardedVideo("rewarded"));
}

TEST(Simulator, TakesTheDefaultListWhenItsListIsEmptiedInMidLoad) {
    NeverFilled simulator;
    auto& [application, draws, ads] = simulator;
    const std::vector<std::string> units{"int"};
    ads.SetupInterstitial(&units);
    ads.SetInterstitialParameters({2});
    ads.RequestInterstitialAd("int");
    application.RunFor(1);
    // Emptied after 1 second, halfway through the 2-second wait that precedes the first draw.
    ads.SetInterstitialParameters({});
    // One second ends that wait, then come the default gaps of 16 and 36, and one second is to
    // spare.
    application.RunFor(1 + 16 + 36 + 1);

    // The first gap was already under way; the next ones are the default list's, from its second entry on.
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_NEAR(draws[1] - draws[0], 16, 2 * Time::Step);
    EXPECT_NEAR(draws[2] - draws[1], 36, 2 * Time::Step);
}

TEST(Simulator, ReloadsAnInterstitialAfterItsShowButNotAVideo) {
    Application application;
    int draw = 0;
    // The draw is captured by reference, so the test can change the next outcome while the manager
    // lives. A 0 fills a request; 90 leaves it unfilled or closes a video early.
    Development::MoPubAdManager ads{[&draw] { return draw; }};
    Host& host = World::Current().Root().AddChild("Host").Add<Host>();
    const std::vector<std::string> interstitials{"int"}, videos{"rv"};
    ads.Initialize(host, nullptr, true);
    ads.SetupInterstitial(&interstitials);
    ads.SetupRewardedVideo(&videos);
    ads.SetStatus(true);
    ads.RequestInterstitialAd("int");
    ads.RequestRewardedVideo("rv");
    application.RunFrames(3);
    ASSERT_TRUE(ads.IsInterstitialReady("int") && ads.HasRewardedVideo("rv"));

    std::vector<AdResult> results;
    ads.OnInterstitialShowEvent.Add(&host, [&](const std::string&, AdResult result) { results.push_back(result); });
    ads.OnRewardedVideoShowEvent.Add(&host, [&](const std::string&, const std::string& from, AdResult result) {
        // The placement given to the show must come back with its result.
        EXPECT_EQ(from, "Chest");
        results.push_back(result);
    });
    ads.ShowInterstitialAd("int");
    draw = 90;  // A video closed early.
    ads.ShowRewardedVideo("rv", "Chest");
    // No frame has run since the shows, so both results were reported before the calls returned,
    // the interstitial's first.
    EXPECT_EQ(results, (std::vector{AdResult::CLOSE, AdResult::CLOSE}));
    // Back to a draw that fills. With 90 a missing video could be a no-fill; with 0 it proves that
    // no new request was made.
    draw = 0;
    application.RunFrames(3);
    EXPECT_TRUE(ads.IsInterstitialReady("int"));
    EXPECT_FALSE(ads.HasRewardedVideo("rv"));
}

TEST(Twins, TheFacadesPaysNineVideosInTenAndTheCrossPromotionStubHasNothing) {
    const Application application;
    // Ten and eleven lie on either side of the limit: 10 still closes without a reward, 11 pays.
    // No request is needed before a show here.
    int draw = 10;
    Development::AdManager ads{[&draw] { return draw; }};
    std::vector<AdResult> results;
    ads.OnRewardedVideoShowEvent.Add(
        &ads, [&](const std::string&, const std::string&, AdResult result) { results.push_back(result); });
    ads.ShowRewardedVideo("rv", "Chest");
    draw = 11;
    ads.ShowRewardedVideo("rv", "Chest");
    EXPECT_EQ(results, (std::vector{AdResult::CLOSE, AdResult::REWARD}));

    Development::CrossPromotionManager promotion;
    EXPECT_FALSE(promotion.IsAdLoaded() || promotion.IsAdShowed() || promotion.GetAdTexture());
}

}  // namespace

namespace {

TEST(LocalAdNetworkSettings, AreReadFromAJsonObjectAndNameAWrongKey) {
    using Platform::Ads::LocalAdNetworkSettings;
    // The example settings file gives the defaults.
    const LocalAdNetworkSettings read =
        LocalAdNetworkSettings::FromSettings(Platform::Settings::FromFile(ExampleConfig("settings.example.json")));
    EXPECT_EQ(read.fillRate, LocalAdNetworkSettings{}.fillRate);
    EXPECT_EQ(read.failureText, LocalAdNetworkSettings{}.failureText);

    // Keys that are left out, such as loadSeconds, keep their defaults.
    const LocalAdNetworkSettings some = LocalAdNetworkSettings::FromJson(R"({"fillRate": 0.25, "reachable": false})");
    EXPECT_EQ(some.fillRate, 0.25f);
    EXPECT_FALSE(some.reachable);
    EXPECT_EQ(some.loadSeconds, LocalAdNetworkSettings{}.loadSeconds);

    // One value out of range, one of the wrong type and one document that is no object at all,
    // each with the words its message must contain.
    for (const auto [json, key] : {std::pair{R"({"fillRate": 2})", "fillRate"},
                                   {R"({"loadSeconds": "soon"})", "loadSeconds"},
                                   {R"([1, 2])", "JSON object"}}) {
        try {
            LocalAdNetworkSettings::FromJson(json);
            // Reached only when the bad input was accepted; an exception of another type is not
            // caught here and fails the test as well.
            ADD_FAILURE() << json;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string{error.what()}.find(key), std::string::npos) << error.what();
        }
    }
}

}  // namespace
