/*
 * Follows analytics events from a played level or a direct call to the outbox file of each
 * service, and checks which services receive them and in what form. The first tests play a real
 * game for a player who has accepted collection; the middle ones drive the services alone, with
 * the store and consent set by hand. The last ones check plain text and bucket helpers, with no
 * run at all.
 */
#include <gtest/gtest.h>

#include "playtest/Playtest.h"
#include "services/ServiceRun.h"
#include "services/analytics/FirebaseUserAnalytics.h"
#include "services/analytics/QK_AnalyticsUtility.h"
#include "services/hub/Kestrium.h"
#include "services/utilities/DictionaryUtilities.h"

namespace {

using nlohmann::json;

/// A later launch of a player who accepted collection on the first.
Playtest AcceptedLaunch() {
    return Playtest{
        {.game = MiniGameTypes::RedLightGreenLight, .prepare = [] { Store::SetInt("LocalAds.Consent", 4); }}};
}

// One won level has to leave one event in each of three files, in three forms: a bare name,
// parameters mostly turned into text, and parameters with their own types.
TEST(Analytics, ALevelGoesFromTheTouchIntoTheThreeServicesFiles) {
    Playtest game = AcceptedLaunch();
    ASSERT_EQ(game.Play(Bot::win), Outcome::Won);
    const auto& folder = App().DataFolder();
    // Reads the file anew at each call, so a later call also sees what was sent in between. A
    // record with no event field counts as an empty name and is passed over.
    const auto named = [&](const std::string& file, const std::string& name) {
        std::vector<json> found;
        for (auto& record : ServiceRun::ReadOutbox(folder, file)) {
            if (record.value("event", "") == name) found.push_back(record);
        }
        return found;
    };

    const auto design = named("design-events.jsonl", "GD_LevelComplete");
    // Asserted, not just expected, because the next line indexes the first record.
    ASSERT_EQ(design.size(), 1u);
    EXPECT_FALSE(design[0].contains("parameters")) << "the design service takes names only";
    // The ads' funnel events end in the same event, so the level's is told by its name.
    const auto funnels = named("events.jsonl", "GD_EventComplete");
    // Compares the counts, whatever they are: each funnel event has to reach both services.
    EXPECT_EQ(named("design-events.jsonl", "GD_EventComplete").size(), funnels.size());

    const auto typed = named("events.jsonl", "GD_LevelComplete");
    ASSERT_EQ(typed.size(), 1u);
    const json& parameters = typed[0]["parameters"];
    EXPECT_TRUE(parameters["m_LevelDuration"].is_number_float()) << "an m_ key keeps its number";
    EXPECT_EQ(parameters["LevelIndex"], "0") << "other keys go as text";
    EXPECT_EQ(parameters["PrevOppLevelIndex"], "-1");
    EXPECT_EQ(parameters["LevelTag"], NameOf(LevelIdOf(MiniGameTypes::RedLightGreenLight, 0)));
    EXPECT_EQ(parameters["IsSuccess"], "True");
    // The button test below expects no leading bracket, since a live touch names its trigger.
    EXPECT_TRUE(parameters["TriggerAction"].get<std::string>().starts_with("[CachedTrack(")) << parameters.dump();
    std::vector<json> funnel;
    // Several events share the funnel's name, so the level's is picked by the EventName it
    // carries.
    std::ranges::copy_if(funnels, std::back_inserter(funnel),
                         [](const json& record) { return record["parameters"]["EventName"] == "GD_LevelComplete"; });
    ASSERT_EQ(funnel.size(), 1u);
    // Compares the whole object, so an extra parameter fails as well as a wrong one.
    EXPECT_EQ(funnel[0]["parameters"],
              (json{{"LevelIndex", "0"}, {"LevelTag", parameters["LevelTag"]}, {"EventName", "GD_LevelComplete"}}));

    const auto appEvents = named("app-events.jsonl", "GD_LevelComplete");
    ASSERT_EQ(appEvents.size(), 1u);
    // The number 0 here, where the typed event above holds the text "0".
    EXPECT_EQ(appEvents[0]["parameters"]["LevelIndex"], 0) << "the app-event service takes the values as they are";

    // The caller's own keys win in its event; the funnel event carries the level's.
    QK_AnalyticsUtility::SendEventWithParameters("UI_Button_Probe", {{"LevelIndex", 99}}, true, true);
    game.Step();
    EXPECT_EQ(named("events.jsonl", "UI_Button_Probe").at(0)["parameters"]["LevelIndex"], "99");
    // Takes the last funnel event, which is the one this call has just added.
    EXPECT_NE(named("events.jsonl", "GD_EventComplete").back()["parameters"]["LevelIndex"], "99");
}

// Plays to a loss, because the button looked for here is touched on that path.
TEST(Analytics, AButtonsEventNamesTheButtonThatWasTouched) {
    Playtest game = AcceptedLaunch();
    ASSERT_EQ(game.Play(Bot::lose), Outcome::Lost);
    const auto records = ServiceRun::ReadOutbox(App().DataFolder(), "events.jsonl");
    const auto declined = std::ranges::find_if(
        records, [](const json& record) { return record.value("event", "") == "UI_Button_SecondC_NoThanks"; });
    ASSERT_NE(declined, records.end());
    const std::string trigger = (*declined)["parameters"]["TriggerAction"];
    EXPECT_FALSE(trigger.starts_with("[")) << "the live touch names it: " << trigger;
    // The name has to hold a slash, as a path to the touched object would.
    EXPECT_NE(trigger.find('/'), std::string::npos) << trigger;
    EXPECT_TRUE((*declined)["parameters"]["m_LevelDuration"].is_number());
}

// Walks from denied to allowed consent and sends the same pair of events in each state. Denial
// keeps the named event from two services, while the app-event service still gets it without the
// advertiser id, and the revenue record goes out regardless.
TEST(Analytics, WithdrawnConsentStopsWhatItStops) {
    ServiceRun run;
    run.StartUp();
    const auto consent = [](bool canCollect) {
        // Both statuses stay Unknown, so the flag is the only thing that differs between calls.
        Kestrium::GDPRManager->OnConsentStatusChanged(Consent::Status::Unknown, Consent::Status::Unknown, canCollect);
    };
    const auto send = [&](const std::string& name) {
        QK_AnalyticsUtility::SendEvent(name, false, false);
        // A revenue record goes with each named event, so one send shows both what stops and what
        // doesn't.
        Kestrium::AnalyticManager->SendROASEvent("local", "network", "Rewarded", "unit", 0.01, "USD", "exact");
        run.Frame();
    };
    const auto consentEvents = [&] {
        std::vector<json> found;
        for (auto& record : run.Outbox("attribution.jsonl")) {
            if (record.value("token", "") == "local-consent") found.push_back(record);
        }
        return found;
    };

    consent(false);
    // The repeat is deliberate: the second denial changes nothing and must add no consent event.
    consent(false);
    send("UI_Button_WhileDenied");
    // The default is the opposite of the expected value, here and in the check for 1 below, so a
    // key that was never stored fails the test.
    EXPECT_EQ(Store::GetInt("QK_GDPR_CONSENT", 1), 0);
    EXPECT_TRUE(run.Events("design-events.jsonl", "UI_Button_WhileDenied").empty());
    EXPECT_TRUE(run.Events("events.jsonl", "UI_Button_WhileDenied").empty());
    // Has to be checked before the next send, which brings a revenue record of its own.
    EXPECT_EQ(run.Events("events.jsonl", "ad_impression").size(), 1u) << "revenue records go all the same";
    const auto appEvent = run.Events("app-events.jsonl", "UI_Button_WhileDenied");
    ASSERT_EQ(appEvent.size(), 1u);
    EXPECT_FALSE(appEvent[0].contains("advertiser_id"));
    ASSERT_EQ(consentEvents().size(), 1u) << "a change to the stored value only";
    EXPECT_EQ(consentEvents()[0]["callback_parameters"], json::parse(R"([["ok", "0"]])"));

    // The ad SDK's readiness, with no dialog to show and collection allowed, counts as consent.
    Kestrium::AdManager->OnSdkInitializedEvent("unit");
    send("UI_Button_WhileAllowed");
    EXPECT_EQ(Store::GetInt("QK_GDPR_CONSENT", 0), 1);
    EXPECT_EQ(run.Events("design-events.jsonl", "UI_Button_WhileAllowed").size(), 1u);
    EXPECT_EQ(run.Events("events.jsonl", "UI_Button_WhileAllowed").size(), 1u);
    EXPECT_TRUE(run.Events("app-events.jsonl", "UI_Button_WhileAllowed").at(0).contains("advertiser_id"));
    // One for the denial and one for the consent that followed.
    EXPECT_EQ(consentEvents().size(), 2u);
}

TEST(Analytics, DisabledAnalyticsDropsAndMissingValuesAreTakenOut) {
    ServiceRun run;
    run.StartUp();
    {
        // The block limits the expected error to this one send.
        ExpectedError null{"Value for key \"gone\" is NULL! Extracting from dictionary..."};
        QK_AnalyticsUtility::SendEventWithParameters("Probe", {{"gone", std::monostate{}}, {"kept", 1}}, false, false);
    }
    // Probe was sent before this and is read only after the next frame, so the test also shows
    // that disabling doesn't take back an earlier event.
    Kestrium::AnalyticManager->DisableAnalytics();
    QK_AnalyticsUtility::SendEvent("Dropped", false, false);
    run.Frame();
    // The entry without a value is gone, and the number 1 has become text.
    EXPECT_EQ(run.Events("events.jsonl", "Probe").at(0)["parameters"], (json{{"kept", "1"}}));
    EXPECT_TRUE(run.Events("design-events.jsonl", "Dropped").empty());
}

// Checks that a rise in the total sends one event for each grid point passed, with an f in the
// name where the decimal point would be.
TEST(Analytics, RevenueMilestonesFollowTheirGrid) {
    ServiceRun run;
    run.StartUp();
    EXPECT_EQ(Store::GetString("LastSentEstLTV"), "0.000") << "the first start stores 0 and sends nothing";
    EXPECT_TRUE(run.Events("events.jsonl", "QK_conv_est_0f000").empty());

    FirebaseUserAnalytics::SendEstLTVUpdatedEvents(0.048);
    // The first call has sent events of its own, so only the records after this count belong to
    // the second.
    const auto before = run.Outbox("events.jsonl").size();
    FirebaseUserAnalytics::SendEstLTVUpdatedEvents(0.054);
    std::vector<std::string> sent;
    const auto records = run.Outbox("events.jsonl");
    for (auto it = records.begin() + long(before); it != records.end(); ++it) sent.push_back((*it)["event"]);
    // From 0.048 to 0.054 the points are 0.049 and 0.050, one thousandth apart, then 0.052 and
    // 0.054, two apart. The starting point isn't sent again.
    EXPECT_EQ(sent, (std::vector<std::string>{"QK_conv_est_0f049", "QK_conv_est_0f050", "QK_conv_est_0f052",
                                              "QK_conv_est_0f054"}));
    EXPECT_TRUE(run.Events("design-events.jsonl", "QK_conv_est_0f054").empty()) << "one service only";

    // Totals are snapped downwards, so 0.057 becomes 0.056, and one already on the grid, such as
    // 0.05, stays.
    for (auto [total, snapped] : {std::pair{0.124, 0.120}, {0.679, 0.670}, {0.057, 0.056}, {0.05, 0.05}}) {
        EXPECT_DOUBLE_EQ(FirebaseUserAnalytics::ProcessDouble(total), snapped) << total;
    }
}

// A damaged store could hold any number; the start-up and the milestones must still end, and soon.
TEST(Analytics, RevenueMilestonesEndWhateverTheStoreHolds) {
    for (const char* stored : {"-1e300", "nan", "-5e6", "1e300", "inf"}) {
        ServiceRun run;
        // Stored ahead of the start-up, so that the start-up has to cope with it too.
        Store::SetString("LastSentEstLTV", stored);
        run.StartUp();
        ASSERT_TRUE(run.InMainScene()) << stored;
        // Counted after the start-up, so the limit below applies to the two calls together and not
        // to what the start-up sent.
        const auto before = run.Outbox("events.jsonl").size();
        FirebaseUserAnalytics::SendEstLTVUpdatedEvents(1e300);
        FirebaseUserAnalytics::SendEstLTVUpdatedEvents(1e300);
        EXPECT_LE(run.Outbox("events.jsonl").size() - before, 1001u) << stored;
    }
}

TEST(Analytics, MapsAndListsReadAsTextWithEveryEntrySeparated) {
    using Map = std::vector<std::pair<std::string, int>>;
    const auto show = [](int value) { return std::to_string(value); };
    EXPECT_EQ(DictionaryUtilities::ToPairedString(Map{}, show), "");
    EXPECT_EQ(DictionaryUtilities::ToPairedString(Map{{"a", 1}, {"b", 2}}, show), "a : 1\nb : 2");
    // Placing commas by whether the text so far is empty would lose this one and give "b".
    EXPECT_EQ(DictionaryUtilities::LogKeys(Map{{"", 1}, {"b", 2}}), ",b") << "an empty first key still has its place";
    EXPECT_EQ(ABTRConfig::Utilities::ElementsToString(std::vector<std::string>{"", "M"}), "[, M]");
    EXPECT_EQ(ABTRConfig::Utilities::ElementsToString(std::vector<int>{}), "[]");
}

// The value 7 has passed 1 and 5 but not 10, so its bucket is 5. A value equal to a threshold has
// reached it, and 12 stays in the last bucket.
TEST(Analytics, ABucketIsTheLastThresholdReached) {
    const std::vector<std::pair<int, int>> thresholds{{1, 1}, {5, 5}, {10, 10}};
    for (auto [value, bucket] : {std::pair{1, 1}, {7, 5}, {10, 10}, {12, 10}, {5, 5}}) {
        EXPECT_EQ(Bucket(value, thresholds), bucket) << value;
    }
    // Below the first threshold there is no bucket, which is told apart from a bucket of 0.
    EXPECT_EQ(Bucket(0, thresholds), std::nullopt);
}

}  // namespace
