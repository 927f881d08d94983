/*
 * Checks what reaches the attribution outbox. Ad shows add up to points, and crossing certain
 * totals sends a goal token, once for each goal. Other events are sent directly, to check their
 * parameters, revenue and ids. The helpers reduce the outbox to its tokens in the order written,
 * so the tests can compare whole lists.
 */
#include <gtest/gtest.h>

#include "services/ServiceRun.h"
#include "services/attribution/AppTracking.h"
#include "services/hub/Kestrium.h"

namespace {

using nlohmann::json;

std::vector<std::string> Tokens(const ServiceRun& run) {
    std::vector<std::string> tokens;
    for (auto& record : run.Outbox("attribution.jsonl")) {
        // The outbox holds other kinds of record too, and they are skipped.
        if (record["kind"] == "event") tokens.push_back(record["token"]);
    }
    return tokens;
}

// Narrows the tokens to the goals, since a run may send other events as well.
std::vector<std::string> Goals(const ServiceRun& run) {
    auto tokens = Tokens(run);
    std::erase_if(tokens, [](const std::string& token) { return !token.starts_with("local-goal-"); });
    return tokens;
}

// An interstitial is worth 10 points: 24 make 240 and earn nothing, and the 25th earns the first
// goal.
TEST(Attribution, AdShowsEarnTheGoalsOnceEach) {
    ServiceRun run;
    run.StartUp();
    for (int i = 0; i < 24; ++i) QK_AppTrackingAnalyticUtility::SetInterstitialAdCount();
    EXPECT_TRUE(Goals(run).empty()) << "240 points";
    QK_AppTrackingAnalyticUtility::SetInterstitialAdCount();
    EXPECT_EQ(Goals(run), (std::vector<std::string>{"local-goal-1"}));

    // Writes the points directly to come just short of the next goal. The show counters aren't
    // touched by this, so they end at the 25 and 3 shows really made.
    Store::SetInt("AppTrackingAdGoalPoints", 390);
    QK_AppTrackingAnalyticUtility::SetRewardedAdCount();
    EXPECT_EQ(Goals(run).back(), "local-goal-2");
    Store::SetInt("AppTrackingAdGoalPoints", 595);
    QK_AppTrackingAnalyticUtility::SetRewardedAdCount();
    // Already past the third goal, so this show must not send its token again.
    QK_AppTrackingAnalyticUtility::SetRewardedAdCount();
    EXPECT_EQ(Goals(run), (std::vector<std::string>{"local-goal-1", "local-goal-2", "local-goal-3"}));
    EXPECT_EQ(QK_AppTrackingAnalyticUtility::QK_AD_INT_COUNT(), 25);
    EXPECT_EQ(QK_AppTrackingAnalyticUtility::QK_AD_REW_COUNT(), 3);
}

// Starts below the first goal with none earned. Seven rewarded shows must then send both goals in
// order and leave the index at 2.
TEST(Attribution, OnePointJumpCanReachTwoGoals) {
    ServiceRun run;
    run.StartUp();
    Store::SetInt("AppTrackingAdGoalPoints", 230);
    for (int i = 0; i < 7; ++i) QK_AppTrackingAnalyticUtility::SetRewardedAdCount();
    EXPECT_EQ(Goals(run), (std::vector<std::string>{"local-goal-1", "local-goal-2"}));
    EXPECT_EQ(QK_AppTrackingAnalyticUtility::GetAppTrackingAdGoalIndex(), 2);
}

TEST(Attribution, EventsCarryTheirParametersInOrderAndNeverTheAppToken) {
    // Sets a token that is easy to recognise, so that the search at the end has something definite
    // to look for.
    ServiceRun run{{.settings = SettingsFrom({{"attribution", {{"app_token", "secret-app-token"}}}})}};
    run.StartUp();
    {
        // An event with an empty token has to log this error.
        ExpectedError empty{"Send App Tracking Analytic error \"EVENT TOKEN IS EMPTY\" - while sending "};
        QK_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent("", true, {{"a", "1"}});
    }
    QK_AppTrackingAnalyticUtility::SendAppTrackingAnalyticEvent("probe", true, {{"first", "1"}, {"second", "2"}});
    AppTrackingEvent record{"paid"};
    record.setRevenue(0.5, "EUR");
    record.setTransactionId("t-1");
    record.setCallbackId("c-1");
    Kestrium::AppTrackingManager->TrackEvent(record, false);

    const auto records = run.Outbox("attribution.jsonl");
    // Counts back from the end: paid was sent last and probe just before it, so an event added
    // after them would shift both.
    const json& probe = records.at(records.size() - 2);
    std::vector<std::string> keys;
    // The parameters are a list of pairs, which keeps their order; a json object would sort its
    // keys.
    for (const auto& pair : probe["callback_parameters"]) keys.push_back(pair[0]);
    EXPECT_EQ(keys, (std::vector<std::string>{"LevelIndex", "LevelTag", "TriggerAction", "PrevOppLevelIndex", "first",
                                              "second"}))
        << "the tracing parameters first, then the event's own";
    const json& paid = records.back();
    EXPECT_EQ(paid["revenue"], (json{{"amount", 0.5}, {"currency", "EUR"}}));
    EXPECT_EQ(paid["transaction_id"], "t-1");
    EXPECT_EQ(paid["callback_id"], "c-1");

    std::ifstream in{run.Folder() / "outbox" / "attribution.jsonl"};
    // Searches the raw text, not chosen fields, so the token is found wherever it might appear.
    const std::string all{std::istreambuf_iterator<char>{in}, {}};
    EXPECT_EQ(all.find("secret-app-token"), std::string::npos);
    EXPECT_EQ(run.UserProperty("QK_TrackerName").size(), 0u) << "the first attribution comes before analytics runs";
}

}  // namespace
