#include <fstream>

#include "ads/QK_AdUtility.h"
#include "playtest/Playtest.h"

namespace {

/// A first launch, where nobody has answered the consent dialog yet.
PlaytestOptions FirstLaunch() { return {.game = MiniGameTypes::RedLightGreenLight, .attended = false}; }

/// A later launch, whose player accepted on the first, with no gap between interstitials. The test tool deals
/// with the ads itself, so that they wait for their picture.
PlaytestOptions NoGap() {
    PlaytestOptions options{.game = MiniGameTypes::RedLightGreenLight,
                            .prepare = [] { Store::SetInt("LocalAds.Consent", 4); },
                            .attended = false};
    static const TempFolder folder;
    const auto source = folder.Path() / "no-interstitial-gap.json";
    std::ofstream{source} << R"({"InterstitialShowGap": 0})";
    options.launch.settings.Set("remote_config.source", source.string());
    return options;
}

void ShowVideo(Playtest& game, float watched) {
    game.RunUntil([] { return QK_AdUtility::HasRewardedVideo(); }, 5);
    QK_AdUtility::ShowRewardedAd("RewardedChest");
    game.RunFor(watched);
}

const Listed<ScreenShot> screens[] = {
    {{"ad-consent", FirstLaunch, [](Playtest& game) { game.RunFor(0.5f); }}},
    {{"ad-banner", NoGap, [](Playtest& game) { game.RunFor(2); }}},
    {{"ad-interstitial", NoGap,
      [](Playtest& game) {
          game.RunFor(2);
          QK_AdUtility::ShowInterstitialAd("");
          game.RunFor(0.5f);
      }}},
    {{"ad-rewarded", NoGap, [](Playtest& game) { ShowVideo(game, 1.2f); }}},
    {{"ad-rewarded-earned", NoGap, [](Playtest& game) { ShowVideo(game, 3.5f); }}},
};

}  // namespace
