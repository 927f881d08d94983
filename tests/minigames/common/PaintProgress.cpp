/*
 * Checks when a watch on a count of painted texels announces its end. Watch paints a sheet one
 * texel at a time, so a test knows the count exactly, and logs each listener's call by name. A
 * change counter counts the changed texels, and the behaviour under test compares that count with
 * its target as frames run. The tests cover rising and falling targets, the listeners' order,
 * running a watch again and early initialisation.
 */
#include <gtest/gtest.h>

#include "art/Parts.h"
#include "engine/paint/Painters.h"
#include "minigames/common/ChangeCounterBehaviour.h"

namespace {

/// A sheet whose counter sees exactly the texels that a test paints, one dab at a time.
struct Watch {
    Application application;
    SceneObject& sheet = World::Current().Root().AddChild("Sheet");
    PaintableTexture& paintable = sheet.Add<PaintableTexture>({.size = {200, 100}, .clear = {1, 1, 1, 1}});
    // Has to come after sheet and paintable, since its initialiser uses both: the model shows the
    // paintable's texture, and the counter is then added to the same object.
    ChangeCounter& counter = [this]() -> ChangeCounter& {
        sheet.Add<Model>(Art::Sheet{{2, 1}},
                         Material{{}, Pattern::Picture(paintable.GetTexture(), {2, 1}, Pattern::Side::Top)});
        return sheet.Add<ChangeCounter>({.paintable = paintable});
    }();
    std::vector<std::string> calls;
    int painted = 0;

    // Connects one listener through the setup and one afterwards, so each end of the watch adds
    // two calls to the log.
    ChangeCounterBehaviour& Watcher(float target, Trend trend) {
        auto& watcher = sheet.Add<ChangeCounterBehaviour>(
            {.Counter = counter, .PaintValue = target, ._trend = trend, ._onPaintEnd = {[this] {
                                                                            calls.push_back("wired");
                                                                        }}});
        watcher.OnPaintEnd.Add(&sheet, [this] { calls.push_back("added"); });
        return watcher;
    }
    /// Paints whole columns of the picture: 100 texels each.
    void PaintColumnsTo(int count) {
        // Paints up to a total, not by an amount: after 1, asking for 3 adds two columns. Each dab
        // is centred on a texel with a radius of 0.4, less than half a texel, so it stays off the
        // neighbours.
        for (; painted < count; ++painted) {
            for (int y = 0; y < 100; ++y)
                paintable.Dab({float(painted) + 0.5f, float(y) + 0.5f}, 0.4f, {.color = {0, 0, 0, 1}});
        }
        application.RunFrame();
    }
};

TEST(PaintProgress, EachTrendEndsOnceWhenItsTargetIsReached) {
    struct Case {
        Trend trend;
        float target;
        int columns;  // The count is a hundred times this.
        bool ends;
    };
    // Rising, the watch ends once the count is at or above the target: 100 does for a target of
    // 100 but not for 101. Falling, a count of 200 ends a target of 200 but not one of 100.
    for (const Case& test : {Case{Trend::Ascending, 100, 0, false}, Case{Trend::Ascending, 101, 1, false},
                             Case{Trend::Ascending, 100, 1, true}, Case{Trend::Ascending, 0, 1, true},
                             Case{Trend::Descending, 100, 2, false}, Case{Trend::Descending, 200, 2, true}}) {
        Watch watch;
        watch.Watcher(test.target, test.trend);
        watch.PaintColumnsTo(test.columns);
        watch.application.RunFrame();
        EXPECT_EQ(watch.calls.size(), test.ends ? 2 : 0)
            << NameOf(test.trend) << " " << test.target << " at " << watch.counter.Count();
    }
}

TEST(PaintProgress, TheWiredListenersComeFirstAndLaterFramesStaySilent) {
    Watch watch;
    auto& watcher = watch.Watcher(150, Trend::Ascending);
    watch.PaintColumnsTo(1);
    EXPECT_TRUE(watch.calls.empty());
    watch.PaintColumnsTo(3);
    watch.application.RunFrames(3);
    EXPECT_EQ(watch.calls, (std::vector<std::string>{"wired", "added"}));
    // The watch turns itself off when it ends, which keeps the three later frames silent.
    EXPECT_FALSE(watcher.IsEnabled());

    // Enabled and running again, the same watch fires at once with the target it has now.
    watcher.GetPaintCounter().RemainingPaint = 250;
    // The count is 300 and the new target 250, so the next frame ends the watch again and brings
    // the log from two calls to four.
    watcher.SetEnabled(true);
    watcher.SetRun(true);
    watch.application.RunFrame();
    EXPECT_EQ(watch.calls.size(), 4);
}

TEST(PaintProgress, AFallingCountThatSkipsToZeroNeverEndsTheWatch) {
    Watch watch;
    watch.PaintColumnsTo(5);
    watch.Watcher(100, Trend::Descending);
    watch.application.RunFrame();
    // Takes the count from 500 to 0 in one go, past the target of 100. A count of zero doesn't end
    // a falling watch.
    watch.paintable.Clear();
    watch.application.RunFrames(3);
    EXPECT_EQ(watch.counter.Count(), 0);
    EXPECT_TRUE(watch.calls.empty());
}

TEST(PaintProgress, ForcedInitialisationBuildsTheWatchOnce) {
    Watch watch;
    auto& watcher = watch.Watcher(100, Trend::Ascending);
    watcher.ForceInitialize();
    PaintCounter& first = watcher.GetPaintCounter();
    // Changes the target from 100 to 300 before the first frame. Were the watch built anew in that
    // frame, the old target would return and the 200 texels below would end it.
    first.RemainingPaint = 300;
    watch.PaintColumnsTo(2);
    watch.application.RunFrame();
    EXPECT_EQ(&watcher.GetPaintCounter(), &first) << "The first frame built no second watch";
    EXPECT_TRUE(watch.calls.empty());
    watch.PaintColumnsTo(3);
    EXPECT_EQ(watch.calls.size(), 2);
}

}  // namespace
