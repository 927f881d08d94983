/*
 * Builds two shuffle clips in a row from one arrangement, plays them on a table of three cups and
 * two hands, and checks where everything stands. ShuffleClip moves the arrangement on as it
 * builds, so clips must be built in the order they will be played. The animator then moves the
 * real cups and hands, which have to agree with that arrangement.
 */
#include <gtest/gtest.h>

#include "minigames/common/Shuffle.h"
#include "playtest/Errors.h"

namespace {

TEST(Shuffle, EachClipLeavesTheCupsWhereTheNextBeginsAndTheHandsBackAtRest) {
    Application application;
    SceneObject& table = World::Current().Root().AddChild("Table");
    const std::vector<Vec3> places{{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}};
    std::vector<Ref<SceneObject>> cups;
    // The names matter, since the clips are given no objects and are played by the table's
    // animator over its children.
    for (int i = 0; i < 3; ++i) cups.push_back(table.AddChild("Cup" + std::to_string(i), {places[std::size_t(i)]}));
    const Vec3 leftRest{-3, 2, 2}, rightRest{3, 2, 2};
    SceneObject& left = table.AddChild("LeftHand", {leftRest});
    SceneObject& right = table.AddChild("RightHand", {rightRest});

    std::vector<int> arrangement{0, 1, 2};
    const ShuffleLook look{.reachSeconds = 0.2f, .swapSeconds = 0.5f};
    const CupSwap first[] = {{0, 1}, {2, 1}};
    const CupSwap second[] = {{0, 2}};
    const Clip one = ShuffleClip(places, arrangement, first, leftRest, rightRest, look, "Done");
    // The index is a place and the value the cup on it: {0, 1, 2} becomes {1, 0, 2} after the
    // first swap and {1, 2, 0} after the second.
    EXPECT_EQ(arrangement, (std::vector<int>{1, 2, 0}));
    const Clip two = ShuffleClip(places, arrangement, second, leftRest, rightRest, look, "Done");
    EXPECT_EQ(arrangement, (std::vector<int>{0, 2, 1}));

    auto& animator = table.Add<Animator>();
    animator.StartIn("Still", Clip{}).OnTrigger("One", one, {.fade = 0}).OnTrigger("Two", two, {.fade = 0});
    int cues = 0;
    animator.Cued.Add(&table, [&cues](const Cue&) { ++cues; });
    const auto expectAt = [&](std::vector<int> standing) {
        for (std::size_t place = 0; place < places.size(); ++place) {
            EXPECT_LT(Distance(cups[std::size_t(standing[place])]->Position(), places[place]), 1e-3f) << place;
        }
        EXPECT_LT(Distance(left.Position(), leftRest), 1e-3f);
        EXPECT_LT(Distance(right.Position(), rightRest), 1e-3f);
    };

    animator.SetTrigger("One");
    // The reach takes 0.2 seconds, and 0.25 is half of the 0.5 second swap.
    application.RunFor(0.2f + 0.25f);
    // Halfway through the first swap the two cups pass each other, one in front and one behind, each in a hand.
    EXPECT_GT(std::abs(cups[0]->Position().z - cups[1]->Position().z), 0.5f);
    EXPECT_LT(Distance(left.Position(), cups[0]->Position() + Vec3{0, look.grip, 0}), 0.05f);
    application.RunFor(1.5f);
    expectAt({1, 2, 0});
    EXPECT_EQ(cues, 1);

    // The next clip starts where the last stopped: no cup jumps.
    animator.SetTrigger("Two");
    application.RunFrames(2);
    // Two frames are well within the 0.2 second reach, so cup 1 must still be on place 0, where
    // the first clip left it.
    EXPECT_LT(Distance(cups[1]->Position(), places[0]), 0.05f);
    application.RunFor(1.5f);
    expectAt({0, 2, 1});
}

}  // namespace
