#pragma once

#include <string>

namespace Platform {
class Settings;
}

namespace Platform::Ads {

/// How the local ad network behaves, so that every road of the layer above can be taken on a desktop. By default
/// every request fills quickly and every ad plays.
struct LocalAdNetworkSettings {
    float fillRate = 1;          ///< The chance that a request fills, from 0 to 1.
    float loadSeconds = 0.5f;    ///< Real seconds from a request to its answer.
    float failToPlayRate = 0;    ///< The chance that a full-screen ad fails to play.
    float expirySeconds = 0;     ///< Real seconds after which a loaded ad expires; 0 never.
    bool reachable = true;       ///< Whether the network can be reached at all.
    float rewardedSeconds = 3;   ///< The length of a rewarded video.
    std::string country = "ZZ";  ///< Reported with each impression; ZZ is unknown.
    std::string failureText = "No ads found for ad unit";

    /// From a JSON object whose keys are the field names above; missing keys keep their defaults. Throws
    /// `std::invalid_argument` that names the key on a wrong value.
    static LocalAdNetworkSettings FromJson(const std::string& json);
    /// From the keys under "ads.local_network" of the settings file, with the field names above.
    static LocalAdNetworkSettings FromSettings(const Settings& settings);
};

/// Replaces the settings of this launch's local network.
void ConfigureLocalNetwork(const LocalAdNetworkSettings& settings);

}  // namespace Platform::Ads
