// Every peg carries its own moves, so a game triggers them without adding them; the ending ones hold.

#include <gtest/gtest.h>

#include "art/Peg.h"
#include "art/PegMoves.h"

namespace {

using Art::PegKey;

// Members are built in declaration order, so the application exists before the peg is added to the
// current world, and the animator is taken from a finished peg.
struct Stage {
    Application application;
    Art::Peg& peg = Art::AddPeg(World::Current().Root(), "Peg", Art::PegLook::Player());
    Animator& animator = peg.GetAnimator();

    void Trigger(PegKey key) {
        animator.SetTrigger(key);
        // Gives the animator time to change state. The 0.3 seconds also count towards the timings
        // of the tests below.
        application.RunFor(0.3f);
    }
    bool Wears(Art::Mood mood) const {
        return peg.Object().GetChild("Body/Torso/Head/Face").Get<Model>().material.pattern.picture == Art::Face(mood);
    }
};

TEST(PegMoves, APegAnswersEachOfItsMovesAndOnlyTheEndingOnesHold) {
    struct Case {
        PegKey key;
        bool final;
        Art::Mood mood;
    };
    for (const Case& test :
         {Case{PegKey::Idle, false, Art::Mood::Smile}, Case{PegKey::Run, false, Art::Mood::Smile},
          Case{PegKey::Wave, false, Art::Mood::Smile}, Case{PegKey::Fall, true, Art::Mood::Worry},
          Case{PegKey::Fail, true, Art::Mood::Dizzy}, Case{PegKey::Victory, true, Art::Mood::Joy},
          Case{PegKey::Sulk, true, Art::Mood::Worry}, Case{PegKey::Walk, false, Art::Mood::Smile},
          Case{PegKey::WalkLeaningLeft, false, Art::Mood::Worry},
          Case{PegKey::WalkLeaningRight, false, Art::Mood::Worry}, Case{PegKey::TumbleLeft, true, Art::Mood::Dizzy},
          Case{PegKey::TumbleRight, true, Art::Mood::Dizzy}, Case{PegKey::Hop, false, Art::Mood::Joy},
          Case{PegKey::FallThrough, true, Art::Mood::Worry}, Case{PegKey::Jump, false, Art::Mood::Joy},
          Case{PegKey::JumpDown, false, Art::Mood::Smile}}) {
        SCOPED_TRACE(NameOf(test.key));
        // A fresh stage for each case, because an ending move holds and would block the cases
        // after it.
        Stage stage;
        stage.application.RunFrames(2);
        EXPECT_TRUE(stage.animator.IsIn(PegKey::Idle));

        stage.Trigger(test.key);
        EXPECT_TRUE(stage.animator.IsIn(test.key));
        EXPECT_TRUE(stage.Wears(test.mood));

        // The second trigger has to differ from the move under test, so Run is tried against Idle
        // and the rest against Run.
        const PegKey other = test.key == PegKey::Run ? PegKey::Idle : PegKey::Run;
        stage.Trigger(other);
        // An ending move ignores the second trigger and any other gives way: after Run, Fall is
        // still in Fall, but Wave has been left.
        EXPECT_EQ(stage.animator.IsIn(test.key), test.final);
    }
}

TEST(PegMoves, AHopLandsAndStandsAgainAndAFallThroughTheFloorCuesItsEndOnce) {
    Stage stage;
    stage.application.RunFrames(2);
    stage.Trigger(PegKey::Hop);
    // With the 0.3 seconds inside Trigger this is 0.6 seconds after the hop began, when it has
    // landed; half a second later it stands without another trigger.
    stage.application.RunFor(0.3f);
    EXPECT_TRUE(stage.animator.IsIn(PegKey::Land));
    stage.application.RunFor(0.5f);
    EXPECT_TRUE(stage.animator.IsIn(PegKey::Idle));

    int cues = 0;
    // Listens before the trigger so that no cue is missed. Adding the comparison counts one for
    // the matching cue and nothing for others.
    stage.animator.Cued.Add(&stage.peg.Object(),
                            [&cues](const Cue& cue) { cues += cue == Cue{Art::PegMoves::FellThroughCue}; });
    stage.Trigger(PegKey::FallThrough);
    // Runs on well past the fall, so that a cue told again would show in the count.
    stage.application.RunFor(3);
    EXPECT_EQ(cues, 1);
    EXPECT_LT(stage.peg.Object().GetChild("Body").Position().y, -2);
}

TEST(PegMoves, ALeanAndATumbleGoToTheirOwnSide) {
    // Facing +z, a peg's left is -x.
    for (const auto& [lean, tumble, side] : {std::tuple{PegKey::WalkLeaningLeft, PegKey::TumbleLeft, -1.0f},
                                             std::tuple{PegKey::WalkLeaningRight, PegKey::TumbleRight, 1.0f}}) {
        SCOPED_TRACE(NameOf(tumble));
        Stage stage;
        const SceneObject& head = stage.peg.Object().GetChild("Body/Torso/Head");
        stage.Trigger(lean);
        // Multiplying by the side lets one bound serve both ways: an x of -0.2 on the left becomes
        // 0.2, while a lean to the wrong side turns negative and fails.
        EXPECT_GT(head.Position().x * side, 0.15f);
        stage.Trigger(tumble);
        stage.application.RunFor(1);
        EXPECT_GT(head.Position().x * side, 1.0f);  // Lying on that side.
        EXPECT_LT(head.Position().y, 1.0f);
    }
}

TEST(PegMoves, AGameReplacesACarriedMoveUnderItsKey) {
    Stage stage;
    // Victory holds when it is the carried move, so leaving it for Idle below shows that the
    // replacement's settings count and not the carried ones.
    stage.peg.OnTrigger(PegKey::Victory, Art::PegMoves::Wave(), {.fade = 0});
    stage.Trigger(PegKey::Victory);
    stage.Trigger(PegKey::Idle);
    // Its own way of playing the move is not final.
    EXPECT_TRUE(stage.animator.IsIn(PegKey::Idle));
    // A key outside the peg's moves is refused with an exception instead of being added.
    EXPECT_THROW(stage.peg.OnTrigger(PegKey(40), Art::PegMoves::Wave()), std::logic_error);
}

TEST(PegMoves, AJumpCuesItsTakeOffAfterTheCrouchAndNotBefore) {
    Stage stage;
    stage.peg.OnTrigger(PegKey::Jump, Art::PegMoves::Jump(Cue{"TakeOff"}));
    // A negative time stands for a cue not heard yet, which the check before the take-off relies
    // on.
    double cuedAt = -1;
    stage.animator.Cued.Add(&stage.peg, [&](const Cue& cue) {
        if (cue == Cue{"TakeOff"}) cuedAt = Time::Now();
    });
    stage.application.RunFrames(2);
    const double start = Time::Now();
    stage.animator.SetTrigger(PegKey::Jump);
    // Stops 0.05 seconds short of the take-off; the next 0.1 seconds carry it as far past, so the
    // cue must fall between the two.
    stage.application.RunFor(Art::PegMoves::JumpTakeOff - 0.05f);
    EXPECT_LT(cuedAt, 0);
    stage.application.RunFor(0.1f);
    // Allows two and a half frames, since the cue is heard on a whole frame and not at the exact
    // moment.
    EXPECT_NEAR(cuedAt - start, Art::PegMoves::JumpTakeOff, 2.5 / 60);
}

}  // namespace
