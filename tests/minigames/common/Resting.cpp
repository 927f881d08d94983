/*
 * Drives a Resting watch by hand with fixed steps and checks which rest it tells and after how
 * many. A watch begins with Watch, is fed a speed at each Step, and ends by itself once it has
 * told Still or OutOfTime, or early through Stop. Outside a watch, Step answers Moving whatever
 * the speed.
 */
#include <gtest/gtest.h>

#include "minigames/common/Resting.h"

namespace {

using Rest = Resting::Rest;
constexpr float Step = 1.0f / 60;

/// Steps a watch at one speed until it tells a rest, and gives which and after how many steps.
std::pair<Rest, int> StepsToRest(Resting& resting, float speed, int most = 1000) {
    for (int step = 1; step <= most; ++step) {
        if (const Rest rest = resting.Step(speed, Step); rest != Rest::Moving) return {rest, step};
    }
    return {Rest::Moving, most};
}

TEST(Resting, TellsStillUnderTheSpeedAndOutOfTimeAtTheBoundOnceEach) {
    const struct {
        float speed;
        Rest rest;
        // The speed bound is strict: exactly 0.1 is not still, so it runs to the time bound, 2
        // seconds of 60 steps, or 120.
        int steps;
    } cases[] = {{0.05f, Rest::Still, 1}, {0.1f, Rest::OutOfTime, 120}, {3, Rest::OutOfTime, 120}};
    for (const auto& c : cases) {
        Resting resting{{.speed = 0.1f, .seconds = 2}};
        resting.Watch();
        EXPECT_EQ(StepsToRest(resting, c.speed), std::pair(c.rest, c.steps)) << c.speed;
        EXPECT_FALSE(resting.Watching());
        EXPECT_EQ(resting.Step(0, Step), Rest::Moving) << "told once";
    }
}

TEST(Resting, TellsNothingUnwatchedAndCountsAgainFromEachWatch) {
    Resting resting{{.speed = 0.1f, .seconds = 1}};
    EXPECT_EQ(resting.Step(0, Step), Rest::Moving);
    resting.Watch();
    // Fifty steps stay inside the one-second bound. Had the second Watch not begun the count anew,
    // the next rest would come after 10 steps and not 60.
    EXPECT_EQ(StepsToRest(resting, 5, 50).first, Rest::Moving);
    resting.Watch();
    EXPECT_EQ(StepsToRest(resting, 5), std::pair(Rest::OutOfTime, 60));
    resting.Watch();
    resting.Stop();
    EXPECT_EQ(StepsToRest(resting, 0, 100).first, Rest::Moving);
}

}  // namespace
