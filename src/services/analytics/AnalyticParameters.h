#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

using AnalyticValue = std::variant<bool, int, float, double, std::string>;

/// An event's parameters, in the order they were added.
using AnalyticParameters = std::vector<std::pair<std::string, AnalyticValue>>;
