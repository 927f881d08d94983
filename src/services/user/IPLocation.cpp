#include "services/user/IPLocation.h"

#include <nlohmann/json.hpp>

#include "engine/core/Printable.h"
#include "platform/Sdks.h"
#include "platform/Settings.h"
#include "services/analytics/QK_AnalyticsUtility.h"

namespace {

constexpr float DefaultSecondsPerService = 5;
constexpr std::size_t AnswerSizeLimit = 16 * 1024;

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::string IPLocation::CountryIn(const std::string& answer, const std::string& countryFieldName) {
    if (countryFieldName.empty()) return Trim(answer);
    const auto parsed = nlohmann::json::parse(answer, nullptr, false);
    if (!parsed.is_object()) return {};
    const auto field = parsed.find(countryFieldName);
    return field != parsed.end() && field->is_string() ? Trim(field->get<std::string>()) : std::string{};
}

void IPLocation::FetchCountry(Component& routineRunner) {
    Platform::AdImpressionTracked.Add(&IPLocation::OnImpression);
    _state->possibleServices = Platform::Settings::Current().GetStrings("country.services");
    _state->possibleServices.resize(CountryFields.size());
    AskService(routineRunner, 0);
}

void IPLocation::AskService(Component& routineRunner, std::size_t index) {
    if (index >= CountryFields.size()) {
        _state->data = {.Status = IPLocationData::StatusType::Failed, .Country = "-"};
        return;
    }
    const std::string& address = _state->possibleServices[index];
    if (address.empty()) return AskService(routineRunner, index + 1);  // Not set up: skipped without a word.
    Ref<Component> runner = routineRunner;
    AskCountry(routineRunner, address, CountryFields[index], &IPLocation::OnSuccess, [runner, index] {
        if (runner) AskService(*runner, index + 1);
    });
}

void IPLocation::AskCountry(Component& routineRunner, const std::string& address, const std::string& countryFieldName,
                            std::function<void(const std::string&)> onSuccess, Action onFailure) {
    const float seconds =
        float(Platform::Settings::Current().GetDouble("country.time_limit", DefaultSecondsPerService));
    _state->currentCall =
        Web::Get(routineRunner, {.address = address, .timeLimit = seconds, .sizeLimit = AnswerSizeLimit},
                 [=](const Web::Answer& answer) {
                     _state->currentCall = {};
                     if (!answer.ok) {
                         Log::Error("The country service {} did not answer: {}", Printable(address), answer.error);
                         return onFailure();
                     }
                     const std::string country = CountryIn(answer.body, countryFieldName);
                     if (country.empty()) return onFailure();
                     onSuccess(country);
                 });
}

void IPLocation::OnSuccess(const std::string& country) {
    _state->currentCall.Cancel();
    _state->data = {.Status = IPLocationData::StatusType::Obtained, .Country = country};
    const IPLocationData data = _state->data;
    LocationObtained(data);
}

void IPLocation::OnImpression(const std::string& country) {
    Platform::AdImpressionTracked.Remove(&IPLocation::OnImpression);
    const IPLocationData& data = _state->data;
    if (data.Status == IPLocationData::StatusType::Obtained) {
        if (data.Country != country) {
            QK_AnalyticsUtility::SendEventWithParameters(
                "CountryDiff", {{"ServicesCountry", data.Country}, {"MoPubCountry", country}}, false, false);
        }
        return;
    }
    if (!country.empty()) OnSuccess(country);
}

void IPLocation::DoAfterCountyObtained(Action callback) {
    if (_state->data.Status == IPLocationData::StatusType::Obtained) return callback();
    struct Once final : Tracked {};
    auto owner = std::make_shared<Once>();
    LocationObtained.Add(owner.get(), [owner, callback]() mutable {
        auto keep = std::move(owner);  // Ends the subscription with this call.
        callback();
    });
}
