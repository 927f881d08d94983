/*
 * Drives the pixel, review and leaderboard wrappers through a service run and checks the records
 * each leaves in its outbox file. The outbox lies with the run's data, so a second run on the same
 * folder adds to the records of the first. Requests are answered over later frames, which is why
 * the tests let time run before they read the results.
 */
#include <gtest/gtest.h>

#include "services/ServiceRun.h"
#include "services/hub/Kestrium.h"

namespace {

// Keeps only the scripts of records whose kind is "call", in the order they were written.
std::vector<std::string> Calls(const ServiceRun& run) {
    std::vector<std::string> calls;
    for (auto& record : run.Outbox("pixels.jsonl")) {
        if (record["kind"] == "call") calls.push_back(record["script"]);
    }
    return calls;
}

TEST(Wrappers, PixelsTellTheFirstStartFromTheLaterOnesAndThenGo) {
    TempFolder folder;
    {
        ServiceRun run{{.dataFolder = folder.Path()}};
        run.StartUp();
        EXPECT_EQ(Calls(run), (std::vector<std::string>{"fbq('trackCustom', 'FirstTimePlaying');",
                                                        "snaptr('track', 'CUSTOM_EVENT_1');"}));
        // The web view is removed from the scene once the start-up calls are made.
        EXPECT_EQ(World::Current().Root().FindChild("Services/PixelWebView"), nullptr);
    }
    ServiceRun again{{.dataFolder = folder.Path()}};
    again.StartUp();
    const auto calls = Calls(again);
    // Two calls from the first run come before the two from this one, so the new ones are at 2 and
    // 3. The assertion stops the test before those indexes could run past the end.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[2], "fbq('trackCustom', 'NotFirstTimePlaying');");
    EXPECT_EQ(calls[3], "snaptr('track', 'CUSTOM_EVENT_2');");
    // The default of 1 differs from the expected 0, so a key that was never written fails here.
    EXPECT_EQ(Store::GetInt("FirstTimeOpened", 1), 0);
}

TEST(Wrappers, AReviewThatCantBeAskedForIsLoggedAndNotLaunched) {
    ServiceRun run{{.settings = SettingsFrom({{"review", {{"error", "PlayStoreNotFound"}}}})}};
    run.StartUp();
    std::vector<std::string> lines;
    // Watch hands back the watcher it replaces. That one has to be put back before the test ends,
    // because this one holds a reference to the local list.
    const auto outer = Log::Watch([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    Kestrium::RatingSystem().Rate();
    run.RunFor(0.1f);
    Log::Watch(outer);
    EXPECT_NE(std::ranges::find(lines, "Kestrium - RatingSystem -> PlayStoreNotFound"), lines.end());
    const auto steps = run.Outbox("review.jsonl");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0]["kind"], "request");
}

TEST(Wrappers, TheSignInIsRememberedAtEveryPause) {
    TempFolder folder;
    {
        ServiceRun run{{.dataFolder = folder.Path()}};
        run.StartUp();
        // Nobody is signed in yet, so this score is dropped and not kept for later. Showing the
        // leaderboards is what starts the sign-in, and the score of 20 after it is the one
        // reported.
        Kestrium::SocialPlatformManager->ReportScore(10, "board");
        Kestrium::SocialPlatformManager->ShowLeaderboards();
        run.RunFor(0.1f);
        Kestrium::SocialPlatformManager->ReportScore(20, "board");
        run.PauseFor(1);
        // The flag read here is what lets the next run sign in during StartUp without being asked.
        EXPECT_EQ(Store::GetInt("SocialPlatformLoggedin", 0), 1);
        std::vector<std::string> kinds;
        for (auto& record : run.Outbox("leaderboards.jsonl")) kinds.push_back(record["kind"]);
        EXPECT_EQ(kinds, (std::vector<std::string>{"sign_in", "show_leaderboards", "score"}))
            << "a score before the sign-in is not reported";
    }
    ServiceRun again{{.dataFolder = folder.Path()}};
    again.StartUp();
    EXPECT_TRUE(Kestrium::SocialPlatformManager->IsAuthenticated()) << "signed in again, silently";
}

}  // namespace
