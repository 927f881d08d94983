/*
 * Checks how the player's country is found, with a loopback server standing in for the services.
 * They are asked in turn until one gives a usable answer; if none does, the first ad impression
 * supplies the country, and if one did, an impression from elsewhere is reported. The tests wait
 * for the query to settle before they check it, and they read the resulting events from the
 * outbox.
 */
#include <gtest/gtest.h>

#include "platform/Loopback.h"
#include "platform/Sdks.h"
#include "services/ServiceRun.h"
#include "services/user/IPLocation.h"

namespace {

using nlohmann::json;
using Status = IPLocation::IPLocationData::StatusType;

/// The answer of each of the seven services when it knows the country, padded as some services pad it.
std::string Answer(int service) {
    // The first service answers in plain text, the others in JSON.
    if (service == 0) return "  TR\n";
    // The field is looked up by the service's number, so the addresses must be listed in the same
    // order as the fields.
    return json{{IPLocation::CountryFields[std::size_t(service)], " TR "}}.dump();
}

/// A service that fails in one of its ways: an error status, no JSON, or no usable country.
void ServeFailure(Loopback& server, int service) {
    const std::string path = "/" + std::to_string(service);
    // Services 0, 3 and 6 answer with status 500, and 1 and 4 with something that isn't JSON.
    // Services 2 and 5 send valid JSON whose country is a number.
    switch (service % 3) {
        case 0: server.ServeText(path, "", {}, 500); break;
        case 1: server.ServeText(path, service == 0 ? "   " : "not json"); break;
        default: server.ServeText(path, service == 0 ? "" : R"({"elsewhere": "TR", "country": 7})"); break;
    }
}

// Seven addresses on one server, /0 to /6, in the order they are to be asked. The server comes
// first because the constructor needs it to make them.
struct Counted {
    Loopback server;
    std::vector<std::string> addresses;
    std::vector<int> hits = std::vector<int>(7);

    Counted() {
        for (int i = 0; i < 7; ++i) addresses.push_back(server.Address("/" + std::to_string(i)));
    }
    /// The ad network's first answer comes long after the test, so that the country of a banner's impression, shown
    /// while a slow machine is still falling through the services, can't answer for them.
    ServiceRun::Options Options() const {
        // Takes the addresses as they are at the time of the call, so a test that changes one must
        // do so before.
        return {.settings = SettingsFrom(
                    {{"country", {{"services", addresses}}}, {"ads", {{"local_network", {{"loadSeconds", 600}}}}}})};
    }
};

class CountryQuery : public testing::TestWithParam<int> {};

// The parameter is the service that knows. With 3, services 0 to 2 fail, 3 answers and 4 to 6 must
// never be asked, which makes four hits.
TEST_P(CountryQuery, FallsThroughToTheFirstServiceThatKnows) {
    const int answering = GetParam();
    Counted services;
    for (int i = 0; i < answering; ++i) ServeFailure(services.server, i);
    std::atomic<int> later = 0;
    services.server.ServeText("/" + std::to_string(answering), Answer(answering));
    for (int i = answering + 1; i < 7; ++i) {
        services.server.Serve("/" + std::to_string(i), [&](const auto&, auto& response) {
            // A hit here means that the query went on after it had its answer.
            ++later;
            response.set_content("ZZ", "text/plain");
        });
    }
    // Service 0 is the one sure to fail with status 500 when any does. If it is the one answering,
    // no such error comes, so none is expected.
    std::optional<ExpectedError> refused;
    if (answering > 0) refused.emplace("did not answer: status 500");

    ServiceRun run{services.Options()};
    ASSERT_TRUE(run.RunUntil([] { return IPLocation::Data().Status == Status::Obtained; }, 3));
    // The country is known before the start-up, and its event must still be sent, just once.
    run.StartUp();
    EXPECT_EQ(IPLocation::Data().Country, "TR") << "trimmed";
    EXPECT_EQ(later, 0);
    EXPECT_EQ(services.server.Hits(), answering + 1);
    const auto obtained = run.Events("events.jsonl", "CountryObtained");
    ASSERT_EQ(obtained.size(), 1u);
    EXPECT_EQ(obtained[0]["parameters"], (json{{"CountryCode", "TR"}}));
}

// Parameters run from 0 to 6, but the names count from 1, so parameter 0 is shown as Service1.
INSTANTIATE_TEST_SUITE_P(Country, CountryQuery, testing::Range(0, 7),
                         [](const auto& info) { return "Service" + std::to_string(info.param + 1); });

TEST(Country, WhenEveryServiceFailsTheFirstImpressionTells) {
    Counted services;
    for (int i = 0; i < 7; ++i) ServeFailure(services.server, i);
    services.addresses[1] = "";  // Not set up: skipped, and never asked.
    ExpectedError refused{"did not answer: status 500"};
    ServiceRun run{services.Options()};
    ASSERT_TRUE(run.RunUntil([] { return IPLocation::Data().Status == Status::Failed; }, 3));
    // Seven services less the one skipped.
    EXPECT_EQ(services.server.Hits(), 6);
    // The country reads as a dash while none is known.
    EXPECT_EQ(IPLocation::Data().Country, "-");
    run.StartUp();
    EXPECT_TRUE(run.Events("events.jsonl", "CountryObtained").empty());

    Platform::AdImpressionTracked("FR");
    // Comes second, so it must neither replace FR nor count as a difference.
    Platform::AdImpressionTracked("DE");
    run.Frame();
    EXPECT_EQ(IPLocation::Data().Country, "FR");
    EXPECT_EQ(run.Events("events.jsonl", "CountryObtained").at(0)["parameters"]["CountryCode"], "FR");
    EXPECT_TRUE(run.Events("events.jsonl", "CountryDiff").empty());
}

// The service says TR, so the impression from DE is a difference. The one from US differs too, but
// must add no second report.
TEST(Country, AnImpressionElsewhereIsReportedOnce) {
    Counted services;
    services.server.ServeText("/0", "TR");
    ServiceRun run{services.Options()};
    ASSERT_TRUE(run.RunUntil([] { return IPLocation::Data().Status == Status::Obtained; }, 3));
    run.StartUp();
    Platform::AdImpressionTracked("DE");
    Platform::AdImpressionTracked("US");
    run.Frame();
    const auto diff = run.Events("events.jsonl", "CountryDiff");
    ASSERT_EQ(diff.size(), 1u);
    EXPECT_EQ(diff[0]["parameters"], (json{{"MoPubCountry", "DE"}, {"ServicesCountry", "TR"}}));
}

// Puts a slow service and an oversized answer ahead of a good one, and the query has to get past
// both to reach NL.
TEST(Country, EachRequestHasATimeAndASizeLimit) {
    Loopback server;
    server.Serve("/slow", [&](const auto&, auto& response) {
        // Far longer than both the half-second limit set below and the wait of 6, so without a
        // limit on the request the test would fail.
        server.Sleep(std::chrono::seconds{20});
        response.set_content("TR", "text/plain");
    });
    // Well-formed JSON of a little over 1048576 characters, so it isn't turned away for its
    // syntax.
    server.ServeText("/huge", R"({"countryCode": ")" + std::string(1 << 20, 'T') + R"("})");
    server.ServeText("/good", R"({"country_code": "NL"})");
    // Names the slow address, so a failure of another service can't pass for the timeout.
    ExpectedError timedOut{"The country service " + server.Address("/slow") + " did not answer"};
    ExpectedError tooLong{"did not answer: the answer is longer than"};
    ServiceRun run{{.settings = SettingsFrom(
                        {{"country",
                          {{"services", {server.Address("/slow"), server.Address("/huge"), server.Address("/good")}},
                           {"time_limit", 0.5}}},
                         {"ads", {{"local_network", {{"loadSeconds", 600}}}}}})}};
    // As above, no banner's impression answers for the services, however slowly a loaded machine falls through them.
    EXPECT_TRUE(run.RunUntil([] { return IPLocation::Data().Status == Status::Obtained; }, 6));
    EXPECT_EQ(IPLocation::Data().Country, "NL");
}

}  // namespace
