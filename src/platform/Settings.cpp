#include "platform/Settings.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Static.h"

namespace Platform {
namespace {

constexpr std::size_t MaxSettingsBytes = 1 << 20;
/// Far more than any setting needs, and few enough that a hostile file can't exhaust the stack.
constexpr int MaxDepth = 16;

void Flatten(const nlohmann::json& object, const std::string& prefix, Settings& into, std::string_view origin,
             int depth = 1) {
    for (const auto& [key, value] : object.items()) {
        const std::string name = prefix.empty() ? key : prefix + "." + key;
        if (value.is_object() && depth == MaxDepth) {
            throw SettingsError(fmt::format("{}: \"{}\" is nested more than {} deep", origin,
                                            name.substr(0, 60) + (name.size() > 60 ? "..." : ""), MaxDepth));
        }
        if (value.is_object()) {
            Flatten(value, name, into, origin, depth + 1);
        } else if (value.is_boolean()) {
            into.Set(name, value.get<bool>());
        } else if (value.is_number()) {
            into.Set(name, value.get<double>());
        } else if (value.is_string()) {
            into.Set(name, value.get<std::string>());
        } else if (value.is_array()) {
            std::vector<std::string> texts;
            for (const auto& element : value) {
                if (!element.is_string()) {
                    throw SettingsError(fmt::format("{}: \"{}\" must be a list of texts", origin, name));
                }
                texts.push_back(element.get<std::string>());
            }
            into.Set(name, std::move(texts));
        } else if (!value.is_null()) {
            throw SettingsError(fmt::format("{}: \"{}\" must be a text, a number, a switch or a list", origin, name));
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
        parsed = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& error) {
        throw SettingsError(fmt::format("{} is not JSON: {}", origin, error.what()));
    }
    if (!parsed.is_object()) throw SettingsError(fmt::format("{} must hold one JSON object", origin));
    Settings settings;
    Flatten(parsed, "", settings, origin);
    return settings;
}

Settings Settings::FromFile(const std::filesystem::path& file) {
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(file, error);
    const auto size = regular ? std::filesystem::file_size(file, error) : 0;
    std::ifstream in{file, std::ios::binary};
    if (!regular || error || !in) throw SettingsError(fmt::format("The settings file {} can't be read", file.string()));
    if (size > MaxSettingsBytes) {
        throw SettingsError(
            fmt::format("The settings file {} is larger than {} bytes", file.string(), MaxSettingsBytes));
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str(), "The settings file " + file.string());
}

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

const Settings& Settings::Current() { return current->settings; }
void Settings::Use(Settings settings) { current->settings = std::move(settings); }

}  // namespace Platform
