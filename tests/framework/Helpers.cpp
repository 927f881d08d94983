// The shared picks over lists, and the handle of one tween.

#include <gtest/gtest.h>

#include "framework/utilities/Extensions.h"
#include "framework/utilities/TweenWrapper.h"
#include "playtest/Errors.h"

namespace {

namespace Extensions = Utilities::Extensions;

TEST(Extensions, MinTakesTheFirstOfTheLowestAndAnEmptyListGivesTheDefault) {
    Application app;
    // No element below is named 0, so a name of 0 can only come from a default-made Scored.
    struct Scored {
        int name;
        float score;
    };
    const auto score = [](const Scored& element) { return element.score; };
    // Elements 2 and 3 tie at a score of 1, and the earlier one wins.
    EXPECT_EQ(Extensions::Min(std::vector<Scored>{{1, 3}, {2, 1}, {3, 1}}, score).name, 2);
    const float huge = std::numeric_limits<float>::max();
    // The largest finite float is itself not below that limit, and infinity is not either, so a
    // list with elements can still give the default.
    EXPECT_EQ(Extensions::Min(std::vector<Scored>{{1, huge}, {2, INFINITY}}, score).name, 0)
        << "Nothing scores below the largest finite number";

    const ExpectedError error{"Min --> There is no item in the list!"};
    EXPECT_EQ(Extensions::Min(std::vector<Scored>{}, score).name, 0);
}

TEST(Extensions, APickGoesByTheWeightsOrUniformlyWhenTheyAreAllZero) {
    Application app;
    struct Case {
        std::vector<float> weights;
        std::vector<int> possible;
    };
    // An element of weight zero is never picked beside one that has weight; when all weights are
    // zero, each element must turn up.
    const Case cases[] = {
        {{0, 0, 1}, {2}},
        {{0, 1, 0}, {1}},
        {{0, 0, 0}, {0, 1, 2}},
    };
    for (const Case& test : cases) {
        std::set<int> picked;
        // With three equal chances, 200 picks miss one of them about twice in 10^35 runs, so the
        // test does not fail by bad luck.
        for (int i = 0; i < 200; ++i) {
            std::vector<int> list{0, 1, 2};
            picked.insert(Extensions::PickRandom(
                list, false, [&](const int& element) { return test.weights[std::size_t(element)]; }));
        }
        EXPECT_EQ(picked, std::set<int>(test.possible.begin(), test.possible.end()));
    }
}

TEST(Extensions, APickThatRemovesEmptiesTheListAndTheNoRepeatPickGivesEachOnceBeforeARefill) {
    Application app;
    std::vector<int> one{7};
    EXPECT_EQ(Extensions::PickRandom(one, true), 7);
    EXPECT_TRUE(one.empty());
    {
        const ExpectedError error{"PickRandom() --> There is no item in the list!"};
        // With nothing to pick, the error is reported and the result is a default int.
        EXPECT_EQ(Extensions::PickRandom(one, true), 0);
    }

    const std::vector<int> original{1, 2, 3, 4};
    std::vector<int> temporary;
    std::vector<int> firstRound;
    // The first pick finds the temporary list empty and refills it with 1, 2 and 3. Each pick
    // takes one out, so three picks give each once and leave it empty; a refill waits for the next
    // pick.
    for (int i = 0; i < 3; ++i) firstRound.push_back(Extensions::PickRandomNoRepeat(original, temporary, {4}));
    std::ranges::sort(firstRound);
    EXPECT_EQ(firstRound, (std::vector<int>{1, 2, 3})) << "The excluded item is left out of the refill";
    EXPECT_TRUE(temporary.empty());
    Extensions::PickRandomNoRepeat(original, temporary, {});
    EXPECT_EQ(temporary.size(), 3u) << "An empty list is refilled, and one of the four taken";

    // Asking for more than there are gives the whole list, 4 and not 9.
    EXPECT_EQ(Extensions::GetRandomElements(original, 9).size(), 4u);
    EXPECT_EQ(Extensions::GetRandomElements(original, 2).size(), 2u);
}

TEST(TweenWrapper, CancelsItsOwnTweenOnlyAndASecondCancelIsHarmless) {
    Application app;
    SceneObject& object = World::Current().Root().AddChild("Object");
    // The three callbacks add 1, 10 and 100, so the total tells which tweens completed.
    int completed = 0;
    Utilities::TweenWrapper first = Tween::After(object, 1, [&] { ++completed; });
    Utilities::TweenWrapper second = Tween::After(object, 1, [&] { completed += 10; });
    EXPECT_TRUE(first.IsRunning());

    first.Cancel();
    EXPECT_FALSE(first.HasActiveTween());
    EXPECT_FALSE(first.IsRunning());
    // Asks for completion, but the tween is already gone. Its 1 is never added, which is why the
    // total below is 10 and not 11.
    first.Cancel(true);
    app.RunFor(1.5f);
    EXPECT_EQ(completed, 10) << "The other tween on the object ran to its end";
    EXPECT_TRUE(second.IsRunning()) << "A wrapper does not see its tween's natural end";
    second.Cancel(true);
    EXPECT_EQ(completed, 10) << "Its tween had ended already";

    Utilities::TweenWrapper third = Tween::After(object, 1, [&] { completed += 100; });
    // Runs the callback at once, with no frame in between: 10 + 100 = 110.
    third.Cancel(true);
    EXPECT_EQ(completed, 110) << "Cancelled with its completion";
}

}  // namespace
