#include "ads/AdsTest.h"
#include "ads/GDPRManager.h"
#include "services/analytics/QK_AnalyticsUtility.h"
#include "services/hub/Kestrium.h"

namespace {

/// The analytics records of the launch so far: events of the app services and of the design service.
struct Collected {
    std::size_t events = 0;
    std::size_t designs = 0;

    static Collected Now() {
        const auto count = [](const std::string& file, const char* kind) {
            return std::size_t(std::ranges::count_if(
                OutboxOf(file), [kind](const nlohmann::json& record) { return record.value("kind", "") == kind; }));
        };
        return {count("events.jsonl", "event"), count("design-events.jsonl", "design")};
    }
};

/// The values that the attribution's consent events carried, in order.
std::vector<std::string> ConsentSentToAttribution() {
    std::vector<std::string> values;
    for (const auto& event : AttributionsOf(Tokens::Consent)) values.push_back(ParameterOf(event, "ok"));
    return values;
}

/// Whether an event sent now is collected by the analytics services.
bool Collects(Playtest& game, const std::string& probe) {
    QK_AnalyticsUtility::SendEvent(probe, false, false);
    game.RunFor(0.1f);
    return AnalyticsCount(probe) == 1;
}

struct AnswerCase {
    const char* button;
    bool stored;
    std::vector<std::string> toAttribution;  ///< Only a change of the stored flag is sent.
};

class ConsentDialog : public testing::TestWithParam<AnswerCase> {};

TEST_P(ConsentDialog, AsksOnTheFirstLaunchOnlyAndItsAnswerReachesTheServicesOnEveryLaunch) {
    const AnswerCase& answer = GetParam();
    const TempFolder folder;
    std::size_t attributed = 0;
    {
        Playtest game{OptionsFor({.consentAnswered = false, .dataFolder = folder.Path()})};
        // The first level waits for the answer.
        ASSERT_TRUE(game.Shows("LocalAds/Consent/Accept"));
        EXPECT_NE(World::Current().SceneName(), "Main");
        EXPECT_TRUE(App().IsPaused());
        game.Tap(std::string{"LocalAds/Consent/"} + answer.button);
        EXPECT_TRUE(game.RunToPlay(5));
        EXPECT_FALSE(game.Shows("LocalAds/Consent"));

        EXPECT_EQ(IGDPRManager::QK_GDPR_CONSENT(), answer.stored);
        EXPECT_EQ(ConsentSentToAttribution(), answer.toAttribution);
        EXPECT_EQ(Collects(game, "ProbeFirstLaunch"), answer.stored);
        attributed = ConsentSentToAttribution().size();
    }
    Playtest again{OptionsFor({.consentAnswered = false, .dataFolder = folder.Path()})};
    const Collected atStart = Collected::Now();
    EXPECT_TRUE(again.RunToPlay(5));
    again.RunFor(2);
    EXPECT_FALSE(again.Shows("LocalAds/Consent"));
    EXPECT_EQ(IGDPRManager::QK_GDPR_CONSENT(), answer.stored);
    // A declined answer holds on a later launch too: nothing of the level's play is collected.
    const Collected played = Collected::Now();
    EXPECT_EQ(played.events > atStart.events, answer.stored);
    EXPECT_EQ(played.designs > atStart.designs, answer.stored);
    EXPECT_EQ(Collects(again, "ProbeLaterLaunch"), answer.stored);
    EXPECT_EQ(ConsentSentToAttribution().size(), attributed) << "the stored answer did not change";
    // The stored answer goes with the start of the ads: personalised ads only with consent.
    const auto& start = Platform::Ads::LocalNetwork().StartedWith();
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->networks.front().mediationSettings.front().second, answer.stored ? "0" : "1");
}

INSTANTIATE_TEST_SUITE_P(Ads, ConsentDialog,
                         testing::Values(AnswerCase{"Decline", false, {"0"}}, AnswerCase{"Accept", true, {}}),
                         [](const auto& info) { return std::string{info.param.button}; });

TEST(ConsentDialog, TheBotsAnswerItAsAPlayerWould) {
    Playtest game{OptionsFor({.consentAnswered = false, .attended = true})};
    EXPECT_TRUE(game.RunToPlay(5));
    EXPECT_FALSE(game.Shows("LocalAds/Consent"));
    EXPECT_EQ(Platform::Ads::LocalNetwork().ShouldShowConsentDialog(), false);
}

}  // namespace

namespace {

TEST(ConsentManager, ARevokeIsStoredBeforeTheServiceHearsOfIt) {
    Playtest game{OptionsFor({})};
    game.RunFor(0.5f);
    auto& consent = *Kestrium::GDPRManager;
    ASSERT_TRUE(consent.CanCollectPersonalInfo());
    ASSERT_TRUE(Collects(game, "ProbeBefore"));

    consent.RevokeConsent();
    EXPECT_FALSE(IGDPRManager::QK_GDPR_CONSENT());
    EXPECT_FALSE(consent.CanCollectPersonalInfo());
    // The hub finds the flag already down, so attribution hears nothing; analytics is switched off.
    EXPECT_TRUE(ConsentSentToAttribution().empty());
    EXPECT_FALSE(Collects(game, "ProbeRevoked"));

    consent.GrantConsent();
    EXPECT_TRUE(IGDPRManager::QK_GDPR_CONSENT());
    EXPECT_TRUE(Collects(game, "ProbeGranted"));
}

}  // namespace
