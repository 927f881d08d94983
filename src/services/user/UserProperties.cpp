/*
 * Keeps facts about the user in one shared state and passes changes on to analytics. A setter
 * changes the state, then sends the value as text; counts, estimates and undisclosed numbers also
 * go to the store, under the same key as the property. Changing an estimate or an undisclosed
 * number sends the matching total too, and an estimate then raises UserLTVChanged.
 */
#include "services/user/UserProperties.h"

#include <charconv>

#include "services/analytics/QK_AnalyticsUtility.h"

namespace {

void Send(const std::string& name, const std::string& value) { QK_AnalyticsUtility::SetUserProperty(name, value); }

// The shortest text that reads back as the same double, so saving and loading lose nothing. Money
// has only six decimals: 0.0000004 is stored as 4e-07 but sent as 0.000000.
std::string StoredText(double value) { return fmt::format("{}", value); }

/// At least four digits, after the sign: 42 is 0042 and -1 is -0001.
std::string BuildNumberText(int value) {
    // The sign is written apart because a width of four would count it and give -001 for -1.
    // Widening to 64 bits first lets the lowest int be negated without overflow.
    return value < 0 ? fmt::format("-{:04}", -std::int64_t{value}) : fmt::format("{:04}", value);
}

}  // namespace

double ParseStoredDouble(const std::string& text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12abc" stops before the end and gives 0, as does an empty
    // text. from_chars also accepts "inf" and "nan", which the finite test turns into 0 so that
    // they can't spoil the sums.
    return error == std::errc{} && last == end && std::isfinite(value) ? value : 0;
}

// Fields not listed here aren't stored and start from the defaults in the class. A missing
// "QK_ConfigNotChanged" counts as unchanged.
UserProperties::State::State()
    : countINT(Store::GetInt("QK_count_INT", 0)),
      countRV(Store::GetInt("QK_count_RV", 0)),
      countBanner(Store::GetInt("QK_count_Banner", 0)),
      estLTVINT(ParseStoredDouble(Store::GetString("QK_estLTV_INT", "0"))),
      estLTVRV(ParseStoredDouble(Store::GetString("QK_estLTV_RV", "0"))),
      estLTVBanner(ParseStoredDouble(Store::GetString("QK_estLTV_Banner", "0"))),
      undisclosedINT(Store::GetInt("QK_undisclosed_INT", 0)),
      undisclosedRV(Store::GetInt("QK_undisclosed_RV", 0)),
      undisclosedBanner(Store::GetInt("QK_undisclosed_Banner", 0)),
      configNotChanged(Store::GetInt("QK_ConfigNotChanged", 1) == 1) {}

std::string UserProperties::Money(double value) { return fmt::format("{:.6f}", value); }

void UserProperties::SetQK_Tracker(const std::string& value) { Send("QK_Tracker", Values().tracker = value); }
void UserProperties::SetQK_TrackerName(const std::string& value) {
    Send("QK_TrackerName", Values().trackerName = value);
}
void UserProperties::SetQK_UID(const std::string& value) { Send("QK_UID", Values().uid = value); }
void UserProperties::SetQK_ConfigInCache(const std::string& value) {
    Send("QK_ConfigInCache", Values().configInCache = value);
}

void UserProperties::SetQK_ConfigApplied(const std::string& configApplied) {
    State& state = Values();
    const std::string previous = std::exchange(state.configApplied, configApplied);
    Send("QK_ConfigApplied", configApplied);
    // The flag can only go from true to false, and the stored 0 keeps it so after a restart. The
    // first config has no previous one to compare with. "A" then "A" leaves the flag true, "B"
    // makes it false, and going back to "A" doesn't restore it.
    if (state.configNotChanged && !previous.empty()) {
        state.configNotChanged = previous == configApplied;
        Store::SetInt("QK_ConfigNotChanged", state.configNotChanged ? 1 : 0);
        Send("QK_ConfigNotChanged", QK_ConfigNotChanged());
    }
}

void UserProperties::SetQK_CGI(int value) { Send("QK_CGI", std::to_string(Values().cgi = value)); }
void UserProperties::SetQK_ConversionValue(int value) {
    Send("QK_ConversionValue", std::to_string(Values().conversionValue = value));
}
void UserProperties::SetQK_BuildNumber(int value) {
    Values().buildNumber = value;
    Send("QK_BuildNumber", BuildNumberText(value));
}

void UserProperties::SetQK_count_INT(int value) {
    Store::SetInt("QK_count_INT", Values().countINT = value);
    Send("QK_count_INT", std::to_string(value));
}
void UserProperties::SetQK_count_RV(int value) {
    Store::SetInt("QK_count_RV", Values().countRV = value);
    Send("QK_count_RV", std::to_string(value));
}
void UserProperties::SetQK_count_Banner(int value) {
    Store::SetInt("QK_count_Banner", Values().countBanner = value);
    Send("QK_count_Banner", std::to_string(value));
}

double UserProperties::QK_estLTV_ALL_DOUBLE() {
    const State& state = Values();
    return state.estLTVINT + state.estLTVRV + state.estLTVBanner;
}

// The field must change first, because both the total sent and the event's value are summed from
// the state. The key names the store entry and the property alike.
void UserProperties::SetEstimate(double State::*field, const char* key, double value) {
    Values().*field = value;
    Store::SetString(key, StoredText(value));
    Send(key, Money(value));
    Send("QK_estLTV_ALL", QK_estLTV_ALL());
    UserLTVChanged(QK_estLTV_ALL_DOUBLE());
}

void UserProperties::SetQK_estLTV_INT(double value) { SetEstimate(&State::estLTVINT, "QK_estLTV_INT", value); }
void UserProperties::SetQK_estLTV_RV(double value) { SetEstimate(&State::estLTVRV, "QK_estLTV_RV", value); }
void UserProperties::SetQK_estLTV_Banner(double value) { SetEstimate(&State::estLTVBanner, "QK_estLTV_Banner", value); }
void UserProperties::Increase_QK_estLTV_INT(double amount) {
    // NaN fails this test too, so it can't get into the sum. Zero passes and sends the values
    // again.
    if (amount >= 0) SetQK_estLTV_INT(Values().estLTVINT + amount);
}
void UserProperties::Increase_QK_estLTV_RV(double amount) {
    if (amount >= 0) SetQK_estLTV_RV(Values().estLTVRV + amount);
}
void UserProperties::Increase_QK_estLTV_Banner(double amount) {
    if (amount >= 0) SetQK_estLTV_Banner(Values().estLTVBanner + amount);
}

std::string UserProperties::QK_undisclosed_ALL() {
    const State& state = Values();
    return std::to_string(state.undisclosedINT + state.undisclosedRV + state.undisclosedBanner);
}

// Works like SetEstimate, but for whole numbers and without an event.
void UserProperties::SetUndisclosed(int State::*field, const char* key, int value) {
    Store::SetInt(key, Values().*field = value);
    Send(key, std::to_string(value));
    Send("QK_undisclosed_ALL", QK_undisclosed_ALL());
}

void UserProperties::SetQK_undisclosed_INT(int value) {
    SetUndisclosed(&State::undisclosedINT, "QK_undisclosed_INT", value);
}
void UserProperties::SetQK_undisclosed_RV(int value) {
    SetUndisclosed(&State::undisclosedRV, "QK_undisclosed_RV", value);
}
void UserProperties::SetQK_undisclosed_Banner(int value) {
    SetUndisclosed(&State::undisclosedBanner, "QK_undisclosed_Banner", value);
}

void UserProperties::ForceSetAllAgain() {
    // The build number getter returns a plain int, so its padding is applied here to match what
    // its setter sends. Nothing is stored and UserLTVChanged isn't raised. Facts not set yet go
    // out as empty texts or zeros.
    const std::pair<const char*, std::string> all[] = {
        {"QK_Tracker", QK_Tracker()},
        {"QK_TrackerName", QK_TrackerName()},
        {"QK_ConfigApplied", QK_ConfigApplied()},
        {"QK_ConfigInCache", QK_ConfigInCache()},
        {"QK_UID", QK_UID()},
        {"QK_count_INT", QK_count_INT()},
        {"QK_count_RV", QK_count_RV()},
        {"QK_count_Banner", QK_count_Banner()},
        {"QK_CGI", QK_CGI()},
        {"QK_estLTV_INT", QK_estLTV_INT()},
        {"QK_estLTV_RV", QK_estLTV_RV()},
        {"QK_estLTV_Banner", QK_estLTV_Banner()},
        {"QK_estLTV_ALL", QK_estLTV_ALL()},
        {"QK_undisclosed_INT", QK_undisclosed_INT()},
        {"QK_undisclosed_RV", QK_undisclosed_RV()},
        {"QK_undisclosed_Banner", QK_undisclosed_Banner()},
        {"QK_undisclosed_ALL", QK_undisclosed_ALL()},
        {"QK_ConversionValue", QK_ConversionValue()},
        {"QK_BuildNumber", BuildNumberText(QK_BuildNumber())},
        {"QK_ConfigNotChanged", QK_ConfigNotChanged()},
    };
    for (const auto& [name, value] : all) Send(name, value);
}
