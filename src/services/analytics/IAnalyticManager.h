/*
 * Declares the contract through which events, user properties, custom dimensions and consent reach
 * the analytics platforms. The SendEvent overloads differ in whether they name platforms, carry
 * parameters or carry a number. Bucket turns a number into the label of its range, and an
 * AnalyticDimension is a table it can read directly.
 */
#pragma once

#include <map>

#include "services/analytics/AnalyticParameters.h"

using AnalyticPlatforms = std::vector<AnalyticPlatform>;
/// Bucket names by their lower threshold, in ascending order.
using AnalyticDimension = std::vector<std::pair<std::string, int>>;

/// The analytics facade that the service layer sends through.
class IAnalyticManager {
public:
    virtual ~IAnalyticManager() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void EnableAnalytics() = 0;
    virtual void DisableAnalytics() = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetConsentStatus(bool consentStatus) = 0;
    virtual void SendEvent(const std::string& eventName, const AnalyticPlatforms& platforms) = 0;
    virtual void SendEvent(const std::string& eventName, float value, const AnalyticPlatforms& platforms) = 0;
    // The parameters are taken by value, so a caller that is done with its set can move it in.
    virtual void SendEvent(const std::string& label, AnalyticParameters parameters) = 0;
    virtual void SendEvent(const std::string& label, AnalyticParameters parameters, float value) = 0;
    virtual void SetCustomDimension(const std::string& label, int value, const AnalyticDimension& dimension) = 0;
    virtual void SetCustomDimension01(int value, const AnalyticDimension& dimension) = 0;
    virtual void SetCustomDimension02(int value, const AnalyticDimension& dimension) = 0;
    virtual void SetCustomDimension03(int value, const AnalyticDimension& dimension) = 0;
    virtual void SetUserProperty(const std::string& propertyLabel, int value, const std::vector<int>& valueList) = 0;
    virtual void SetUserProperty(const std::string& propertyLabel, const std::string& value) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

/// The entry of the last threshold at or below `value`; nothing below the first (or above the last: the last).
template <class Entry>
std::optional<Entry> Bucket(int value, const std::vector<std::pair<Entry, int>>& thresholds) {
    // With thresholds low 0, mid 10 and high 50, a value of 10 stops at 50 and gives mid, while -1
    // stops at the first entry and gives nothing. Of two equal thresholds the later entry wins.
    if (thresholds.empty()) return std::nullopt;
    if (value > thresholds.back().second) return thresholds.back().first;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (thresholds[i].second > value) {
            if (i == 0) return std::nullopt;
            return thresholds[i - 1].first;
        }
    }
    // Reached when the value equals the last threshold, because no entry is then greater and the
    // check above lets equality through.
    return thresholds.back().first;
}
