/*
 * Checks how long a callout's word stays up: a timed word goes when its moment ends, a new one
 * restarts that moment, and an untimed one waits for Hide.
 */
#include <gtest/gtest.h>

#include "minigames/common/Callout.h"
#include "playtest/Errors.h"

namespace {

struct Word {
    Application application;
    Canvas& canvas = AddCanvas(World::Current().Root(), "Canvas", 0);
    Callout& callout = AddCallout(canvas.Object(), "Say", {.size = {600, 100}});

    bool Shown() const { return canvas.Object().GetChild("Say/Plate").IsActiveInScene(); }
};

TEST(Callout, SaysAWordForAMomentAndANewWordTakesTheOldOnesPlace) {
    Word word;
    EXPECT_FALSE(word.Shown());
    EXPECT_EQ(word.callout.Said(), "");
    word.callout.Say("Missed!", Palette::Coral, 1);
    word.application.RunFor(0.7f);
    EXPECT_TRUE(word.Shown());
    word.callout.Say("Pinned!", Palette::Mint, 1);
    // This is 1.4 seconds after the first word, whose own second would have ended by now, but only
    // 0.7 into the new one. The next 0.6 seconds take it past its end.
    word.application.RunFor(0.7f);
    EXPECT_EQ(word.callout.Said(), "Pinned!") << "its moment runs from the new word";
    EXPECT_EQ(word.canvas.Object().GetChild("Say/Plate").Get<Panel>().color, Palette::Mint);
    word.application.RunFor(0.6f);
    EXPECT_EQ(word.callout.Said(), "");
    EXPECT_FALSE(word.Shown());
}

TEST(Callout, AWordWithNoMomentStaysUntilItIsHidden) {
    Word word;
    word.callout.Say("You win!", Palette::Mint, std::nullopt);
    word.application.RunFor(10);
    EXPECT_EQ(word.callout.Said(), "You win!");
    word.callout.Hide();
    word.application.RunFor(0.5f);
    EXPECT_FALSE(word.Shown());
}

}  // namespace
