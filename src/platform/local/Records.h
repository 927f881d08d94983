#pragma once

// Only for the local SDKs' sources: it brings in the JSON library.

#include <fmt/chrono.h>

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "platform/Sdks.h"
#include "platform/local/Outbox.h"

namespace Platform::Local {

inline nlohmann::json JsonOf(const EventParameters& parameters) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : parameters) {
        std::visit([&, &key = key](const auto& v) { object[key] = v; }, value);
    }
    return object;
}

inline nlohmann::json JsonOf(const TextPairs& pairs) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : pairs) list.push_back({key, value});
    return list;
}

/// One outbox line: when, what kind of record, and its fields.
inline void Send(Outbox& outbox, std::string_view kind, nlohmann::json fields = nlohmann::json::object()) {
    const auto at = std::chrono::floor<std::chrono::milliseconds>(Engine::Time::Calendar());
    fields["at"] = fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", at);
    fields["kind"] = kind;
    outbox.Write(fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace Platform::Local
