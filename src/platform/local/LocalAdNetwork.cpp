/*
 * Plays an ad-mediation service without a network: requests are answered after a delay, by dice
 * and settings, and full-screen ads, banners and the consent dialog are drawn as scene objects. A
 * request goes through Request and Answer to a Ready unit, which a show call opens with
 * OpenFullScreen and a click ends in CloseFullScreen. Delayed steps go through Later and check the
 * state again when they run, since much can change in between. One full-screen ad can be open at a
 * time, held in _showing. The consent answer lives in Store and not in a field.
 */
#include "platform/local/LocalAdNetwork.h"

#include "platform/Sdks.h"
#include "platform/Settings.h"
#include "platform/local/ConsentDialog.h"

namespace Platform::Ads {
namespace {

constexpr std::uint64_t DiceSeed = 0xAD5EED;
constexpr float BannerHeightPoints = 50;
/// Starting and loading the consent dialog take no network, so they are quick.
constexpr float LocalSeconds = 0.1f;
/// The answer, as the number of its state; none before the first answer.
constexpr const char* ConsentKey = "LocalAds.Consent";
constexpr const char* RewardLabel = "Reward";

Static<LocalAdNetwork> network;

// Both parameters are taken by value, so they live in the routine's own frame while it waits.
Routine AfterRealSeconds(float seconds, Action action) {
    co_await RealSeconds(seconds);
    action();
}

/// Revenue of one placeholder impression, in dollars, as if a network had paid it.
double RevenueOf(Format format) {
    switch (format) {
        case Format::Banner: return 0.0004;
        case Format::Interstitial: return 0.008;
        case Format::Rewarded: return 0.015;
    }
    return 0;
}

const char* NameOf(Format format) {
    switch (format) {
        case Format::Banner: return "Banner";
        case Format::Interstitial: return "Interstitial";
        case Format::Rewarded: return "Rewarded";
    }
    return "";
}

}  // namespace

Mediation& Service() { return *network; }
LocalAdNetwork& LocalNetwork() { return *network; }
// Local bid requests ask this too, so bids and ads fail together.
bool IsReachable() { return network->Settings().reachable; }
void ConfigureLocalNetwork(const LocalAdNetworkSettings& settings) { network->Configure(settings); }

// The dice start from a constant seed and not from the clock. The settings are taken once, as they
// are at this moment: a later Settings::Use does not reach the network, but Configure does.
LocalAdNetwork::LocalAdNetwork() : _dice(DiceSeed) {
    try {
        // The name before :: is looked up among types and namespaces, so this is
        // Platform::Settings and not the member function Settings(). If FromSettings throws, the
        // assignment doesn't happen and _settings keeps its defaults.
        _settings = LocalAdNetworkSettings::FromSettings(Settings::Current());
    } catch (const std::invalid_argument& error) {
        Log::Error("{}; the ad network keeps its defaults", error.what());
    }
}

void LocalAdNetwork::Later(float seconds, Action action) {
    Routines().Start(*this, AfterRealSeconds(seconds, std::move(action)));
}

void LocalAdNetwork::Start(const StartSettings& settings) {
    if (_started) return;
    _startedWith = settings;
    Later(LocalSeconds, [this, id = settings.adUnitId] {
        // Set before the event, so a handler of Started already sees IsStarted() as true.
        _started = true;
        Started(id);
    });
}

// Interstitial and rewarded

void LocalAdNetwork::Request(const std::string& adUnitId, Format format) {
    RequestReceived(format, adUnitId);
    // A unit asked for the first time is created here, Empty and with generation 0.
    Unit& unit = _units[adUnitId];
    if (unit.state == State::Showing) {
        // The ad on the screen stays as it is, and the request is still answered, once.
        return Later(_settings.loadSeconds, [this, adUnitId, format] {
            const std::string error = "The ad unit is showing an ad";
            format == Format::Interstitial ? InterstitialFailed(adUnitId, error) : RewardedFailed(adUnitId, error);
        });
    }
    // The new generation makes older timers of this unit void. Two quick requests get generations
    // 1 and 2; when the answer for 1 comes due the unit holds 2, so it is dropped and the pair
    // gets one answer. An ad that was Ready is given up in the same way, along with its expiry.
    unit = {.format = format, .state = State::Loading, .generation = unit.generation + 1};
    Later(_settings.loadSeconds, [this, adUnitId, generation = unit.generation] { Answer(adUnitId, generation); });
}

void LocalAdNetwork::Answer(const std::string& adUnitId, int generation) {
    Unit& unit = _units[adUnitId];
    if (unit.generation != generation || unit.state != State::Loading) return;
    // While the network is unreachable, && stops before Rolls, so no die is used.
    const bool fills = _settings.reachable && Rolls(_settings.fillRate);
    const std::string error = _settings.reachable ? _settings.failureText : "The network can't be reached";
    // The state changes before the events, so a handler of the loaded event can show the ad at
    // once.
    unit.state = fills ? State::Ready : State::Empty;
    if (fills) AdapterResponded(adUnitId, _settings.loadSeconds);
    if (unit.format == Format::Interstitial) fills ? InterstitialLoaded(adUnitId) : InterstitialFailed(adUnitId, error);
    if (unit.format == Format::Rewarded) fills ? RewardedLoaded(adUnitId) : RewardedFailed(adUnitId, error);
    if (fills && _settings.expirySeconds > 0) {
        // Carries the generation of this fill, so the timer can't expire an ad that a later
        // request loaded.
        Later(_settings.expirySeconds, [this, adUnitId, generation] { Expire(adUnitId, generation); });
    }
}

void LocalAdNetwork::Expire(const std::string& adUnitId, int generation) {
    Unit& unit = _units[adUnitId];
    // An ad that was shown in time is no longer Ready, so its timer ends here without an event.
    if (unit.generation != generation || unit.state != State::Ready) return;
    unit.state = State::Empty;
    unit.format == Format::Interstitial ? InterstitialExpired(adUnitId) : RewardedExpired(adUnitId);
}

bool LocalAdNetwork::HasRewarded(const std::string& adUnitId) const {
    // Uses find and not [], so that asking about an unknown unit doesn't create one.
    const auto unit = _units.find(adUnitId);
    return unit != _units.end() && unit->second.format == Format::Rewarded && unit->second.state == State::Ready;
}

void LocalAdNetwork::ShowInterstitial(const std::string& adUnitId) {
    Unit& unit = _units[adUnitId];
    // Does nothing, and raises no event, when the unit has no ad ready or another full-screen ad
    // is open.
    if (unit.state != State::Ready || _showing) return;
    unit.state = State::Showing;
    // With a rate of 0 no die is rolled, so the rolls that decide fills keep their sequence.
    if (_settings.failToPlayRate > 0 && Rolls(_settings.failToPlayRate)) {
        unit.state = State::Empty;
        // An interstitial that fails to play is reported as dismissed, with no shown event before
        // it.
        return Later(0, [this, adUnitId] { InterstitialDismissed(adUnitId); });
    }
    OpenFullScreen(adUnitId, Local::BuildInterstitial(Local::AdLayer()));
    Later(0, [this, adUnitId] { InterstitialShown(adUnitId); });
}

void LocalAdNetwork::ShowRewarded(const std::string& adUnitId, const std::string&) {
    Unit& unit = _units[adUnitId];
    if (unit.state != State::Ready || _showing) return;
    unit.state = State::Showing;
    if (_settings.failToPlayRate > 0 && Rolls(_settings.failToPlayRate)) {
        unit.state = State::Empty;
        // The failure comes first and the close second, so a caller that waits for the close to go
        // on still gets it.
        return Later(0, [this, adUnitId] {
            RewardedFailedToPlay(adUnitId, "The video could not be played");
            RewardedClosed(adUnitId);
        });
    }
    OpenFullScreen(adUnitId, Local::BuildRewarded(Local::AdLayer(), _settings.rewardedSeconds));
    // Must follow OpenFullScreen, which fills _showing.
    Routines().Start(_showing->root, PlayVideo(adUnitId));
    Later(0, [this, adUnitId] { RewardedShown(adUnitId); });
}

// Moves the progress on once a frame by real time. With a length of 30 and 12 seconds gone, played
// is 0.4 and 18 seconds are left. A length of 0 counts as fully played at once, which also avoids
// a division by zero.
Routine LocalAdNetwork::PlayVideo(std::string adUnitId) {
    const double start = Time::RealNow();
    const float length = _settings.rewardedSeconds;
    while (true) {
        if (!_showing) co_return;  // Closed early, in this very frame.
        const float played = length > 0 ? float(Time::RealNow() - start) / length : 1;
        Local::ShowProgress(*_showing, played, length * (1 - played));
        if (played >= 1) break;
        co_await NextFrame();
    }
    // Reached when the video has played to its end; an early close returns above without a reward.
    // The ad stays open afterwards until its close button is clicked.
    RewardedReceived(adUnitId, RewardLabel, 1);
}

void LocalAdNetwork::OpenFullScreen(const std::string& adUnitId, Local::FullScreenAd ad) {
    _showing.emplace(ad);
    // Must be matched by the Release in CloseFullScreen, with the same root.
    App().Hold(ad.root);
    ad.close.Clicked.Add(&ad.root, [this, adUnitId] { CloseFullScreen(adUnitId); });
    const Format format = _units[adUnitId].format;
    Later(0, [this, adUnitId, format] { TrackImpression(adUnitId, format); });
}

void LocalAdNetwork::CloseFullScreen(const std::string& adUnitId) {
    if (!_showing) return;
    // Taken before the reset below, which empties _showing. The reset stops PlayVideo and makes a
    // second close return at the top.
    SceneObject& root = _showing->root;
    _showing.reset();
    App().Release(root);
    root.SetActive(false);
    root.Destroy();
    Unit& unit = _units[adUnitId];
    unit.state = State::Empty;
    ++unit.generation;
    // Raised last, when the unit is Empty and _showing is clear, so a handler can request or show
    // the next ad straight away.
    unit.format == Format::Interstitial ? InterstitialDismissed(adUnitId) : RewardedClosed(adUnitId);
}

void LocalAdNetwork::TrackImpression(const std::string& adUnitId, Format format) {
    const Impression impression = ImpressionOf(format);
    ImpressionTracked(adUnitId, impression);
    AdImpressionTracked(impression.country);  // For the country check of the service layer.
}

Impression LocalAdNetwork::ImpressionOf(Format format) const {
    return {.adUnitFormat = NameOf(format),
            .lineItemId = fmt::format("local-{}", NameOf(format)),
            .lineItemName = fmt::format("local_placeholder-{}", NameOf(format)),
            .precision = "exact",
            .publisherRevenue = RevenueOf(format),
            .currency = "USD",
            .networkName = "LocalAds",
            .country = _settings.country};
}

// Banner

void LocalAdNetwork::CreateBanner(const std::string& adUnitId, BannerPlace, int, int, const std::string&,
                                  const std::string&) {
    // try_emplace leaves an existing entry alone, so a SetBannerVisible(false) made before this
    // call still holds when the banner loads.
    _bannerVisible.try_emplace(adUnitId, true);
    Later(_settings.loadSeconds, [this, adUnitId] {
        if (!_settings.reachable || !Rolls(_settings.fillRate)) {
            return BannerFailed(adUnitId, _settings.reachable ? _settings.failureText : "The network can't be reached");
        }
        // A banner that still exists is used again, so loading the same unit twice doesn't stack
        // two.
        if (!_banners[adUnitId]) _banners[adUnitId] = Local::BuildBanner(Local::AdLayer(), adUnitId);
        _banners[adUnitId]->SetActive(_bannerVisible[adUnitId]);
        BannerLoaded(adUnitId, BannerHeightPoints);
        TrackImpression(adUnitId, Format::Banner);
    });
}

// The wish is stored even when there is no banner yet; CreateBanner applies it once the banner is
// built.
void LocalAdNetwork::SetBannerVisible(const std::string& adUnitId, bool visible) {
    _bannerVisible[adUnitId] = visible;
    if (const auto banner = _banners.find(adUnitId); banner != _banners.end() && banner->second) {
        banner->second->SetActive(visible);
    }
}

void LocalAdNetwork::DestroyBanner(const std::string& adUnitId) {
    if (const auto banner = _banners.find(adUnitId); banner != _banners.end()) {
        if (banner->second) banner->second->Destroy();
        _banners.erase(banner);
    }
}

// Consent

bool LocalAdNetwork::ShouldShowConsentDialog() const { return !Store::Has(ConsentKey); }

// Writes the same key as ChangeConsent but raises no ConsentChanged.
void LocalAdNetwork::RememberConsent(bool consented) {
    Store::SetInt(ConsentKey, int(consented ? ConsentState::Consented : ConsentState::Denied));
}

ConsentState LocalAdNetwork::CurrentConsentState() const {
    // The stored number is forced into 0 to 4 before the cast, so a stray 9 reads as 4 and a -1 as
    // 0.
    return ConsentState(std::clamp(Store::GetInt(ConsentKey, int(ConsentState::Unknown)), 0, 4));
}

bool LocalAdNetwork::CanCollectPersonalInfo() const {
    const ConsentState state = CurrentConsentState();
    return state == ConsentState::Consented || state == ConsentState::PotentialWhitelist;
}

void LocalAdNetwork::LoadConsentDialog() {
    Later(LocalSeconds, [this] {
        _consentDialogReady = true;
        ConsentDialogLoaded();
    });
}

void LocalAdNetwork::ShowConsentDialog() {
    // Ignored before LoadConsentDialog has finished, and while a dialog is already open.
    if (!_consentDialogReady || _consentDialog) return;
    const Local::ConsentDialog dialog = Local::BuildConsentDialog(Local::AdLayer());
    _consentDialog = dialog.root;
    App().Hold(dialog.root);
    // Makes one click handler for each answer. The handlers copy the state and this, so they
    // outlive this function.
    const auto answer = [this](ConsentState state) {
        return [this, state] {
            if (!_consentDialog) return;
            // Clears _consentDialog as it takes the root, so when both buttons are clicked the
            // first answer counts and the second returns above.
            SceneObject& root = *std::exchange(_consentDialog, nullptr);
            App().Release(root);
            root.SetActive(false);
            root.Destroy();
            ChangeConsent(state);
        };
    };
    dialog.accept.Clicked.Add(&dialog.root, answer(ConsentState::Consented));
    dialog.decline.Clicked.Add(&dialog.root, answer(ConsentState::Denied));
    Later(0, [this] { ConsentDialogShown(); });
}

void LocalAdNetwork::ChangeConsent(ConsentState state) {
    // Read before the write, since the old state lives in the same stored key. The last argument
    // of the event is read after it, so it reflects the new state.
    const ConsentState old = CurrentConsentState();
    Store::SetInt(ConsentKey, int(state));
    ConsentChanged(old, state, CanCollectPersonalInfo());
}

}  // namespace Platform::Ads
