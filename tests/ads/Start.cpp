/*
 * Checks how the ad service starts, how bids and consent pass through the bidding bridge, and how
 * the local ad network reads its settings and answers requests. The network, the bidder and the
 * bridge are reached through static calls rather than objects the tests own, so a test sets them
 * up through the launch options or by configuring them in place. Time moves only when a test runs
 * the game, which lets it look between a request and its answer. Much of what happens shows only
 * in the log, so LogLines collects lines for the tests to count.
 */
#include "ads/AdsTest.h"
#include "ads/AmazonMoPubBridge.h"
#include "ads/MoPubAdManager.h"
#include "ads/QK_AdUtility.h"
#include "platform/local/LocalAdBidder.h"
#include "services/hub/Kestrium.h"

namespace {

using Bridge = QK::AdditionalNetworks::Amazon::AmazonMoPubBridge;

/// The lines of one level that the log writes while it lives.
class LogLines {
public:
    // Log::Watch hands back the watcher it replaces. That one is kept and called for lines of
    // every level, so whoever listened before misses nothing while this object lives.
    explicit LogLines(Log::Level level) {
        _outer = Log::Watch([this, level](Log::Level written, std::string_view line) {
            if (written == level) lines.emplace_back(line);
            if (_outer) _outer(written, line);
        });
    }
    // The installed watcher points at this object, so a copy would collect nothing and would put
    // the outer watcher back a second time. Deleting the copy rules out moves as well.
    LogLines(const LogLines&) = delete;
    // Puts the earlier watcher back, so nested objects have to end in the reverse order of their
    // making.
    ~LogLines() { Log::Watch(_outer); }

    // Counts whole lines that equal the text; a line that merely contains it doesn't count.
    int Count(std::string_view text) const { return int(std::ranges::count(lines, text)); }

    std::vector<std::string> lines;

private:
    Log::Watcher _outer;
};

// Keeps the order in which the service was given the networks. The service must have started,
// since StartedWith() is dereferenced.
std::vector<std::string> NetworkNames() {
    std::vector<std::string> names;
    for (const auto& network : Platform::Ads::LocalNetwork().StartedWith()->networks) names.push_back(network.name);
    return names;
}

TEST(AdsStart, NamesTheNetworksWhoseSettingsAreThere) {
    PlaytestOptions options = OptionsFor({});
    // Mintegral gets its app id and nothing more, and is expected to stay out of the list, while
    // one key each is enough for IronSource and EngineAds. The settings must be in place before
    // the Playtest is made from them.
    options.launch.settings.Set("ads.networks.mintegral_app_id", std::string{"only-the-id"});
    options.launch.settings.Set("ads.networks.engine_ads_game_id", std::string{"game-7"});
    options.launch.settings.Set("ads.networks.ironsource_app_key", std::string{"key-3"});
    Playtest game{options};
    EXPECT_EQ(NetworkNames(), (std::vector<std::string>{"AdMob", "IronSource", "EngineAds"}));
    EXPECT_EQ(Platform::Ads::LocalNetwork().StartedWith()->adUnitId, "local-interstitial");
}

TEST(AdsStart, StartsTheServiceOnceHoweverOftenTheConfigurationArrives) {
    Playtest game{OptionsFor({})};
    // Watches only from here on, so warnings from the launch itself aren't counted. Each of the
    // two configurations below must then add exactly one.
    const LogLines warnings{Log::Level::Warning};
    RCClientSetup{}.ApplyConfiguration(false, false);
    RCClientSetup{}.ApplyConfiguration(false, false);
    game.RunFor(1);
    EXPECT_EQ(warnings.Count("Mopub already initialized"), 2);
    // The first requests follow every restart.
    EXPECT_TRUE(game.RunUntil([] { return QK_AdUtility::HasRewardedVideo(); }, 2));
}

// Follows one banner bid through its life: fetched at the start, handed out once, fetched anew by
// that same take, and fetched again after a failure.
TEST(HeaderBidding, HoldsTheLatestBidForOneTakeAndRetriesAFailureAfterThreeSeconds) {
    Playtest game{OptionsFor({})};
    Bridge::InitializeAmazon("key", "banner-slot", "int-slot", "rv-slot", false, false, false);
    game.RunFor(0.1f);
    // Taking a bid empties its place and asks for the next one, so the second take, with no frame
    // in between, finds nothing.
    EXPECT_EQ(Bridge::GetAndFetchBannerKeywords(), "local_bid:banner-slot:320x50");
    EXPECT_EQ(Bridge::GetAndFetchBannerKeywords(), "");  // The next bid is under way.
    game.RunFor(0.1f);
    // The rewarded slot holds a bid of its own, which the two banner takes didn't touch.
    EXPECT_EQ(Bridge::GetAndFetchRewardedKeywords(), "local_bid:rv-slot:480x320");

    // Settings are copied, changed and handed back whole, so all but the reachability stay as they
    // were.
    auto settings = Platform::Ads::LocalNetwork().Settings();
    settings.reachable = false;
    Platform::Ads::ConfigureLocalNetwork(settings);
    const LogLines info{Log::Level::Info};
    // This bid arrived during the last 0.1 s, before the bidder went away, so it is still handed
    // out. The fetch that the take starts is the one that fails.
    EXPECT_EQ(Bridge::GetAndFetchBannerKeywords(), "local_bid:banner-slot:320x50");
    game.RunFor(0.1f);
    const std::string failure = "Kestrium - AmazonMoPubBridge -> (Banner) | The bidder can't be reached";
    EXPECT_EQ(info.Count(failure), 1);
    Bridge::FetchBannerKeywords(false);  // Waits for the retry.
    // The failure came within the first 0.1 s. After 2.8 s more, at most 2.9 s have passed and the
    // retry isn't due; another 0.4 s makes 3.3 s, which takes in the retry and its failure.
    game.RunFor(2.8f);
    EXPECT_EQ(info.Count(failure), 1);
    game.RunFor(0.4f);
    EXPECT_EQ(info.Count(failure), 2);
}

TEST(HeaderBidding, PassesTheConsentOnAsTheBidderNamesIt) {
    Playtest game{OptionsFor({})};
    Bridge::InitializeAmazon("key", "b", "i", "r", false, false, false);
    // The stored answer of an earlier launch was consent, and reaches the bidder once the service has started.
    game.RunFor(0.1f);
    EXPECT_EQ(Platform::Ads::LocalBidding().Consent(), Platform::Ads::BidderConsent::ExplicitYes);
    using Status = Consent::Status;
    using Platform::Ads::BidderConsent;
    // The answers go in one after another on the same bridge. Unknown comes last, right after a
    // yes, which shows that an earlier consent is withdrawn and not merely left standing.
    for (const auto [status, consent] : {std::pair{Status::DoNotTrack, BidderConsent::ExplicitNo},
                                         {Status::Denied, BidderConsent::ExplicitNo},
                                         {Status::PotentialWhitelist, BidderConsent::ExplicitYes},
                                         {Status::Unknown, BidderConsent::Unknown}}) {
        Bridge::HandleConsent(status);
        EXPECT_EQ(Platform::Ads::LocalBidding().Consent(), consent) << int(status);
    }
}

}  // namespace

namespace {

TEST(LocalNetwork, TakesItsSettingsFromTheSettingsFileAndReportsEachImpressionsCountry) {
    PlaytestOptions options{.game = MiniGameTypes::RedLightGreenLight,
                            .prepare = [] { Store::SetInt("LocalAds.Consent", 4); },
                            .attended = false};
    // Both values must be set before the Playtest is made. The first is checked through the
    // impressions, the second through the network's own settings.
    options.launch.settings.Set("ads.local_network.country", std::string{"FR"});
    options.launch.settings.Set("ads.local_network.rewardedSeconds", 1.0);
    Playtest game{options};
    struct Countries : Tracked {
        std::vector<std::string> seen;
    } countries;
    Platform::AdImpressionTracked.Add(&countries,
                                      [&countries](const std::string& country) { countries.seen.push_back(country); });
    EXPECT_EQ(Platform::Ads::LocalNetwork().Settings().rewardedSeconds, 1);

    ASSERT_TRUE(game.RunUntil([] { return QK_AdUtility::HasRewardedVideo(); }, 3));
    // Impressions seen so far are counted first, so the check below asks for exactly one more from
    // the rewarded video.
    const std::size_t before = countries.seen.size();  // The banner's.
    QK_AdUtility::ShowRewardedAd("RewardedChest");
    game.RunFor(0.2f);
    ASSERT_EQ(countries.seen.size(), before + 1);
    // The list can't be empty here, since the check above asked for at least one entry, so all_of
    // has something to test.
    EXPECT_TRUE(std::ranges::all_of(countries.seen, [](const std::string& country) { return country == "FR"; }));
}

TEST(LocalNetwork, AWrongSettingIsNamed) {
    // Out of range, of another kind (a switch for a number, a number for a switch, an object or a list for a text),
    // or a time too long to count.
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{{"fillRate", "2"},
                                                                                     {"fillRate", "true"},
                                                                                     {"loadSeconds", "true"},
                                                                                     {"reachable", "\"yes\""},
                                                                                     {"reachable", "1"},
                                                                                     {"country", "\"\""},
                                                                                     {"country", R"({"name": "FR"})"},
                                                                                     {"failureText", R"(["no"])"},
                                                                                     {"rewardedSeconds", "1e30"},
                                                                                     {"expirySeconds", "3601"}}) {
        // The value goes in as raw JSON, which is why texts in the table carry their own quotes.
        // Doubled braces are fmt's way to write one: the first row gives {"ads": {"local_network":
        // {"fillRate": 2}}}.
        const auto settings = Platform::Settings::FromText(
            fmt::format(R"({{"ads": {{"local_network": {{"{}": {}}}}}}})", key, value), "the test's settings");
        try {
            Platform::Ads::LocalAdNetworkSettings::FromSettings(settings);
            ADD_FAILURE() << key << " " << value << " was taken";
        } catch (const std::invalid_argument& error) {
            // The key is looked for with its quotes, so the message has to name the setting itself
            // and not just use a similar word.
            EXPECT_NE(std::string_view{error.what()}.find('"' + key + '"'), std::string_view::npos) << error.what();
        }
    }
    EXPECT_EQ(Platform::Ads::LocalAdNetworkSettings::FromSettings({}).fillRate, 1) << "no keys keep the defaults";
}

}  // namespace

namespace {

// Uses a unit of its own, "probe", and the handlers drop other ids, because the game's own
// requests go through the same network.
TEST(LocalNetwork, AnswersOnceARequestForAUnitWhoseAdIsOnTheScreen) {
    Playtest game{OptionsFor({})};
    auto& network = Platform::Ads::LocalNetwork();
    struct Answers : Tracked {
        std::vector<std::string> seen;
    } answers;
    network.InterstitialLoaded.Add(&answers, [&answers](const std::string& id) {
        if (id == "probe") answers.seen.push_back("loaded");
    });
    network.InterstitialFailed.Add(&answers, [&answers](const std::string& id, const std::string&) {
        if (id == "probe") answers.seen.push_back("failed");
    });
    network.RequestInterstitial("probe", "", "");
    game.RunFor(1);
    ASSERT_EQ(answers.seen, std::vector<std::string>{"loaded"});

    // No frame passes between showing the ad and asking again, so the request meets a unit whose
    // ad is up.
    network.ShowInterstitial("probe");
    network.RequestInterstitial("probe", "", "");
    game.RunFor(2);
    // Comparing the whole list shows that the second request got one answer, a failure, and no
    // late "loaded" after it.
    EXPECT_EQ(answers.seen, (std::vector<std::string>{"loaded", "failed"}));
    EXPECT_TRUE(game.Shows("LocalAds/Interstitial")) << "the ad on the screen stays";
}

}  // namespace

namespace {

// Adds nothing to Component; it only gives Initialize a component in the scene to be called with.
class Host final : public Component {};

// Works with a bare Application and its own manager instead of a whole game, so the test decides
// when each Initialize comes.
TEST(AdsStart, RestartsWhileTheServiceStartsLeaveOneDeferredStart) {
    Application application;
    Host& host = World::Current().Root().AddChild("Host").Add<Host>();
    Production::MoPubAdManager ads;
    const LogLines warnings{Log::Level::Warning};
    const std::string unit = "unit";
    // No frame runs between the three calls, so the second and third arrive while the first start
    // is still under way.
    for (int restart = 0; restart < 3; ++restart) ads.Initialize(host, &unit, true);
    EXPECT_FALSE(ads.IsSdkInitialized()) << "still starting";
    application.RunFor(1);
    EXPECT_TRUE(ads.IsSdkInitialized());
    // Two restarts leave a single warning once frames run, so they were folded into one. A later
    // call, on a service already started, warns at once without a frame.
    EXPECT_EQ(warnings.Count("Mopub already initialized"), 1);
    ads.Initialize(host, &unit, true);
    EXPECT_EQ(warnings.Count("Mopub already initialized"), 2);
}

}  // namespace
