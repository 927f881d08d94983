#include "ads/AdsTest.h"
#include "ads/GDPRManager.h"

namespace {

using Vornhale::Kestrium::StandIns;

struct AnswerCase {
    const char* button;
    bool stored;
    std::vector<bool> toAttribution;  ///< Only a change of the stored flag is sent.
    std::vector<bool> toAnalytics;
};

class ConsentDialog : public testing::TestWithParam<AnswerCase> {};

TEST_P(ConsentDialog, AsksOnTheFirstLaunchOnlyAndItsAnswerReachesTheServices) {
    const AnswerCase& answer = GetParam();
    const TempFolder folder;
    {
        Playtest game{OptionsFor({.consentAnswered = false, .dataFolder = folder.Path()})};
        ASSERT_TRUE(game.Shows("LocalAds/Consent/Accept"));
        EXPECT_TRUE(App().IsPaused());
        game.Tap(std::string{"LocalAds/Consent/"} + answer.button);
        EXPECT_TRUE(game.RunToPlay(5));
        EXPECT_FALSE(game.Shows("LocalAds/Consent"));

        EXPECT_EQ(Vornhale::Kestrium::IGDPRManager::QK_GDPR_CONSENT(), answer.stored);
        EXPECT_EQ(StandIns().attributionConsent, answer.toAttribution);
        EXPECT_EQ(StandIns().analyticsConsent, answer.toAnalytics);
    }
    Playtest again{OptionsFor({.consentAnswered = false, .dataFolder = folder.Path()})};
    EXPECT_TRUE(again.RunToPlay(5));
    again.RunFor(2);
    EXPECT_FALSE(again.Shows("LocalAds/Consent"));
    EXPECT_EQ(Vornhale::Kestrium::IGDPRManager::QK_GDPR_CONSENT(), answer.stored);
    // The stored answer goes with the start of the ads: personalised ads only with consent.
    const auto& start = Platform::Ads::LocalNetwork().StartedWith();
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->networks.front().mediationSettings.front().second, answer.stored ? "0" : "1");
}

INSTANTIATE_TEST_SUITE_P(Ads, ConsentDialog,
                         testing::Values(AnswerCase{"Decline", false, {false}, {false}},
                                         AnswerCase{"Accept", true, {}, {true}}),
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
    auto& consent = Vornhale::Kestrium::Kestrium::GDPRManager();
    ASSERT_TRUE(consent.CanCollectPersonalInfo());
    const std::size_t told = StandIns().analyticsConsent.size();

    consent.RevokeConsent();
    EXPECT_FALSE(Vornhale::Kestrium::IGDPRManager::QK_GDPR_CONSENT());
    EXPECT_FALSE(consent.CanCollectPersonalInfo());
    // The hub finds the flag already down, so attribution hears nothing; analytics is switched off.
    EXPECT_TRUE(StandIns().attributionConsent.empty());
    ASSERT_EQ(StandIns().analyticsConsent.size(), told + 1);
    EXPECT_FALSE(StandIns().analyticsConsent.back());

    consent.GrantConsent();
    EXPECT_TRUE(Vornhale::Kestrium::IGDPRManager::QK_GDPR_CONSENT());
    EXPECT_TRUE(StandIns().analyticsConsent.back());
}

}  // namespace
