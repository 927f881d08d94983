#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Local {

/// A remote configuration: one JSON object whose values are texts, numbers or switches, each kept as its text.
/// Anything else gives nothing and says why in `error`.
std::optional<std::map<std::string, std::string>> ParseRemoteValues(std::string_view text, std::string& error);

}  // namespace Platform::Local
