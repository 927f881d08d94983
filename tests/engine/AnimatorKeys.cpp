// An animator's states, triggers and floats named by an enumeration reach what their names reach.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "playtest/AllocationCount.h"

namespace {

NAMED_ENUM(Move, Rest, Hop, Spin, StretchingSlowlyInTheSun)

/// Two animators built alike, one by names and one by keys, so that every step can be checked on both.
struct Pair {
    Application application;
    SceneObject& root = World::Current().Root();
    Animator& byName = root.AddChild("ByName").Add<Animator>();
    Animator& byKey = root.AddChild("ByKey").Add<Animator>();

    Pair() {
        const Clip still = Clip{}.Y({{0, 0}, {0.5f, 0}});
        byName.StartIn("Rest", still).OnTrigger("Hop", still, {.next = "Rest"}).AddState("Spin", still);
        byName.Route("Twirl", "Spin", "Hop");
        byKey.StartIn(Move::Rest, still).OnTrigger(Move::Hop, still, {.next = "Rest"}).AddState(Move::Spin, still);
        byKey.Route(Move::StretchingSlowlyInTheSun, Move::Spin, Move::Hop);
    }
};

TEST(AnimatorKeys, AKeyReachesTheStateItsNameReaches) {
    Pair pair;
    pair.application.RunFrames(2);
    EXPECT_TRUE(pair.byKey.IsIn(Move::Rest));

    pair.byName.SetTrigger("Hop");
    pair.byKey.SetTrigger(Move::Hop);
    pair.application.RunFrames(2);
    EXPECT_EQ(pair.byName.StateName(), "Hop");
    EXPECT_EQ(pair.byKey.StateName(), "Hop");
    EXPECT_TRUE(pair.byKey.IsIn(Move::Hop));
    EXPECT_FALSE(pair.byKey.IsIn(Move::Rest));

    // A route from one state waits for it, by key as by name; the clip's end leads on to the state named in it.
    pair.byName.SetTrigger("Twirl");
    pair.byKey.SetTrigger(Move::StretchingSlowlyInTheSun);
    pair.application.RunFrames(2);
    EXPECT_TRUE(pair.byName.IsIn("Spin"));
    EXPECT_TRUE(pair.byKey.IsIn(Move::Spin));

    pair.byKey.Play(Move::Hop, 0.9f);
    pair.application.RunFor(0.2f);
    EXPECT_TRUE(pair.byKey.IsIn(Move::Rest));

    pair.byKey.SetFloat(Move::Spin, 2);
    EXPECT_EQ(pair.byKey.GetFloat("Spin"), 2);
    EXPECT_EQ(pair.byKey.GetFloat(Move::Hop, -1), -1);
}

TEST(AnimatorKeys, AValueOutsideTheListIsRefusedAsAnUnknownNameIs) {
    Pair pair;
    pair.application.RunFrames(2);
    const auto stranger = Move(9);

    pair.byName.SetTrigger("Stranger");
    pair.byKey.SetTrigger(stranger);
    pair.byKey.ResetTrigger(stranger);
    pair.application.RunFrames(2);
    EXPECT_TRUE(pair.byName.IsIn("Rest"));
    EXPECT_TRUE(pair.byKey.IsIn(Move::Rest));
    EXPECT_FALSE(pair.byKey.IsIn(stranger));

    EXPECT_THROW(pair.byName.Play("Stranger"), std::logic_error);
    EXPECT_THROW(pair.byKey.Play(stranger), std::logic_error);
    // No name could ever reach a state or route added for it.
    EXPECT_THROW(pair.byKey.OnTrigger(stranger, {}), std::logic_error);
    EXPECT_THROW(pair.byKey.Route(Move::Hop, stranger), std::logic_error);

    pair.byKey.SetFloat(stranger, 3);
    EXPECT_EQ(pair.byKey.GetFloat(stranger, -1), -1);
    EXPECT_TRUE(pair.byKey.IsIn(Move::Rest));
}

TEST(AnimatorKeys, NamingAKeyAllocatesNothing) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer counts allocations itself";
#endif
    Pair pair;
    pair.byKey.SetFloat(Move::StretchingSlowlyInTheSun, 1);
    EXPECT_EQ(Engine::NameView(Move::StretchingSlowlyInTheSun), "StretchingSlowlyInTheSun");
    EXPECT_EQ(Engine::NameView(Move(9)), "");

    const std::size_t before = AllocationsOnThisThread();
    float sum = 0;
    for (int i = 0; i < 100; ++i) {
        pair.byKey.SetFloat(Move::StretchingSlowlyInTheSun, float(i));
        sum += pair.byKey.GetFloat(Move::StretchingSlowlyInTheSun);
        sum += float(pair.byKey.IsIn(Move::StretchingSlowlyInTheSun));
    }
    EXPECT_EQ(AllocationsOnThisThread() - before, 0u);
    EXPECT_EQ(sum, 4950);
}

}  // namespace
