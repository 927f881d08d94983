#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

/// `std::monostate` stands for a missing value: such entries are taken out before an event is sent.
using AnalyticValue = std::variant<bool, int, std::int64_t, float, double, std::string, std::monostate>;

/// An event's parameters, in the order they were added.
using AnalyticParameters = std::vector<std::pair<std::string, AnalyticValue>>;

/// The analytics services that an event may be routed to.
enum class AnalyticPlatform { GameAnalytics = 0, Firebase = 1, Facebook = 2 };

/// Numbers in the invariant form: 0.5, 5, True.
std::string TextOf(const AnalyticValue& value);
