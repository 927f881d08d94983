/*
 * Starts coroutines on a bare component and lets the application's frames move their time on.
 * Lerps are judged by the list of values they hand out, delayed calls by one shared counter.
 * Starting can do work at once: with a duration or delay of zero the callback has run before any
 * frame has.
 */
#include <gtest/gtest.h>

#include "framework/utilities/CoroutineManager.h"

namespace {

struct Host final : Component {};

TEST(CoroutineManager, ALerpSeesZeroFirstAndExactlyOneLastUnlessInterrupted) {
    Application application;
    auto& host = World::Current().Root().AddChild("Host").Add<Host>();
    std::vector<float> seen;
    int completed = 0;
    host.Start(
        CoroutineManager::LerpCoroutine([&](float value) { seen.push_back(value); }, [&] { ++completed; }, {}, 0.1f));
    application.RunFrames(10);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    EXPECT_EQ(completed, 1);

    seen.clear();
    bool stop = false;
    host.Start(CoroutineManager::LerpCoroutine([&](float value) { seen.push_back(value); }, [&] { ++completed; },
                                               [&] { return stop; }, 10));
    application.RunFrames(3);
    // Far short of the 10 seconds. The completion still runs, taking the counter to 2, but the
    // closing value of 1 is not handed out.
    stop = true;
    application.RunFrames(3);
    EXPECT_EQ(completed, 2);
    EXPECT_LT(seen.back(), 1);

    seen.clear();
    host.Start(CoroutineManager::LerpCoroutine([&](float value) { seen.push_back(value); }, {}, {}, 0));
    // No frame has run since the start, and there is no leading zero: the end value is all that is
    // seen.
    EXPECT_EQ(seen, std::vector<float>{1});
}

TEST(CoroutineManager, ADelayedCallRunsAfterItsTimeOrItsInterruptAndOnlyOnce) {
    Application application;
    auto& host = World::Current().Root().AddChild("Host").Add<Host>();
    int calls = 0;
    bool stop = false;
    host.Start(CoroutineManager::RunDelayedCoroutine(0.5f, [&] { ++calls; }));
    // This test never gets near 100 seconds, so the third call can only come from the interrupt.
    host.Start(CoroutineManager::RunDelayedCoroutine(
        100, [&] { ++calls; }, [&] { return stop; }));
    host.Start(CoroutineManager::RunDelayedInFramesCoroutine([&] { ++calls; }, 0));
    EXPECT_EQ(calls, 1);
    application.RunFor(0.4f);
    EXPECT_EQ(calls, 1);
    // 0.6 seconds in all, past the first delay of 0.5.
    application.RunFor(0.2f);
    EXPECT_EQ(calls, 2);
    stop = true;
    application.RunFor(1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(&CoroutineManager::Instance(), &CoroutineManager::Instance());
}

}  // namespace
