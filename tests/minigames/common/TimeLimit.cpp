/*
 * Runs countdowns on a canvas and checks the time left, the text and dial shown, and the events
 * raised on the way down. A limit is given its seconds first, counts as frames run, and can be
 * held and let go on. The glass bridge countdown is started by a switch of its own, while the
 * plain limit starts with Run. Listeners are added before the count begins, so that a count of
 * calls shows an event raised twice.
 */
#include <gtest/gtest.h>

#include "art/Palette.h"
#include "minigames/common/TimeLimit.h"
#include "playtest/Errors.h"

namespace {

// The listener keeps a pointer to this object, so a Dial has to stay where it was built while its
// countdown runs.
struct Dial {
    Application application;
    Canvas& canvas = AddCanvas(World::Current().Root(), "Canvas", 0);
    GlassBridgeCountDown& countDown = AddDialTimeLimit<GlassBridgeCountDown>(canvas, {.size = {300, 110}});
    int completions = 0;

    Dial() {
        countDown.OnTimeComplete.Add(&canvas.Object(), [this] { ++completions; });
    }
    const std::string& Text() const { return canvas.Object().GetChild("CountDown/Seconds").Get<Label>().text; }
    float Fill() const { return canvas.Object().GetChild("CountDown/Dial/Bar").Get<Panel>().fill.amount; }
};

TEST(GlassBridgeCountDown, CountsOnlyWhileAskedAndShowsTwoDigitsAndTwoDecimals) {
    Dial dial;
    // Sets the time and the text at once but does not start the count, so a second later the time
    // is exactly the same.
    dial.countDown.Initialize(7.5f);
    EXPECT_EQ(dial.Text(), " 07.50");
    dial.application.RunFor(1);
    EXPECT_EQ(dial.countDown.RemainingTime(), 7.5f);

    dial.countDown.SetStartCount(true);
    dial.application.RunFor(1.5f);
    EXPECT_NEAR(dial.countDown.RemainingTime(), 6, 0.02f);
    // The bar shows the share left: 6 of 7.5 seconds is 0.8.
    EXPECT_NEAR(dial.Fill(), 0.8f, 0.01f);
    EXPECT_TRUE(dial.canvas.Object().GetChild("CountDown").Get<Animator>().IsEnabled());  // Under ten seconds.
    dial.countDown.SetStartCount(false);
    dial.application.RunFor(1);
    EXPECT_NEAR(dial.countDown.RemainingTime(), 6, 0.02f);
}

TEST(GlassBridgeCountDown, RunsOutOnceAndNeverShowsLessThanNothing) {
    Dial dial;
    dial.countDown.Initialize(0.5f);
    dial.countDown.SetStartCount(true);
    // Sixty frames are twice the half second set, and the text is read after each one to catch a
    // minus sign that shows for a single frame.
    for (int frame = 0; frame < 60; ++frame) {
        dial.application.RunFrame();
        EXPECT_EQ(dial.Text().find('-'), std::string::npos) << dial.Text();
    }
    EXPECT_EQ(dial.completions, 1);
    EXPECT_FALSE(dial.countDown.StartCount());
    EXPECT_EQ(dial.Text(), " 00.00");
    EXPECT_EQ(dial.Fill(), 0);

    // A second run on the same countdown goes on below zero without saying so again.
    dial.countDown.Initialize(0.2f);
    dial.countDown.SetStartCount(true);
    dial.application.RunFor(1);
    EXPECT_EQ(dial.completions, 1);
    // One second taken from 0.2 leaves about -0.8. The time itself goes below zero while the text
    // stays at nothing.
    EXPECT_LT(dial.countDown.RemainingTime(), -0.5f);
    EXPECT_EQ(dial.Text(), " 00.00");
}

TEST(TimeLimit, AClockShowsTheWholeSecondsLeftWarnsAsItPassesEachMarkAndTurnsRedInTheLastTen) {
    Application application;
    Canvas& canvas = AddCanvas(World::Current().Root(), "Canvas", 0);
    TimeLimit& limit = AddClockTimeLimit(canvas, {.size = {300, 110}});
    const Label& label = canvas.Object().GetChild("CountDown/Seconds").Get<Label>();
    std::vector<float> warnings;
    int ranOut = 0;
    limit.Warned.Add(&canvas.Object(), [&](float at) { warnings.push_back(at); });
    limit.RanOut.Add(&canvas.Object(), [&] { ++ranOut; });
    limit.Run(21.5f);
    // Part seconds are dropped and not rounded, so 21.5 shows as 21.
    EXPECT_EQ(label.text, "00:21");
    application.RunFor(1.6f);
    // 19.9 seconds are left, so the mark at 20 has just been passed.
    EXPECT_EQ(warnings, std::vector<float>{20});
    limit.Pause();
    application.RunFor(5);
    EXPECT_EQ(label.text, "00:19");
    EXPECT_NE(label.color, Palette::Red);
    limit.Resume();
    // Leaves about 7.9 seconds, within the last ten. The five seconds paused took nothing off.
    application.RunFor(12);
    EXPECT_EQ(label.color, Palette::Red);
    application.RunFor(10);
    // Zero is a mark too, so running out gives a last warning beside the RanOut event.
    EXPECT_EQ(warnings, (std::vector<float>{20, 10, 0}));
    EXPECT_EQ(ranOut, 1);
    EXPECT_EQ(label.text, "00:00");
    EXPECT_FALSE(limit.IsCounting());
}

TEST(TimeLimit, AShortClockWritesTheSecondsWithNoLeadingZero) {
    Application application;
    Canvas& canvas = AddCanvas(World::Current().Root(), "Canvas", 0);
    TimeLimit& limit = AddClockTimeLimit(canvas, {.size = {300, 110}}, TimeFormat::ShortClock);
    const Label& label = canvas.Object().GetChild("CountDown/Seconds").Get<Label>();
    limit.Run(12);
    EXPECT_EQ(label.text, "00:12");
    application.RunFor(2.5f);
    // 9.5 seconds are left, written as a single digit; nine more leave 0.5, which shows as 0
    // before the limit has run out.
    EXPECT_EQ(label.text, "00:9");
    application.RunFor(9);
    EXPECT_EQ(label.text, "00:0");
}

TEST(TimeLimit, AStoppedLimitNeverRunsOut) {
    Application application;
    Canvas& canvas = AddCanvas(World::Current().Root(), "Canvas", 0);
    TimeLimit& limit = AddDialTimeLimit(canvas, {.size = {300, 110}});
    int ranOut = 0;
    limit.RanOut.Add(&canvas.Object(), [&] { ++ranOut; });
    limit.Run(1);
    application.RunFor(0.5f);
    limit.Stop();
    // Resume lets a paused limit go on but does not revive a stopped one, so the half second left
    // stays as it was.
    limit.Resume();
    application.RunFor(2);
    EXPECT_EQ(ranOut, 0);
    EXPECT_NEAR(limit.SecondsLeft(), 0.5f, 0.02f);
}

}  // namespace
