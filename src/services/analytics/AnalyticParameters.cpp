/*
 * Turns a parameter value into text by visiting the variant with one overload for each type it can
 * hold; a missing value gives empty text.
 */
#include "services/analytics/AnalyticParameters.h"

#include <fmt/format.h>

std::string TextOf(const AnalyticValue& value) {
    struct Texts {
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        // Kept apart from double: 0.1f gives "0.1", while widened to double it would give
        // "0.10000000149011612".
        std::string operator()(float v) const { return fmt::format("{}", v); }
        std::string operator()(double v) const { return fmt::format("{}", v); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(std::monostate) const { return {}; }
    };
    return std::visit(Texts{}, value);
}
