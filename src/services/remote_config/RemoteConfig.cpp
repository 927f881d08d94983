#include "services/remote_config/RemoteConfig.h"

#include <charconv>

#include "services/analytics/FirebaseManager.h"
#include "services/analytics/QK_AnalyticsUtility.h"
#include "services/hub/Kestrium.h"

namespace {

Routine WaitForCore(Action then) {
    co_await Until([] { return FirebaseManager::InitializeStatus() >= FirebaseInitializeStatus::Initialized; });
    then();
}

void OnHub(Action then) {
    if (Kestrium* hub = Kestrium::Instance()) return void(hub->Start(WaitForCore(std::move(then))));
    Log::Error("Kestrium -> There is no service hub to wait on");
}

std::optional<std::string> Lookup(const std::map<std::string, std::string>& config, const std::string& key) {
    const auto found = config.find(key);
    return found == config.end() ? std::nullopt : std::optional{found->second};
}

template <class Number>
bool ParseWhole(std::string_view text, Number& value) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

std::optional<bool> ParseSwitch(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const auto first = text.find_first_not_of(" \t");
    text = first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t") - first + 1);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

std::vector<std::string> SplitAt(const std::string& text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + separator.size()) {
        pieces.push_back(text.substr(start, end - start));
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

template <class T, class Parse>
std::vector<T> ParseList(const std::string& text, const char* name, Parse parse) {
    std::vector<T> values;
    for (const std::string& piece : SplitAt(text, ",")) {
        T value{};
        if (!parse(piece, value)) {
            Log::Error("[{}] Comma Separated Values are not in a valid format!", name);
            value = T{};
        }
        values.push_back(value);
    }
    return values;
}

}  // namespace

// The client

void FirebaseRCManager::Initialize() {
    State& state = *_state;
    if (state.isInited || std::exchange(state.starting, true)) return;
    OnHub([] {
        if (FirebaseManager::InitializeStatus() != FirebaseInitializeStatus::Initialized) {
            KestriumLogger::LogError("Remote configuration can't start: the app services did not start");
            return RCManager::SettleWithoutClient();
        }
        UpdateCurrentConfig();
        _state->isInited = true;
        _state->initialized.Raise();
    });
}

void FirebaseRCManager::FetchConfigAsync() {
    OnHub([] {
        auto& services = *Platform::Sdks::Current().appServices;
        if (!IsInited()) {
            KestriumLogger::LogError("FirebaseRCManager is NOT INITIALIZED YET!");
            return FetchCompleted(false);
        }
        services.FetchRemoteValues([&services](bool ok, const std::string& error) {
            // A fetch that failed is a failure, even though activating the values held before would succeed.
            if (!ok) {
                FetchCompleted(false);
                return KestriumLogger::LogError("FirebaseRCFetching Failed! " + error);
            }
            services.ActivateRemoteValues([](bool activated) {
                FetchCompleted(activated);
                if (!activated) KestriumLogger::LogError("FirebaseRCFetching Failed! The values were not activated");
            });
        });
    });
}

void FirebaseRCManager::UpdateCurrentConfig() {
    _state->currentConfig = Platform::Sdks::Current().appServices->ActivatedValues();
}

std::string FirebaseRCManager::GetStringValue(const std::string& key, const std::string& defaultValue) {
    return Lookup(_state->currentConfig, key).value_or(defaultValue);
}

double FirebaseRCManager::GetDoubleValue(const std::string& key, double defaultValue) {
    double value = 0;
    const auto text = Lookup(_state->currentConfig, key);
    return text && ParseWhole(*text, value) && std::isfinite(value) ? value : defaultValue;
}

long long FirebaseRCManager::GetLongValue(const std::string& key, long long defaultValue) {
    long long value = 0;
    const auto text = Lookup(_state->currentConfig, key);
    return text && ParseWhole(*text, value) ? value : defaultValue;
}

bool FirebaseRCManager::GetBooleanValue(const std::string& key, bool defaultValue) {
    const auto text = Lookup(_state->currentConfig, key);
    return text ? ParseSwitch(*text).value_or(defaultValue) : defaultValue;
}

// Lists and versions

namespace ABTRConfig {

std::vector<int> Utilities::CSVToIntegerArray(const std::string& text) {
    return ParseList<int>(text, "CSVToIntegerArray",
                          [](const std::string& piece, int& v) { return ParseWhole(piece, v); });
}

std::vector<long long> Utilities::CSVToLongArray(const std::string& text) {
    return ParseList<long long>(text, "CSVToLongArray",
                                [](const std::string& piece, long long& v) { return ParseWhole(piece, v); });
}

std::vector<float> Utilities::CSVToFloatArray(const std::string& text) {
    return ParseList<float>(text, "CSVToFloatArray", [](const std::string& piece, float& v) {
        std::string plain = piece;
        std::erase(plain, ',');
        return ParseWhole(plain, v) && std::isfinite(v);
    });
}

std::vector<bool> Utilities::CSVToBoolArray(const std::string& text) {
    std::vector<bool> values;
    for (const auto& piece : SplitAt(text, ",")) {
        const bool isNumber = piece.find_first_of("01") != std::string::npos;
        const auto value = isNumber ? std::nullopt : ParseSwitch(piece);
        if (!value) Log::Error("[CSVToBoolArray] Comma Separated Values are not in a valid format!");
        values.push_back(value.value_or(false));
    }
    return values;
}

std::vector<std::string> Utilities::CSVToStringArray(const std::string& text) {
    const auto first = text.find_first_not_of('"');
    if (first == std::string::npos) return {""};
    const std::string inner = text.substr(first, text.find_last_not_of('"') - first + 1);
    return SplitAt(inner, STRINGSEPERATOR);
}

}  // namespace ABTRConfig

namespace {

std::vector<int> VersionParts(const std::string& version) {
    std::vector<int> parts;
    for (const auto& piece : SplitAt(version, ".")) {
        int part = 0;
        ParseWhole(piece, part);
        parts.push_back(part);
    }
    return parts;
}

}  // namespace

bool StringUtilities::IsVersionGreaterThanOrEqual(const std::string& thisVersion, const std::string& fromVersion) {
    const auto mine = VersionParts(thisVersion), from = VersionParts(fromVersion);
    for (std::size_t i = 0; i < std::min(mine.size(), from.size()); ++i) {
        if (mine[i] != from[i]) return mine[i] > from[i];
    }
    return mine.size() >= from.size();
}

bool StringUtilities::IsVersionLessThanOrEqual(const std::string& thisVersion, const std::string& fromVersion) {
    const auto mine = VersionParts(thisVersion), from = VersionParts(fromVersion);
    for (std::size_t i = 0; i < std::min(mine.size(), from.size()); ++i) {
        if (mine[i] != from[i]) return mine[i] < from[i];
    }
    return from.size() >= mine.size();
}
