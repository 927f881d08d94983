/*
 * Fetches expected earnings for three ad formats from the document store and keeps them in one
 * shared set of records. FetchECPMs starts three separate requests, and each answer goes through
 * Delivering to the handler of its format, which fills that record through SetValuesFor. The
 * setters replace a whole record directly, so whichever of a setter and an answer comes last
 * decides the values. Until an answer arrives, the getters return what the record held before.
 */
#include "ads/AdvancedBiddingECMPs.h"

#include <charconv>

#include "services/analytics/FirebaseUserAnalytics.h"
#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/hub/Kestrium.h"
#include "services/user/UserProperties.h"

namespace BIToQKOverFirestore {
namespace {

using Record = AdvancedBiddingECMPs::ECPMonetisationValuesByNetworkData;

struct Records {
    Record interstitial, rewarded, banner;
};
Engine::Static<Records> records;

// Each cast matches one exact type and gives null for the others, so the types are tried in turn.
// A type not listed becomes an empty text, which SetValuesFor stores as 0.
std::string TextOf(const std::any& value) {
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return *text;
    if (const auto* number = std::any_cast<double>(&value)) return fmt::format("{}", *number);
    if (const auto* number = std::any_cast<float>(&value)) return fmt::format("{}", *number);
    if (const auto* number = std::any_cast<int>(&value)) return fmt::format("{}", *number);
    if (const auto* number = std::any_cast<std::int64_t>(&value)) return fmt::format("{}", *number);
    return {};
}

/// The document store answers with texts; the records read any value.
auto Delivering(void (*to)(const AdvancedBiddingECMPs::Document*)) {
    // Captures just the function pointer, so the callback can outlive FetchECPMs. The converted
    // map lives only for the call, so a handler must not keep its address.
    return [to](const std::map<std::string, std::string>& document) {
        const AdvancedBiddingECMPs::Document values(document.begin(), document.end());
        to(&values);
    };
}

}  // namespace

Record& AdvancedBiddingECMPs::InterstitialECPMonetisationValues() { return records->interstitial; }
Record& AdvancedBiddingECMPs::RewardedECPMonetisationValues() { return records->rewarded; }
Record& AdvancedBiddingECMPs::BannerECPMonetisationValues() { return records->banner; }
void AdvancedBiddingECMPs::SetInterstitalECPMs(const Record& record) { records->interstitial = record; }
void AdvancedBiddingECMPs::SetRewardedECPMs(const Record& record) { records->rewarded = record; }
void AdvancedBiddingECMPs::SetBannerECPMs(const Record& record) { records->banner = record; }

// Every request names its own handler, so the answers may come in any order, and one that fails
// doesn't affect the other two formats.
void AdvancedBiddingECMPs::FetchECPMs(const std::string& countryCode, const std::string& intAdUId,
                                      const std::string& rvAdUId, const std::string& bannerAdUId) {
    using Production::FirestoreManager;
    FirestoreManager::GetDocumentFromFireStore(countryCode, intAdUId, "InterstitialECPMs",
                                               Delivering(OnInterstitialResulted), true);
    FirestoreManager::GetDocumentFromFireStore(countryCode, rvAdUId, "RewardedECPMs", Delivering(OnRewardedResulted),
                                               true);
    FirestoreManager::GetDocumentFromFireStore(countryCode, bannerAdUId, "BannerECPMs", Delivering(OnBannerResulted),
                                               true);
}

void AdvancedBiddingECMPs::OnInterstitialResulted(const Document* result) {
    SetValuesFor(records->interstitial, result);
}
void AdvancedBiddingECMPs::OnRewardedResulted(const Document* result) { SetValuesFor(records->rewarded, result); }
void AdvancedBiddingECMPs::OnBannerResulted(const Document* result) { SetValuesFor(records->banner, result); }

// A null document leaves the whole record as it was, and a missing field keeps its old value. A
// field that is there but can't be read is set to 0 instead.
void AdvancedBiddingECMPs::SetValuesFor(Record& targetData, const Document* resultDict) {
    if (!resultDict) return KestriumLogger::LogError("ECPM Fetching is failed!");
    // The record's fields, in their order: only one.
    const std::pair<const char*, float*> fields[] = {{"Facebook", &targetData.Facebook}};
    // A field is added to the fetch by adding its name and address to the table above; the loop
    // needs no change.
    for (const auto& [name, field] : fields) {
        const auto entry = resultDict->find(name);
        if (entry == resultDict->end()) {
            KestriumLogger::LogError(fmt::format("Field named \"{}\" could not be found in Firestore!", name));
            continue;
        }
        const std::string text = TextOf(entry->second);
        float value = 0;
        // The end is checked as well as the error, because from_chars stops quietly at the first
        // character that doesn't fit: "2500" is stored as 2.5, but "2500x" as 0. A leading space
        // or plus sign also gives 0.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        *field = error == std::errc{} && end == text.data() + text.size() && !text.empty() ? value * 0.001f : 0;
    }
}

}  // namespace BIToQKOverFirestore
