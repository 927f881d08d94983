// Which finger the input base follows, and where a screen point meets a plane.

#include <gtest/gtest.h>

#include "framework/input/GenericInputHandler.h"
#include "framework/utilities/InputPositionUtil.h"

namespace {

/// Writes down every hook it is given, with the finger's id.
class Recorder final : public PlayerInputBase {
public:
    // Hooks in the order they were called, each as a word, the finger's id and a space. The
    // expected strings in the tests therefore end with a space as well.
    std::string log;

private:
    void Note(std::string_view what, int finger) { log += fmt::format("{}{} ", what, finger); }
    void OnObjectSelected(const PointerEvent& event) override { Note("select", event.id); }
    void OnObjectDragged(const PointerEvent& event) override { Note("drag", event.id); }
    void OnObjectReleased(const PointerEvent& event) override { Note("release", event.id); }
    void OnMultitouchOtherFingersDragged(const PointerEvent& event) override { Note("other", event.id); }
    // One call writes two words: the finger that was followed, then the one that takes over, as in
    // "changed0 to1 ".
    void OnFingerChanged(const PointerEvent& old, int newFinger) override {
        Note("changed", old.id);
        Note("to", newFinger);
    }
};

/// A ball in the middle of the screen, which takes touches.
struct Stage {
    Stage() {
        camera.Object().SetPosition({0, 0, -10});
        ball.Add<Collider>({.volume = Volume::Sphere(1)});
        app.RunFrame();
    }

    /// Fingers 0 and 1 as a script: "d0" down, "m0" moved, "u0" up, "x" the controller switched off and on.
    void Play(std::string_view script, PlayerInputBase& input) {
        // A step is two characters and a space, so the single letter "x" needs two spaces after it
        // when more steps follow.
        for (std::size_t at = 0; at < script.size(); at += 3) {
            const char what = script[at];
            // The length is checked first because an "x" may end the script. Anything but a '1'
            // means finger 0.
            const int finger = at + 1 < script.size() && script[at + 1] == '1' ? 1 : 0;
            Vec2& point = fingers[std::size_t(finger)];
            // Finger 1 comes down 20 to the right of finger 0, still on the ball. The assignment
            // within the call remembers the place, so that later moves add to it and the release
            // happens where the finger was last.
            if (what == 'd') Input::Press(finger, point = Screen::Centre + Vec2{float(finger) * 20, 0});
            if (what == 'm') Input::Move(finger, point += Vec2{5, 5});
            if (what == 'u') Input::Release(finger, point);
            if (what == 'x') {
                // Off and on again without a frame between, so the input never runs a frame while
                // switched off.
                input.DeactivateController();
                input.ActivateController();
            }
            app.RunFrame();
        }
    }

    Application app;
    SceneObject& root = World::Current().Root().AddChild("Stage");
    Camera& camera = root.AddChild("Camera").Add<Camera>();
    SceneObject& ball = root.AddChild("Ball");
    std::array<Vec2, 2> fingers{};  ///< Where each finger is.
};

TEST(PlayerInputBase, FollowsOneFingerOrHandsOverToTheFingerThatTouchedNext) {
    struct Case {
        bool multiTouch;
        std::string_view script;
        std::string_view hooks;
    };
    // With one finger followed, finger 1 is ignored and is not taken up when finger 0 lifts, even
    // though it is still down. With several, its moves are told as "other" until finger 0 lifts;
    // then the hand-over replaces the release, and the release comes when finger 1 lifts. A finger
    // that is not followed lifts without a word.
    const Case cases[] = {
        {false, "d0 d1 m1 u0 m1 u1", "select0 release0 "},
        {false, "d0 u0 d1 m1 u1", "select0 release0 select1 drag1 release1 "},
        {true, "d0 d1 m1 u0 m1 u1", "select0 other1 changed0 to1 drag1 release1 "},
        {true, "d0 d1 u1 u0", "select0 release0 "},
        // The followed finger stays followed through a switch off and on.
        {false, "d0 x  d1 u1 u0", "select0 release0 "},
    };
    for (const Case& test : cases) {
        Stage stage;
        auto& input = stage.ball.Add<Recorder>();
        input.MultiTouchSupport = test.multiTouch;
        // A frame between adding the input and the first press, so the component is running when
        // the touch arrives.
        stage.app.RunFrame();
        stage.Play(test.script, input);
        EXPECT_EQ(input.log, test.hooks) << test.script << (test.multiTouch ? " with several fingers" : "");
    }
}

TEST(PlayerInputBase, NoTouchArrivesWhileSwitchedOffAndTheFirstTouchIsToldOncePerActivation) {
    Stage stage;
    auto& input = stage.ball.Add<GenericInputHandler>();
    stage.app.RunFrame();
    int selected = 0;
    int first = 0;
    input.OnSelect.Add(&stage.root, [&] { ++selected; });
    input.OnFirstTouch.Add(&stage.root, [&] { ++first; });

    // Two touches within one activation: both select, and only the first counts as the first
    // touch.
    stage.Play("d0 u0 d0 u0", input);
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(first, 1);

    input.DeactivateController();
    stage.Play("d0 u0", input);
    EXPECT_EQ(selected, 2);

    input.ActivateController();
    // A second activation in a row must not double anything: two touches take the count from 2 to
    // 4, not to 6, and the first touch is told once more.
    input.ActivateController();
    stage.Play("d0 u0 d0 u0", input);
    EXPECT_EQ(selected, 4);
    EXPECT_EQ(first, 2);
}

TEST(InputPositionUtil, MeetsThePlaneAlongTheRayAndStaysFiniteWhereTheRayCannotMeetIt) {
    using namespace Utilities::InputPositionUtil;
    // The ground distance is 10 / tan 30°, about 17.32.
    const float far = 10 * std::sqrt(3.0f);  // Down at 30 degrees from a height of 10: 20 along the ray.
    struct Case {
        std::string_view what;
        Vec3 eye;
        Vec3 target;
        Vec3 up;
        std::function<Vec3(const Camera&)> meet;
        std::optional<Vec3> expected;  ///< None: only finite.
    };
    // In all but the last case the target is on the plane or straight above or below the meeting
    // point, so the expected point can be read off. Looking straight down needs Forward as the up
    // direction, since Axis::Up would be parallel to the view. In the last case the ray runs level
    // at height 10 and never reaches y = 0.
    const Case cases[] = {
        {"down onto y = 0",
         {0, 10, 0},
         {0, 0, far},
         Axis::Up,
         [](const Camera& camera) { return ScreenToWorldPosition(Screen::Centre, camera, 0); },
         Vec3{0, 0, far}},
        {"down onto y = 0, a point with depth",
         {0, 10, 0},
         {0, 0, far},
         Axis::Up,
         [](const Camera& camera) {
             // The third component, 7, must make no difference: the result is the same as for the
             // plain screen point.
             return ScreenToWorldPosition(Vec3{Screen::Centre, 7}, camera, 0);
         },
         Vec3{0, 0, far}},
        {"straight down",
         {3, 10, 4},
         {3, 0, 4},
         Axis::Forward,
         [](const Camera& camera) { return ScreenToWorldPosition(Screen::Centre, camera, 2); },
         Vec3{3, 2, 4}},
        {"ahead onto z = 0",
         {0, 5, -10},
         {0, 0, 0},
         Axis::Up,
         [](const Camera& camera) { return ScreenToWorldPositionZ(Screen::Centre, camera, 0); },
         Vec3{0, 0, 0}},
        {"sideways onto x = 0",
         {-8, 4, 0},
         {0, 0, 0},
         Axis::Up,
         [](const Camera& camera) { return ScreenToWorldPositionX(Screen::Centre, camera, 0); },
         Vec3{0, 0, 0}},
        {"along the plane",
         {0, 10, 0},
         {0, 10, 10},
         Axis::Up,
         [](const Camera& camera) { return ScreenToWorldPosition(Screen::Centre, camera, 0); },
         std::nullopt},
    };
    for (const Case& test : cases) {
        Application app;
        Camera& camera = World::Current().Root().AddChild("Camera").Add<Camera>();
        camera.Object().SetPosition(test.eye);
        // Turns the centre of the screen onto the target, so the ray used by the cases runs from
        // the eye through that point.
        camera.Object().LookAt(test.target, test.up);
        const Vec3 point = test.meet(camera);
        for (int axis = 0; axis < 3; ++axis) {
            // Checked in all cases, also where no point is expected: a ray parallel to the plane
            // must not give infinity or NaN.
            EXPECT_TRUE(std::isfinite(point[axis])) << test.what;
            if (test.expected) {
                EXPECT_NEAR(point[axis], (*test.expected)[axis], 1e-3f) << test.what << " " << axis;
            }
        }
    }
}

}  // namespace
