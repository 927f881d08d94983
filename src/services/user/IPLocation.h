#pragma once

#include "engine/Engine.h"
#include "engine/web/Web.h"

/// Finds the player's country by asking up to seven IP-to-country services in turn, from the addresses in the
/// settings, and checks it against the country of the first ad impression.
class IPLocation {
public:
    struct IPLocationData {
        enum class StatusType { NotFetched, Obtained, Failed };
        StatusType Status = StatusType::NotFetched;
        std::string Country = "-";
    };

    /// The field of each service's JSON answer that names the country; the first answers in plain text.
    static constexpr std::array<const char*, 7> CountryFields{"",        "countryCode",  "country_code", "country_code",
                                                              "country", "country_code", "country_code"};

    static void FetchCountry(Component& routineRunner);
    static void AskCountry(Component& routineRunner, const std::string& address, const std::string& countryFieldName,
                           std::function<void(const std::string&)> onSuccess, Action onFailure);
    static void DoAfterCountyObtained(Action callback);
    static const IPLocationData& Data() { return _state->data; }

    /// The country in an answer, trimmed, or the empty text.
    static std::string CountryIn(const std::string& answer, const std::string& countryFieldName);

    static inline StaticEvent<const IPLocationData&> LocationObtained;

private:
    static void AskService(Component& routineRunner, std::size_t index);
    static void OnSuccess(const std::string& country);
    static void OnImpression(const std::string& country);

    struct State {
        IPLocationData data;
        Web::Call currentCall;
        std::vector<std::string> possibleServices;
    };
    static inline Static<State> _state;
};
