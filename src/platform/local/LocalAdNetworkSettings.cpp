/*
 * Turns a JSON text or the dotted keys of the settings into one checked LocalAdNetworkSettings.
 * FromSettings gathers the known keys into a JSON object and hands its text to FromJson, so both
 * roads share the same checks of kind and range. A value that fails a check ends the whole call
 * with an exception, so no half-filled result gets out.
 */
#include "platform/local/LocalAdNetworkSettings.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

#include "platform/Settings.h"

namespace Platform::Ads {
namespace {

using Json = nlohmann::json;

/// Longer than any ad of a desktop's stand-in network needs, and short enough to count in whole seconds.
constexpr float LongestSeconds = 3600;

// FromSettings looks up these names alone: a field that FromJson reads but this list lacks can't
// be set from the settings file.
constexpr const char* Keys[] = {"fillRate",  "loadSeconds",     "failToPlayRate", "expirySeconds",
                                "reachable", "rewardedSeconds", "country",        "failureText"};

std::invalid_argument WrongType(std::string_view key) {
    return std::invalid_argument(fmt::format("The ad network setting \"{}\" has the wrong type", key));
}

/// Of the kind the field holds, and no other: a number is no switch, and a switch is no number.
template <class T>
bool IsOfKind(const Json& value) {
    if constexpr (std::is_same_v<T, bool>)
        return value.is_boolean();
    else if constexpr (std::is_same_v<T, std::string>)
        return value.is_string();
    else
        return value.is_number();
}

// The field is written before its range is checked, so it may hold the refused value after a
// throw. FromJson reads into a local that goes away with the exception.
template <class T>
void Read(const Json& object, const char* key, T& field, bool (*valid)(const T&)) {
    if (!object.contains(key)) return;
    if (!IsOfKind<T>(object.at(key))) throw WrongType(key);
    field = object.at(key).get<T>();
    if (!valid(field)) throw std::invalid_argument(fmt::format("The ad network setting \"{}\" is out of range", key));
}

bool Fraction(const float& value) { return value >= 0 && value <= 1; }
bool Duration(const float& value) { return value >= 0 && value <= LongestSeconds; }
bool Any(const bool&) { return true; }
bool NotEmpty(const std::string& text) { return !text.empty(); }

}  // namespace

LocalAdNetworkSettings LocalAdNetworkSettings::FromJson(const std::string& json) {
    // With exceptions off, malformed text gives a discarded value, which is no object. Broken JSON
    // and a valid "[1]" therefore meet the same error below.
    const Json object = Json::parse(json, nullptr, false);
    if (!object.is_object()) throw std::invalid_argument("The ad network settings are not a JSON object");
    LocalAdNetworkSettings settings;
    Read(object, "fillRate", settings.fillRate, Fraction);
    Read(object, "loadSeconds", settings.loadSeconds, Duration);
    Read(object, "failToPlayRate", settings.failToPlayRate, Fraction);
    Read(object, "expirySeconds", settings.expirySeconds, Duration);
    Read(object, "reachable", settings.reachable, Any);
    Read(object, "rewardedSeconds", settings.rewardedSeconds, Duration);
    Read(object, "country", settings.country, NotEmpty);
    Read(object, "failureText", settings.failureText, NotEmpty);
    return settings;
}

LocalAdNetworkSettings LocalAdNetworkSettings::FromSettings(const Settings& settings) {
    constexpr std::string_view Prefix = "ads.local_network.";
    // An object given for a setting reaches here as keys below its name.
    for (const std::string& key : settings.KeysUnder(Prefix)) {
        const std::string_view field = std::string_view{key}.substr(Prefix.size());
        const auto dot = field.find('.');
        // "ads.local_network.fillRate.x" leaves "fillRate.x", whose head "fillRate" is a known
        // field that takes a single value, so it is refused. An unknown head passes without a
        // word.
        if (dot != std::string_view::npos && std::ranges::find(Keys, field.substr(0, dot)) != std::end(Keys))
            throw WrongType(field.substr(0, dot));
    }
    Json object = Json::object();
    for (const char* key : Keys) {
        const Settings::Value* value = settings.ValueOf(std::string{Prefix} + key);
        // A key that isn't set stays out of the object, which lets Read keep the default.
        if (!value) continue;
        std::visit([&object, key](const auto& given) { object[key] = given; }, *value);
    }
    return FromJson(object.dump());
}

}  // namespace Platform::Ads
