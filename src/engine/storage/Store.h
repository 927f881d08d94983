#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

/// Another program has the data folder.
class StoreInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The saved keys and values. A frame's writes reach the disk together at its end.
/// A missing value, or one of another type, reads as the fallback.
namespace Store {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = {});
bool Has(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
void Erase(std::string_view key);

namespace Control {

void Open(const std::filesystem::path& folder);
void Commit();

}  // namespace Control
}  // namespace Store
}  // namespace Engine
