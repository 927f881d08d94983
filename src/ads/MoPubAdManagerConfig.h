#pragma once

#include <string>
#include <vector>

/// The ad units of each format. The first entry of a list is the one the game uses.
struct MoPubAdManagerConfig {
    struct AdInfo {
        std::string name;
        std::string id;
    };

    std::vector<AdInfo> InterstitialAdUnits;
    std::vector<AdInfo> RewardedAdUnits;
    std::vector<AdInfo> RichMediaAdUnits;
    std::vector<AdInfo> BannerAdUnits;
};

/// The ids and keys of the mediated networks; an empty one leaves its network out.
struct AdditionalNetworkConfig {
    std::string AdMobAppIdAndroid, AdMobAppIdIOS;
    std::string PangleAppIdAndroid, PangleAppIdIOS;
    std::string IronSourceAppKeyIOS, IronSourceAppKeyAndroid;
    std::string FyberAppIdAndroid, FyberAppIdIOS;
    std::string InmobiAppIdAndroid, InmobiAppIdIOS;
    std::string TapjoySDKKeyAndroid, TapjoySDKKeyIOS;
    std::string VungleAppIdAndroid, VungleAppIdIOS;
    std::string EngineAdsGameIdAndroid, EngineAdsGameIdIOS;
    std::string MintegralAppIdAndroid, MintegralAppIdIOS;
    std::string MintegralAppKeyAndroid, MintegralAppKeyIOS;
    std::string AmazonAPIKeyAndroid, AmazonAPIKeyIOS;
    std::string AmazonBannerIdAndroid, AmazonBannerIdIOS;
    std::string AmazonInterstitialIdAndroid, AmazonInterstitialIdIOS;
    std::string AmazonRewardedIdAndroid, AmazonRewardedIdIOS;
};
