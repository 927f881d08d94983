#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

/// A settings file that can't be used, with a line that says why.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The launch's settings: tokens, ad-unit ids, network keys, addresses. Read from one JSON object whose nested
/// objects give dotted keys ("attribution.app_token"). A missing key, or one of another type, reads as the fallback.
class Settings {
public:
    using Value = std::variant<bool, double, std::string, std::vector<std::string>>;

    Settings() = default;
    static Settings FromFile(const std::filesystem::path& file);
    static Settings FromText(std::string_view json, std::string_view origin);

    bool Has(std::string_view key) const { return _values.contains(std::string{key}); }
    /// The value as the file gave it, or null.
    const Value* ValueOf(std::string_view key) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    double GetDouble(std::string_view key, double fallback = 0) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    std::vector<std::string> GetStrings(std::string_view key, std::vector<std::string> fallback = {}) const;
    void Set(std::string key, Value value) { _values[std::move(key)] = std::move(value); }
    /// The keys that begin with `prefix`, in order.
    std::vector<std::string> KeysUnder(std::string_view prefix) const;

    /// Those of the running launch; harmless local defaults until `Use`.
    static const Settings& Current();
    static void Use(Settings settings);

private:
    template <class T>
    const T* Find(std::string_view key) const;

    std::map<std::string, Value, std::less<>> _values;
};

/// Throws a `SettingsError` that names the first setting of the service layer given with the wrong kind of value
/// or out of its range. The value itself is never in the line: it may be a token or a key.
void CheckServiceSettings(const Settings& settings);

}  // namespace Platform
