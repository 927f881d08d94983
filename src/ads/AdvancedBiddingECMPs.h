#pragma once

#include <any>
#include <map>
#include <string>

namespace BIToQKOverFirestore {

/// One fallback revenue per impression for each ad format, for impressions whose revenue is not disclosed. The
/// values stay -1 unless a fetch fills them, and nothing starts one.
class AdvancedBiddingECMPs {
public:
    struct ECPMonetisationValuesByNetworkData {
        float Facebook = -1;
    };
    using Document = std::map<std::string, std::any>;

    static ECPMonetisationValuesByNetworkData& InterstitialECPMonetisationValues();
    static ECPMonetisationValuesByNetworkData& RewardedECPMonetisationValues();
    static ECPMonetisationValuesByNetworkData& BannerECPMonetisationValues();

    static void SetInterstitalECPMs(const ECPMonetisationValuesByNetworkData& record);
    static void SetRewardedECPMs(const ECPMonetisationValuesByNetworkData& record);
    static void SetBannerECPMs(const ECPMonetisationValuesByNetworkData& record);

    static void FetchECPMs(const std::string& countryCode, const std::string& intAdUId, const std::string& rvAdUId,
                           const std::string& bannerAdUId);
    static void OnInterstitialResulted(const Document* resultDict);
    static void OnRewardedResulted(const Document* resultDict);
    static void OnBannerResulted(const Document* resultDict);

    /// A null document leaves the record as it is.
    static void SetValuesFor(ECPMonetisationValuesByNetworkData& targetData, const Document* resultDict);
};

}  // namespace BIToQKOverFirestore
