/*
 * Turns JSON text into a flat table of dotted keys and typed values, and keeps one such table for
 * the running launch. FromFile reads the text and hands it to FromText, which parses it and lets
 * Flatten fill a new Settings through Set. Text or values of an unusable kind end in a
 * SettingsError that names the origin. The typed getters are lenient and give the fallback for a
 * value of another type, so CheckServiceSettings is the step that reports such a mismatch, for the
 * keys in its table. Current and Use share the one stored table.
 */
#include "platform/Settings.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Printable.h"
#include "engine/core/Static.h"

namespace Platform {
namespace {

// 1 << 20 is 1048576 bytes. FromFile passes this bound to the reader; FromText sets no bound of
// its own on the text it is given.
constexpr std::size_t MaxSettingsBytes = 1 << 20;
/// Far more than any setting needs, and few enough that a hostile file can't exhaust the stack.
constexpr int MaxDepth = 16;

// Walks the object depth first and writes into the one shared table: {"a": {"b": 1}} calls itself
// with prefix "a" and sets "a.b" to 1. Two spellings of one key, such as "a.b" beside a nested "a"
// with "b", land on the same entry, and the one set later stays.
void Flatten(const nlohmann::json& object, const std::string& prefix, Settings& into, std::string_view origin,
             int depth = 1) {
    for (const auto& [key, value] : object.items()) {
        const std::string name = prefix.empty() ? key : prefix + "." + key;
        // The outermost object is depth 1, so with MaxDepth 16 an object found inside the 16th
        // level is refused before the recursion goes on, while plain values at that level are
        // still taken.
        if (value.is_object() && depth == MaxDepth) {
            throw SettingsError(
                fmt::format("{}: \"{}\" is nested more than {} deep", origin, Engine::Printable(name, 60), MaxDepth));
        }
        if (value.is_object()) {
            Flatten(value, name, into, origin, depth + 1);
        } else if (value.is_boolean()) {
            into.Set(name, value.get<bool>());
        } else if (value.is_number()) {
            // Whole numbers and fractions both become double, the one numeric type of Value. Whole
            // numbers stay exact up to 2 to the power of 53.
            into.Set(name, value.get<double>());
        } else if (value.is_string()) {
            into.Set(name, value.get<std::string>());
        } else if (value.is_array()) {
            std::vector<std::string> texts;
            // One element that is not a text refuses the whole list, while an empty array is kept
            // as an empty list.
            for (const auto& element : value) {
                if (!element.is_string()) {
                    throw SettingsError(
                        fmt::format("{}: \"{}\" must be a list of texts", origin, Engine::Printable(name)));
                }
                texts.push_back(element.get<std::string>());
            }
            into.Set(name, std::move(texts));
        } else if (!value.is_null()) {
            throw SettingsError(fmt::format("{}: \"{}\" must be a text, a number, a switch or a list", origin,
                                            Engine::Printable(name)));
        }
    }
}

struct CurrentSettings {
    Settings settings;
};

Engine::Static<CurrentSettings> current;

}  // namespace

Settings Settings::FromText(std::string_view json, std::string_view origin) {
    nlohmann::json parsed;
    try {
        // Parse errors are rethrown as SettingsError, so a caller has one type to catch for both
        // bad JSON and bad values.
        parsed = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& error) {
        throw SettingsError(fmt::format("{} is not JSON: {}", origin, Engine::Printable(error.what())));
    }
    // A text such as [1, 2] or 5 is valid JSON but has no keys to flatten, so it is refused here.
    if (!parsed.is_object()) throw SettingsError(fmt::format("{} must hold one JSON object", origin));
    Settings settings;
    Flatten(parsed, "", settings, origin);
    return settings;
}

Settings Settings::FromFile(const std::filesystem::path& file) {
    std::string error;
    const auto text = Engine::ReadRegularFile(file, MaxSettingsBytes, error);
    // The same words open the read error below and serve as the origin in FromText, so messages
    // from either step name the file alike.
    const std::string named = "The settings file " + Engine::Printable(file.string());
    if (!text) throw SettingsError(named + " can't be used: " + error);
    return FromText(*text, named);
}

std::vector<std::string> Settings::KeysUnder(std::string_view prefix) const {
    std::vector<std::string> keys;
    // The map is sorted, so the keys that share a prefix stand side by side, and the walk can stop
    // at the first that differs. The match is on characters and not on dotted parts: "ads" also
    // finds a key such as "adset", where "ads." does not.
    for (auto entry = _values.lower_bound(prefix); entry != _values.end() && entry->first.starts_with(prefix); ++entry)
        keys.push_back(entry->first);
    return keys;
}

// Gives null both for a missing key and for a value of another type, which is why the getters
// treat the two alike. The pointer leads into the map, so it must not be kept across a Set that
// replaces the value.
template <class T>
const T* Settings::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

const Settings::Value* Settings::ValueOf(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

std::string Settings::GetString(std::string_view key, std::string fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : fallback;
}

double Settings::GetDouble(std::string_view key, double fallback) const {
    const auto* value = Find<double>(key);
    return value ? *value : fallback;
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<double>(key);
    // The range is tested before the cast because converting a double that int can't hold is
    // undefined behaviour. NaN fails the comparisons and gives the fallback too. The cast drops
    // the fraction: 2.9 becomes 2 and -2.9 becomes -2.
    return value && *value >= -2147483648.0 && *value <= 2147483647.0 ? int(*value) : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    const auto* value = Find<bool>(key);
    return value ? *value : fallback;
}

std::vector<std::string> Settings::GetStrings(std::string_view key, std::vector<std::string> fallback) const {
    const auto* value = Find<std::vector<std::string>>(key);
    return value ? *value : fallback;
}

// Goes through the table in its order and throws at the first mismatch. A key that is missing from
// the settings passes, and a key that is missing from the table is not looked at, so a new service
// setting needs a row here to be checked.
void CheckServiceSettings(const Settings& settings) {
    enum class Kind { Text, Switch, Texts, Seconds, PositiveSeconds, Number };
    static const std::pair<const char*, Kind> known[] = {
        {"attribution.app_token", Kind::Text},
        {"attribution.interstitial", Kind::Text},
        {"attribution.interstitial_opportunity", Kind::Text},
        {"attribution.rewarded", Kind::Text},
        {"attribution.rewarded_opportunity", Kind::Text},
        {"attribution.consent", Kind::Text},
        {"attribution.ad_goal_1", Kind::Text},
        {"attribution.ad_goal_2", Kind::Text},
        {"attribution.ad_goal_3", Kind::Text},
        {"attribution.config_tag", Kind::Text},
        {"attribution.advertising_id", Kind::Text},
        {"attribution.answers_advertising_id", Kind::Switch},
        {"ads.units.banner", Kind::Text},
        {"ads.units.interstitial", Kind::Text},
        {"ads.units.rewarded", Kind::Text},
        {"ads.networks.ironsource_app_key", Kind::Text},
        {"ads.networks.pangle_app_id", Kind::Text},
        {"ads.networks.mintegral_app_id", Kind::Text},
        {"ads.networks.mintegral_app_key", Kind::Text},
        {"ads.networks.fyber_app_id", Kind::Text},
        {"ads.networks.vungle_app_id", Kind::Text},
        {"ads.networks.inmobi_account_id", Kind::Text},
        {"ads.networks.engine_ads_game_id", Kind::Text},
        {"ads.networks.tapjoy_sdk_key", Kind::Text},
        {"country.services", Kind::Texts},
        {"country.time_limit", Kind::PositiveSeconds},
        {"store.page", Kind::Text},
        {"store.application_id", Kind::Text},
        {"store.app_id", Kind::Text},
        {"remote_config.time_limit", Kind::PositiveSeconds},
        {"remote_config.window", Kind::Seconds},
        {"outbox.max_bytes", Kind::Number},
        {"app_services.available", Kind::Switch},
        {"review.error", Kind::Text},
        {"social.signs_in", Kind::Switch},
    };
    for (const auto& [key, kind] : known) {
        const Settings::Value* value = settings.ValueOf(key);
        if (!value) continue;
        // Null when the value is not a number, so the numeric kinds below test it before they read
        // it.
        const auto* number = std::get_if<double>(value);
        // Throws and does not return, so the first failure ends the whole check.
        const auto fail = [key](std::string_view what) {
            throw SettingsError(fmt::format("The setting \"{}\" must be {}", key, what));
        };
        switch (kind) {
            case Kind::Text:
                if (!std::holds_alternative<std::string>(*value)) fail("a text");
                break;
            case Kind::Switch:
                if (!std::holds_alternative<bool>(*value)) fail("true or false");
                break;
            case Kind::Texts:
                if (!std::holds_alternative<std::vector<std::string>>(*value)) fail("a list of texts");
                break;
            case Kind::Seconds:
                // Written as !(x >= 0) and not as x < 0 so that NaN, which fails every such
                // comparison, is refused as well. 0 passes here but not for PositiveSeconds below.
                if (!number || !(*number >= 0) || std::isinf(*number)) fail("a number of seconds, 0 or more");
                break;
            case Kind::PositiveSeconds:
                if (!number || !(*number > 0) || std::isinf(*number)) fail("a number of seconds above 0");
                break;
            case Kind::Number:
                if (!number) fail("a number");
                break;
        }
    }
}

const Settings& Settings::Current() { return current->settings; }
// Replaces the contents in place, so a reference from Current stays good and shows the new
// settings, while pointers got earlier from ValueOf do not.
void Settings::Use(Settings settings) { current->settings = std::move(settings); }

}  // namespace Platform
