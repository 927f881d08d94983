// The hearts, the ready-set-go sign and the push button that duels and other games share.

#include <gtest/gtest.h>

#include "minigames/common/HeartRow.h"
#include "minigames/common/PushButton.h"
#include "minigames/common/ReadySetGo.h"
#include "minigames/common/Stage.h"
#include "playtest/Errors.h"

namespace {

// The application comes first because the root and canvas are made in its world as the members are
// built.
struct Bench {
    Application application;
    SceneObject& root = World::Current().Root().AddChild("Bench");
    Canvas& canvas = AddCanvas(root, "Canvas", 10);
};

TEST(HeartRow, StrikesFromTheEndInwardsSaysOnceWhenEmptyAndIgnoresAStrikePastTheLast) {
    // Each direction gets its own bench, since a row that has been emptied cannot be struck
    // afresh.
    for (const bool fromTheRight : {true, false}) {
        Bench bench;
        HeartRow& row =
            AddHeartRow(bench.canvas.Object(), "Hearts", {}, {.count = 3, .losesFromTheRight = fromTheRight});
        int emptied = 0;
        row.Emptied.Add(&bench.root, [&] { ++emptied; });
        const float first = row.Hearts()[0]->Object().LocalPosition().x;
        const float last = row.Hearts()[2]->Object().LocalPosition().x;
        // Heart 0 is the first to be struck, so it stands rightmost when the row loses from the
        // right and leftmost otherwise.
        EXPECT_EQ(first > last, fromTheRight);
        // Lose gives the number of hearts left, here 2 of 3.
        EXPECT_EQ(row.Lose(), 2);
        bench.application.RunFor(0.5f);
        EXPECT_LT(row.Hearts()[0]->Object().LocalScale().x, 0.8f) << "the struck heart shrinks";
        EXPECT_EQ(row.Hearts()[1]->Object().LocalScale().x, 1);
        row.Lose();
        row.Lose();
        // The fourth strike finds nothing left: it gives 0 again and does not raise Emptied a
        // second time.
        EXPECT_EQ(row.Lose(), 0);
        EXPECT_EQ(emptied, 1);
    }
}

TEST(ReadySetGo, SaysGoOnceAfterItsThreeWordsAndStartsOverWhenPlayedAgain) {
    Bench bench;
    ReadySetGo& sign = AddReadySetGo(bench.canvas, 0.5f);
    const Label& word = bench.canvas.Object().GetChild("ReadySetGo/Word").Get<Label>();
    int goes = 0;
    sign.Go.Add(&bench.root, [&] { ++goes; });
    sign.Play();
    EXPECT_EQ(word.text, "Ready");
    // At half a second a word, 0.7 seconds falls within the second word.
    bench.application.RunFor(0.7f);
    EXPECT_EQ(word.text, "Set");
    sign.Play();
    EXPECT_EQ(word.text, "Ready");
    // Playing again starts from zero, so 1.4 seconds is just short of the three words' 1.5. Had
    // the first 0.7 counted, Go would already have been said.
    bench.application.RunFor(1.4f);
    EXPECT_EQ(goes, 0);
    bench.application.RunFor(0.2f);
    EXPECT_EQ(goes, 1);
    EXPECT_FALSE(word.Object().IsActive());
    bench.application.RunFor(2);
    EXPECT_EQ(goes, 1);
}

TEST(PushButton, APushTravelsTheCapAndBackAndTheGlowGrowsWhenLit) {
    Bench bench;
    PushButton& button = AddPushButton(bench.root, "Button", {});
    int pushes = 0;
    button.Pushed.Add(&bench.root, [&](PushButton&) { ++pushes; });
    bench.application.RunFrame();
    const SceneObject& cap = bench.root.GetChild("Button/Cap");
    // Read before the push, as the height the cap must come back to.
    const float rest = cap.LocalPosition().y;
    EXPECT_FALSE(button.IsTravelling());
    button.Push();
    // Short enough to catch the cap on its way; the 0.4 seconds after it are enough for the whole
    // travel.
    bench.application.RunFor(0.07f);
    EXPECT_LT(cap.LocalPosition().y, rest);
    EXPECT_TRUE(button.IsTravelling());
    bench.application.RunFor(0.4f);
    EXPECT_NEAR(cap.LocalPosition().y, rest, 1e-4f);
    EXPECT_FALSE(button.IsTravelling());
    EXPECT_EQ(pushes, 1);
    button.Light(true);
    bench.application.RunFor(0.4f);
    EXPECT_TRUE(button.IsLit());
    EXPECT_GT(bench.root.GetChild("Button/Glow").LocalScale().x, 0.9f);
}

}  // namespace
