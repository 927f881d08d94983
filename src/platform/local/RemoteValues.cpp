/*
 * Parses remote configuration text into a map from key to text, and gives up on the whole at the
 * first entry that doesn't fit.
 */
#include "platform/local/RemoteValues.h"

#include <nlohmann/json.hpp>

#include "engine/core/Printable.h"
namespace Platform::Local {
namespace {

constexpr int MaxDepth = 8;

struct TooDeep {};

}  // namespace

std::optional<std::map<std::string, std::string>> ParseRemoteValues(std::string_view text, std::string& error) {
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            // Throwing here ends the parse at once. `TooDeep` is not a JSON exception, so its own
            // catch can give a different reason.
            if (depth > MaxDepth) throw TooDeep{};
            return true;
        });
    } catch (const TooDeep&) {
        error = "it is nested too deeply";
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        error = "it is not JSON";
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        error = "it is not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_boolean()) {
            values[key] = value.get<bool>() ? "true" : "false";
        } else if (value.is_number()) {
            // `dump` writes the number as JSON does, so 5 becomes "5" and 0.5 becomes "0.5".
            values[key] = value.dump();
        } else {
            // Null, arrays and objects land here, even those within the depth limit.
            error = "the value of \"" + Engine::Printable(key) + "\" is not a text, a number or a switch";
            return std::nullopt;
        }
    }
    return values;
}

}  // namespace Platform::Local
