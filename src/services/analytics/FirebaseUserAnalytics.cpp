#include "services/analytics/FirebaseUserAnalytics.h"

#include <cfenv>
#include <charconv>
#include <cmath>

#include "services/hub/Kestrium.h"

namespace {

/// To three decimals, ties to even.
double Round3(double value) { return std::nearbyint(value * 1000) / 1000; }

constexpr double NoneSent = -0.001;
/// More milestones than this at once come from a damaged store, not from ads watched; then only the last is sent.
constexpr int MostMilestonesAtOnce = 1000;
/// Beyond this the thousandths of an estimate are lost in rounding, and it can't be snapped to the grid.
constexpr double LargestOnTheGrid = 9e12;

struct Milestones {
    double lastSent = [] {
        const std::string text = Store::GetString(FirebaseUserAnalytics::LASTSENTESTLTV, "-0.001");
        double value = NoneSent;
        std::from_chars(text.data(), text.data() + text.size(), value);
        // A damaged value that no milestone could have left reads as none sent.
        return std::isfinite(value) && value >= NoneSent ? Round3(value) : NoneSent;
    }();
};

Static<Milestones> milestones;

}  // namespace

double FirebaseUserAnalytics::LastSentEstLTV() { return milestones->lastSent; }

double FirebaseUserAnalytics::IncreaseAmount(double value) {
    if (value < _0_001_TILL) return 0.001;
    if (value < _0_002_TILL) return 0.002;
    if (value < _0_005_TILL) return 0.005;
    return 0.01;
}

double FirebaseUserAnalytics::ProcessDouble(double value) {
    double a = Round3(value);
    if (a <= _0_001_TILL || !(a < LargestOnTheGrid)) return a;
    const auto thousandths = static_cast<long long>(std::nearbyint(a * 1000));
    const int digit = int(thousandths % 10);
    if (a <= _0_002_TILL) {
        if (digit % 2 == 1) a -= 0.001;
    } else if (a <= _0_005_TILL) {
        if (digit != 0 && digit != 5) a -= (digit < 6 ? digit : digit - 5) * 0.001;
    } else {
        a -= digit * 0.001;
    }
    return Round3(a);
}

void FirebaseUserAnalytics::SendEstLTVUpdatedEvents(double estLTV) {
    const double target = ProcessDouble(estLTV);
    double next = Round3(LastSentEstLTV() + IncreaseAmount(LastSentEstLTV()));
    // Each milestone passed is sent, in order; one that rounding can no longer tell from the last ends the walk.
    for (int sent = 0; next <= target && next > LastSentEstLTV() && sent < MostMilestonesAtOnce; ++sent) {
        SendAnalyticEstLTVEventAndUpdateLastSent(next);
        next = Round3(next + IncreaseAmount(next));
    }
    if (next <= target && target > LastSentEstLTV()) SendAnalyticEstLTVEventAndUpdateLastSent(target);
}

void FirebaseUserAnalytics::SendAnalyticEstLTVEventAndUpdateLastSent(double value) {
    std::string text = fmt::format("{:.3f}", value);
    if (text == "-0.000") text = "0.000";
    std::string name = EVENT_PREFIX + text;
    std::ranges::replace(name, '.', 'f');
    Kestrium::AnalyticManager->SendEvent(name, {AnalyticPlatform::Firebase});
    milestones->lastSent = value;
    Store::SetString(LASTSENTESTLTV, text);
}
