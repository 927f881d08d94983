/*
 * Works out an ad's network and estimated value from its line-item name, and its revenue as a
 * whole number. The value type decides everything through precision(), so it must be set before
 * SetLineItemName is called. Names that don't fit the pattern raise exceptions in the helpers,
 * which SetLineItemName turns into a log line and the formatIssue mark.
 */
#include "ads/AdRequestFillData.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "services/analytics/FirebaseUserAnalytics.h"
#include "services/analytics/InGameAnalyticsProvider.h"
#include "services/hub/Kestrium.h"
#include "services/user/UserProperties.h"

namespace {

/// The parts of a line-item name: what follows its first "_", split at every "-".
std::vector<std::string> PartsOf(const std::string& name) {
    const auto start = name.find('_');
    if (start == std::string::npos) throw std::invalid_argument("no part");
    std::vector<std::string> parts;
    // Starting on the underscore leaves it at the head of part 0: "ab_c-d" gives "_c" and "d". The
    // parts read below are 4 and 5, which it doesn't touch.
    std::size_t from = start;
    for (std::size_t dash; (dash = name.find('-', from)) != std::string::npos; from = dash + 1) {
        parts.push_back(name.substr(from, dash - from));
    }
    parts.push_back(name.substr(from));
    return parts;
}

const std::string& Part(const std::vector<std::string>& parts, std::size_t index) {
    if (index >= parts.size()) throw std::out_of_range("too few parts");
    return parts[index];
}

// Reads "_" as the decimal point, so "1_25" is 1.25, whatever the locale. The whole text must be a
// number; "1_25x" or an empty text throws.
double InvariantNumber(std::string text) {
    for (char& c : text) c = c == '_' ? '.' : c;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
        throw std::invalid_argument("not a number");
    }
    return value;
}

bool ContainsMarketplace(std::string name) {
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name.find("marketplace") != std::string::npos;
}

}  // namespace

int AdRequestFillData::precision() const {
    if (valueType == "publisher_defined") return 0;
    if (valueType == "exact") return 1;
    if (valueType == "estimated") return 2;
    return 3;
}

// A raw revenue of 0.01234 gives 1234, and the unset -1 gives -100000.
int AdRequestFillData::revenue() const { return int(std::nearbyint(float(rawRevenue * 100000))); }

void AdRequestFillData::SetLineItemName(const std::string& name) {
    _lineItemName = name;
    const int kind = precision();
    if (kind == 3) {
        networkName = "Undisclosed";
        return;
    }
    try {
        if (kind == 1) {
            // A network name that is already there wins. The default "na" counts as one, so the
            // name is parsed only if networkName was emptied before.
            if (!networkName.empty()) return;
            try {
                networkName = Part(PartsOf(name), 5);
            } catch (const std::exception&) {
                if (ContainsMarketplace(name)) networkName = "Mopub";
                // Thrown on to the outer handler, so the name is marked as a format issue even
                // when the marketplace fallback has supplied a network.
                throw;
            }
            return;
        }
        const auto parts = PartsOf(name);
        // For "x_a-b-c-d-1_5-Net", part 4 is "1_5", which gives 0.0015, and part 5 is "Net". The
        // estimate is stored first, so it stays even if part 5 is missing.
        _parsedEstValue = float(InvariantNumber(Part(parts, 4)) / 1000);
        if (networkName.empty()) networkName = Part(parts, 5);
    } catch (const std::exception&) {
        KestriumLogger::LogError("AdRequestFillData", "Line item name format is wrong!!");
        formatIssue = 1;
    }
}

std::string AdRequestFillData::GetFieldValues() const {
    std::string text = "\n+AdRequestFillData :\n";
    const auto line = [&text](const char* name, const auto& value) {
        text += fmt::format("|-{} : {} \n", name, value);
    };
    line("currency", currency);
    line("format", format);
    line("readyToUse", readyToUse);
    line("responseTime", responseTime);
    line("networkResponseTime", networkResponseTime);
    line("lineItemKey", lineItemKey);
    line("rawRevenue", rawRevenue);
    line("_lineItemName", _lineItemName);
    line("_parsedEstValue", _parsedEstValue);
    line("networkName", networkName);
    line("valueType", valueType);
    line("formatIssue", formatIssue);
    line("precision", precision());
    line("isExact", isExact());
    line("isUndisclosed", isUndisclosed());
    line("undisclosed", undisclosed());
    line("estValue", estValue());
    line("revenue", revenue());
    return text;
}
