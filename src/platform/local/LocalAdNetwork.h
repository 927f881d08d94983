/*
 * Declares the desktop ad network, which answers the mediation interface from local settings and
 * timers. Interstitial and rewarded requests share one path and one table of units, while banners
 * are kept in tables of their own. Calls that make sense for a real network alone, such as those
 * for plugins or location, do nothing.
 */
#pragma once

#include <map>

#include "engine/Engine.h"
#include "platform/AdsMediation.h"
#include "platform/local/LocalAdNetworkSettings.h"
#include "platform/local/LocalAdScreens.h"

namespace Platform::Ads {

/// The ad-mediation service of a desktop: it fills requests after a delay, by its settings, and draws its ads and its
/// consent dialog itself. A full-screen ad pauses the application until it closes, once.
class LocalAdNetwork final : public Mediation, public Tracked {
public:
    LocalAdNetwork();

    // Also affects work under way: fill rate and reachability are read when an answer comes due. A
    // delay that is already running keeps its length.
    void Configure(const LocalAdNetworkSettings& settings) { _settings = settings; }
    const LocalAdNetworkSettings& Settings() const { return _settings; }

    void Start(const StartSettings& settings) override;
    bool IsStarted() const override { return _started; }
    std::string Name() const override { return "Local ad network"; }
    void LoadPlugins(Format, const std::vector<std::string>&) override {}
    void ReportApplicationOpen(const std::string&) override {}
    void EnableLocation(bool) override {}
    void StartAudienceNetwork() override {}
    void StartDemandOnly(const std::string&) override {}

    void CreateBanner(const std::string& adUnitId, BannerPlace place, int width, int height,
                      const std::string& keywords, const std::string& userKeywords) override;
    void SetBannerVisible(const std::string& adUnitId, bool visible) override;
    void RefreshBanner(const std::string&, const std::string&, const std::string&) override {}
    void DestroyBanner(const std::string& adUnitId) override;

    void RequestInterstitial(const std::string& adUnitId, const std::string&, const std::string&) override {
        Request(adUnitId, Format::Interstitial);
    }
    void ShowInterstitial(const std::string& adUnitId) override;

    void RequestRewarded(const std::string& adUnitId, const std::string&, const std::string&, double, double,
                         const std::string&) override {
        Request(adUnitId, Format::Rewarded);
    }
    bool HasRewarded(const std::string& adUnitId) const override;
    void ShowRewarded(const std::string& adUnitId, const std::string& customData) override;
    // The label and amount have to match what PlayVideo reports through RewardedReceived, which is
    // also "Reward" and 1.
    std::vector<RewardOption> AvailableRewards(const std::string&) const override { return {{"Reward", 1}}; }
    void SelectReward(const std::string&, const RewardOption&) override {}

    std::optional<bool> IsGdprApplicable() const override { return true; }
    bool ShouldShowConsentDialog() const override;
    /// Stores an answer as an earlier launch's dialog would have, so that this launch asks nothing.
    static void RememberConsent(bool consented);
    void LoadConsentDialog() override;
    bool IsConsentDialogReady() const override { return _consentDialogReady; }
    void ShowConsentDialog() override;
    bool CanCollectPersonalInfo() const override;
    ConsentState CurrentConsentState() const override;
    // Takes the same path as a click in the dialog, so the answer is stored and ConsentChanged is
    // raised.
    void GrantConsent() override { ChangeConsent(ConsentState::Consented); }
    void RevokeConsent() override { ChangeConsent(ConsentState::Denied); }

    // A full-screen ad holds the application, and the timers that Later starts on this object have
    // to go on meanwhile.
    bool RunsWhilePaused() const override { return true; }

    /// Every request for an interstitial or rewarded ad, as it arrives.
    Event<Format, const std::string&> RequestReceived;
    /// The settings of the start, once started.
    const std::optional<StartSettings>& StartedWith() const { return _startedWith; }

private:
    // A request leads from Empty to Loading, an answer to Ready or back to Empty, and showing to
    // Showing. Expiry, a failure to play and closing lead back to Empty.
    enum class State { Empty, Loading, Ready, Showing };
    struct Unit {
        Format format = Format::Interstitial;
        State state = State::Empty;
        // Goes up with a new request and when a full-screen ad closes. Timers carry the value they
        // began with and do nothing when it no longer matches.
        int generation = 0;
    };

    void Request(const std::string& adUnitId, Format format);
    void Answer(const std::string& adUnitId, int generation);
    void Expire(const std::string& adUnitId, int generation);
    void Later(float seconds, Action action);
    // A chance of 1 or more succeeds without using a die. Below that, a chance of 0.25 succeeds
    // when the die shows less than 0.25.
    bool Rolls(float chance) { return chance >= 1 || _dice.Value() < chance; }
    void TrackImpression(const std::string& adUnitId, Format format);
    Impression ImpressionOf(Format format) const;

    void OpenFullScreen(const std::string& adUnitId, Local::FullScreenAd ad);
    void CloseFullScreen(const std::string& adUnitId);
    Routine PlayVideo(std::string adUnitId);
    void ChangeConsent(ConsentState state);

    LocalAdNetworkSettings _settings;
    Dice _dice;
    bool _started = false;
    bool _consentDialogReady = false;
    // Units are added on first use and not erased, so a reference to one stays good while event
    // handlers add others.
    std::map<std::string, Unit> _units;
    std::map<std::string, Ref<SceneObject>> _banners;
    // Kept apart from _banners because a wish can come before the banner exists. DestroyBanner
    // leaves it in place, so a banner made again for that unit keeps the last choice.
    std::map<std::string, bool> _bannerVisible;
    // Filled from OpenFullScreen to CloseFullScreen. It is shared by interstitial and rewarded
    // ads, so an open ad of either kind blocks both show calls.
    std::optional<Local::FullScreenAd> _showing;
    // Set while the dialog is open and cleared by the first answer.
    Ref<SceneObject> _consentDialog;
    std::optional<StartSettings> _startedWith;
};

/// This launch's local network, which `Service()` is.
LocalAdNetwork& LocalNetwork();

}  // namespace Platform::Ads
