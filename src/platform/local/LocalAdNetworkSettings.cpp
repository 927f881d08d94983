#include "platform/local/LocalAdNetworkSettings.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/Settings.h"

namespace Platform::Ads {
namespace {

using Json = nlohmann::json;

template <class T>
void Read(const Json& object, const char* key, T& field, bool (*valid)(const T&)) {
    if (!object.contains(key)) return;
    try {
        field = object.at(key).get<T>();
    } catch (const Json::exception&) {
        throw std::invalid_argument(fmt::format("The ad network setting \"{}\" has the wrong type", key));
    }
    if (!valid(field)) throw std::invalid_argument(fmt::format("The ad network setting \"{}\" is out of range", key));
}

bool Fraction(const float& value) { return value >= 0 && value <= 1; }
bool NotNegative(const float& value) { return value >= 0; }
bool Any(const bool&) { return true; }
bool NotEmpty(const std::string& text) { return !text.empty(); }

}  // namespace

LocalAdNetworkSettings LocalAdNetworkSettings::FromJson(const std::string& json) {
    const Json object = Json::parse(json, nullptr, false);
    if (!object.is_object()) throw std::invalid_argument("The ad network settings are not a JSON object");
    LocalAdNetworkSettings settings;
    Read(object, "fillRate", settings.fillRate, Fraction);
    Read(object, "loadSeconds", settings.loadSeconds, NotNegative);
    Read(object, "failToPlayRate", settings.failToPlayRate, Fraction);
    Read(object, "expirySeconds", settings.expirySeconds, NotNegative);
    Read(object, "reachable", settings.reachable, Any);
    Read(object, "rewardedSeconds", settings.rewardedSeconds, NotNegative);
    Read(object, "country", settings.country, NotEmpty);
    Read(object, "failureText", settings.failureText, NotEmpty);
    return settings;
}

LocalAdNetworkSettings LocalAdNetworkSettings::FromSettings(const Settings& settings) {
    Json object = Json::object();
    for (const char* key : {"fillRate", "loadSeconds", "failToPlayRate", "expirySeconds", "reachable",
                            "rewardedSeconds", "country", "failureText"}) {
        const Settings::Value* value = settings.ValueOf(std::string{"ads.local_network."} + key);
        if (!value) continue;
        std::visit([&object, key](const auto& given) { object[key] = given; }, *value);
    }
    return FromJson(object.dump());
}

}  // namespace Platform::Ads
