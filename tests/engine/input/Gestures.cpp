/*
 * Plays finger strokes through whole frames and checks what swipes, picks and drags make of them.
 * The stage brings an application, a camera and a ball with a collider; a test adds the components
 * it is about, feeds presses, moves and releases to Input, and runs a frame after each of them.
 * Results are read from event listeners or from where the ball ends up on the screen.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/input/DragTranslate.h"
#include "engine/input/FingerSelection.h"
#include "engine/input/FingerSwipe.h"

namespace {

/// A camera 10 in front of a ball at the origin, which a finger can pick.
struct Stage {
    Stage() {
        camera.Object().SetPosition({0, 0, -10});
        ball.Add<Collider>({.volume = Volume::Sphere(1)});
    }

    /// One frame for each point, with the finger down from the first to the last.
    void Stroke(std::vector<Vec2> points, int finger = 0) {
        Input::Press(finger, points.front());
        app.RunFrame();
        for (std::size_t i = 1; i < points.size(); ++i) {
            Input::Move(finger, points[i]);
            app.RunFrame();
        }
        Input::Release(finger, points.back());
        app.RunFrame();
    }

    // Stays the first member: members are initialised in the order they are declared, and the next
    // one already asks for the current world.
    Application app;
    SceneObject& root = World::Current().Root().AddChild("Stage");
    Camera& camera = root.AddChild("Camera").Add<Camera>();
    SceneObject& ball = root.AddChild("Ball");
};

// The ball at the origin projects to this point, so a press here comes down on it.
const Vec2 Middle = Screen::Centre;

TEST(FingerSwipe, ASlowDragCountsAsMuchAsAFlickAndATapNotAtAll) {
    Stage stage;
    auto& swipe = stage.root.Add<FingerSwipe>();
    std::vector<Vec2> swipes;
    swipe.Swiped.Add(&stage.root, [&](Vec2 delta) { swipes.push_back(delta); });

    stage.Stroke({Middle, Middle + Vec2{30, 400}});
    std::vector<Vec2> slow;
    // Covers the same way in 60 steps, about 6.7 upwards per frame. At i = 60 the factor is
    // exactly 1, so the stroke ends on the same point as the flick and the two deltas can be
    // compared for equality.
    for (int i = 0; i <= 60; ++i) slow.push_back(Middle + Vec2{30, 400} * (float(i) / 60));
    stage.Stroke(slow);
    // Goes out and comes back, so the way from press to release is zero and no third swipe is
    // heard.
    stage.Stroke({Middle, Middle + Vec2{20, 20}, Middle});
    ASSERT_EQ(swipes.size(), 2u);
    EXPECT_EQ(swipes[0], (Vec2{30, 400}));
    EXPECT_EQ(swipes[1], swipes[0]);

    swipe.SetEnabled(false);
    stage.Stroke({Middle, Middle + Vec2{0, 400}});
    EXPECT_EQ(swipes.size(), 2u);
}

TEST(FingerSwipe, TakesOnlyFingersThatCameDownInItsArea) {
    Stage stage;
    stage.ball.Add<FingerSelectable>();  // Something to be touched.
    auto& swipe = stage.root.Add<FingerSwipe>({.area = stage.ball});
    int swipes = 0;
    swipe.Swiped.Add(&stage.root, [&] { ++swipes; });
    stage.Stroke({Middle, Middle + Vec2{0, 600}});
    // As long as the stroke before, but it starts 400 to the side of the ball, so it does not
    // count.
    stage.Stroke({Middle + Vec2{400, 0}, Middle + Vec2{400, 600}});
    EXPECT_EQ(swipes, 1);
}

TEST(FingerSelection, TheFingerThatPicksAnObjectCarriesItUntilItLiftsOrIsDropped) {
    Stage stage;
    auto& selectable = stage.ball.Add<FingerSelectable>();
    auto& drag = stage.ball.Add<DragTranslate>();
    auto& selector = stage.root.Add<FingerSelector>();
    std::vector<std::string> heard;
    selector.Selected.Add(&stage.root, [&] { heard.push_back("selected"); });
    selector.Deselected.Add(&stage.root, [&] { heard.push_back("deselected"); });
    const auto onScreen = [&] { return Vec2{stage.camera.WorldToScreen(stage.ball.Position())}; };

    // Finger 1 rather than 0, so that a finger id left at zero could not pass the check below.
    Input::Press(1, Middle);
    stage.app.RunFrame();
    EXPECT_TRUE(selectable.IsSelected());
    EXPECT_EQ(selectable.SelectingFinger(), 1);
    Input::Move(1, Middle + Vec2{150, -90});
    stage.app.RunFrame();
    EXPECT_NEAR(Distance(onScreen(), Middle + Vec2{150, -90}), 0, 0.5f);
    EXPECT_NEAR(stage.ball.Position().z, 0, 1e-4f) << "it keeps its depth";

    // The finger is still down, but the drag no longer follows it: the move back to the middle has
    // to leave the ball where it was carried.
    drag.DropFingers();
    Input::Move(1, Middle);
    stage.app.RunFrame();
    EXPECT_NEAR(Distance(onScreen(), Middle + Vec2{150, -90}), 0, 0.5f);
    Input::Release(1, Middle);
    stage.app.RunFrame();
    EXPECT_FALSE(selectable.IsSelected());
    EXPECT_EQ(heard, (std::vector<std::string>{"selected", "deselected"}));

    Input::Press(0, Middle + Vec2{400, 400});  // Beside it: nothing is picked.
    stage.app.RunFrame();
    EXPECT_TRUE(selector.Selection().empty());
}

TEST(DragTranslate, WithoutASelectableItFollowsTheFingerThatCameDownOnIt) {
    Stage stage;
    stage.ball.Add<DragTranslate>({.camera = stage.camera});
    stage.Stroke({Middle + Vec2{300, 0}, Middle + Vec2{300, 300}});
    EXPECT_EQ(stage.ball.Position(), Vec3{}) << "that finger came down beside it";
    // Starts on the ball, so the ball goes along and ends under the last point, 240 from the
    // middle.
    stage.Stroke({Middle, Middle + Vec2{0, 120}, Middle + Vec2{0, 240}});
    EXPECT_NEAR(Distance(Vec2{stage.camera.WorldToScreen(stage.ball.Position())}, Middle + Vec2{0, 240}), 0, 0.5f);
}

}  // namespace
