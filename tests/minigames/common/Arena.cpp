/*
 * Drives the arena's shared parts one at a time: the joystick, the countdown timer, the falling
 * and walking mover, and the patrolling runners. Each test builds a small scene under a fresh
 * Bench, feeds a part by direct calls, then runs frames so that the part's own updates take effect
 * before the checks. The stick gets its touches through Stick, which opens the base class's
 * handlers, and the mover gets its Control_Update from the test itself. Runners are registered
 * with a roster, which must be initialised before they start to patrol.
 */
#include <gtest/gtest.h>

#include "engine/navigation/Navigation.h"
#include "minigames/common/CountdownTimer.h"
#include "minigames/common/arena/AiRunners.h"
#include "minigames/common/arena/JoystickLook.h"

namespace {

using ModularJoystick::Scripts::AxisOptions;

/// A bare world with a canvas, for the skeleton's parts on their own.
struct Bench {
    // Must stay the first member: members are built in the order they are declared, and root asks
    // for World::Current() as soon as it is initialised.
    Application application;
    SceneObject& root = World::Current().Root().AddChild("Bench");
    // Counts time at sixty frames a second and drops any part of a frame, so 0.4 seconds is 24
    // frames.
    void Run(float seconds) { application.RunFrames(int(seconds * 60)); }
};

PointerEvent At(Vec2 position) { return {.position = position}; }

/// The stick's calls for a touch are the ones its base class makes; a test makes them the same way.
struct Stick : ModularJoystick::Scripts::ModularDynamicJoystick {
    using ModularDynamicJoystick::ModularDynamicJoystick;
    void Down(Vec2 p) { OnObjectSelected(At(p)); }
    void Drag(Vec2 p) { OnObjectDragged(At(p)); }
    void Up(Vec2 p) { OnObjectReleased(At(p)); }
    void Activate() { InitOnActivate(); }
};

// Fills in the scene's share of the setup, so a test passes only the options it is about. The base
// is 200 wide, which makes its radius of 100 reach exactly to its edge, and a drag of 50 is then
// half a radius.
Stick& AddStick(Bench& bench, ModularJoystick::Scripts::JoystickSetup setup) {
    Canvas& canvas = AddCanvas(bench.root, "Canvas", 10);
    SceneObject& surface = AddRect(canvas.Object(), "Surface");
    SceneObject& base = AddRect(surface, "Base", {.anchor = Anchor::BottomLeft, .size = Vec2{200}});
    SceneObject& knob = AddRect(base, "Knob", {.size = Vec2{80}});
    setup._background = base.Get<UiRect>();
    setup._handle = knob.Get<UiRect>();
    setup._backgroundRadius = 100;
    setup._actionBorderRadius = 60;
    auto& stick = surface.Add<Stick>(setup);
    bench.Run(0.05f);
    // The test activates the stick by hand, after a few frames have run on the finished canvas and
    // before any touch is sent.
    stick.Activate();
    return stick;
}

TEST(Joystick, ReportsAUnitInputBeyondTheBaseWhichTrailsTheFinger) {
    Bench bench;
    Stick& stick = AddStick(bench, {._deadZone = 0.2f});
    int firstTouches = 0, specialMoves = 0;
    stick.OnFirstTouch.Add(&stick, [&] { ++firstTouches; });
    stick.FirstSpecialMove.Add(&stick, [&] { ++specialMoves; });

    stick.Down({500, 500});
    EXPECT_EQ(stick.Direction(), Vec2(0, 0));
    // Ten units of a radius of 100 is an input of 0.1, below the dead zone of 0.2.
    stick.Drag({510, 500});  // Inside the dead zone.
    EXPECT_EQ(stick.Direction(), Vec2(0, 0));
    stick.Drag({550, 500});
    // Past the dead zone the input is the plain share of the radius, 50 / 100, and isn't rescaled
    // to start from the zone's edge.
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-4f);
    stick.Drag({800, 500});  // Three radii away: the base moves two radii toward the finger.
    EXPECT_NEAR(stick.Horizontal(), 1, 1e-4f);
    const Vec2 base{stick.Object().GetChild("Base").Get<UiRect>().WorldCentre()};
    // The finger is at 800 and the base stops one radius short of it, at 700, so the input stays
    // at a length of one.
    EXPECT_NEAR(base.x, 700, 0.5f);
    stick.Up({800, 500});
    EXPECT_EQ(stick.Direction(), Vec2(0, 0));
    EXPECT_FALSE(stick.IsTouching());

    stick.Down({300, 300});
    stick.Up({300, 300});  // A tap without moving is a first-layer special move.
    // Two touches have been made by now, but the first-touch event belongs to the stick's whole
    // life and not to each touch.
    EXPECT_EQ(firstTouches, 1);
    EXPECT_EQ(specialMoves, 1);
}

TEST(Joystick, SnapsEachAxisByTheAngleOfTheInput) {
    Bench bench;
    Stick& stick = AddStick(bench, {._snapX = true, ._snapY = true});
    stick.Down({500, 500});
    const auto push = [&](float degreesFromUp) {
        // The angle is measured from straight up, so the sine gives x and the cosine gives y. A
        // push of 60 stays inside the radius of 100, so the base doesn't trail and every push is
        // measured from the same centre.
        stick.Drag(Vec2{500, 500} + 60.0f * Vec2{std::sin(Radians(degreesFromUp)), std::cos(Radians(degreesFromUp))});
        return stick.Direction();
    };
    // At 30 degrees the input leans far enough both ways for both axes to snap to one. At 80 or 10
    // degrees the weaker axis drops to zero.
    EXPECT_EQ(push(30), Vec2(1, 1));
    EXPECT_EQ(push(80), Vec2(1, 0));
    EXPECT_EQ(push(10), Vec2(0, 1));
    EXPECT_EQ(push(-170), Vec2(0, -1));
}

TEST(Joystick, OneAxisReportsOnlyThatAxisAndSnapsToItsSign) {
    Bench bench;
    Stick& stick = AddStick(bench, {._axisOptions = AxisOptions::Horizontal});
    stick.Down({500, 500});
    // The finger goes further up than sideways, 80 against 30, yet the vertical reading must stay
    // at zero.
    stick.Drag({530, 580});
    EXPECT_EQ(stick.Vertical(), 0);
    EXPECT_GT(stick.Horizontal(), 0);
    // With a single axis chosen, the size of the value doesn't matter: even -0.01 becomes a full
    // -1.
    EXPECT_EQ(stick.SnapFloat(0.3f, AxisOptions::Horizontal), 1);
    EXPECT_EQ(stick.SnapFloat(-0.01f, AxisOptions::Vertical), -1);
}

TEST(CountdownTimer, ShowsTheCountOrWhatIsLeftAndFillsToItsShare) {
    Bench bench;
    Canvas& canvas = AddCanvas(bench.root, "Canvas", 10);
    CountdownTimer& timer = AddCountdownTimer(canvas.Object(), {Anchor::Centre, {}, Vec2{100}});
    const Panel& fill = timer.Object().GetChild("Sweep").Get<Panel>();
    const Label& count = timer.Object().GetChild("Count").Get<Label>();
    struct Case {
        int current, total;
        bool reverse;
        const char* shown;
        float fill;
    };
    // In reverse the timer shows what is left: 10 - 3 = 7, a fill of 0.7. The last case has a
    // total of zero, which must give an empty fill and not the result of a division by zero.
    for (const Case& c : {Case{3, 10, true, "7", 0.7f}, Case{3, 10, false, "3", 0.3f}, Case{0, 0, false, "0", 0}}) {
        timer.Activate();
        EXPECT_TRUE(timer.Object().GetChild("Display").IsActive());
        // Activation starts over with a full sweep and no text, whatever the case before left
        // behind.
        EXPECT_EQ(fill.fill.amount, 1);
        EXPECT_EQ(count.text, "");
        timer.SetTimer(c.current, c.total, c.reverse);
        bench.Run(0.4f);
        EXPECT_EQ(count.text, c.shown);
        EXPECT_NEAR(fill.fill.amount, c.fill, 1e-4f);
        timer.DeActivate();
        EXPECT_FALSE(timer.Object().GetChild("Display").IsActive());
    }
    // A fill under way stops where it is when the display goes.
    timer.Activate();
    // The fill heads from 1 to a half. After 0.1 seconds it is still on its way, so it must freeze
    // somewhere above 0.5.
    timer.SetTimer(1, 2, false);
    bench.Run(0.1f);
    timer.DeActivate();
    const float stopped = fill.fill.amount;
    bench.Run(0.4f);
    EXPECT_EQ(fill.fill.amount, stopped);
    EXPECT_GT(stopped, 0.5f);
}

TEST(ArenaMover, AFallIsNeverFasterThanItsTerminalSpeedAndEndsOnTheGround) {
    Bench bench;
    // The box is one unit high and centred half a unit down, so its top, where the walker must
    // land, is at y = 0.
    bench.root.AddChild("Ground", {{0, -0.5f, 0}}).Add<Collider>({.volume = Volume::Box({20, 1, 20})});
    SceneObject& walker = bench.root.AddChild("Walker", {{0, 30, 0}});
    auto& mover = walker.Add<CharacterMover>();
    auto& animation = walker.Add<Arena::AnimationController>();
    animation.CharacterAnimator = walker.Add<Animator>();
    auto& movement = walker.Add<Arena::MovementController>({._gravityOn = true, ._terminalSpeed = 15});
    movement.CharacterController = mover;
    movement.AnimationController = animation;
    float fastest = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {  // A minute, most of it standing.
        const float before = walker.Position().y;
        movement.Control_Update();
        bench.application.RunFrame();
        // Speed is taken from the height really lost in a frame, not from the mover's own figures.
        // The limit below leaves 0.01 for rounding.
        fastest = std::max(fastest, (before - walker.Position().y) / Time::Step);
    }
    EXPECT_LE(fastest, 15.01f);
    EXPECT_NEAR(walker.Position().y, 0, 0.05f);

    // Any push of the stick walks at the full speed.
    movement.InputHorizontal = 0.2f;
    const float x = walker.Position().x;
    movement.Control_Update();
    // The step is the full 7 units a second, not 0.2 of it, and it is made within Control_Update,
    // with no frame run in between.
    EXPECT_NEAR(walker.Position().x - x, 7 * Time::Step, 1e-3f);
}

TEST(ArenaRunners, ARunnerWithNowhereToPatrolStandsAndOneTooNearFleesFirst) {
    Bench bench;
    SceneObject& ground = bench.root.AddChild("Ground", {{0, -0.5f, 0}});
    ground.Add<Collider>({.volume = Volume::Box({20, 1, 20})});
    ground.Add<NavSurface>();
    const auto runner = [&](Vec3 at) -> Arena::AiPlayer& {
        SceneObject& object = bench.root.AddChild("Runner", {at});
        auto& animation = object.Add<Arena::AnimationController>();
        animation.CharacterAnimator = object.Add<Animator>();
        return object.Add<Arena::AiPlayer>({._agent = object.Add<NavAgent>(), ._animationController = animation});
    };
    Arena::AiPlayer& idle = runner({-4, 0, 0});
    Arena::AiPlayer& wary = runner({4, 0, 0});
    SceneObject& danger = bench.root.AddChild("Danger", {{5, 0, 0}});
    SceneObject& point = bench.root.AddChild("Point", {{8, 0, 6}});
    auto& roster = bench.root.Add<Arena::AiController>({._aiPlayers = {idle, wary}});
    bench.Run(0.1f);
    roster.Init();
    // This runner has no points to visit and is nine units from the danger, well outside the
    // distance of 1.5. The other stands one unit away from it, so fleeing must win over its
    // patrol.
    idle.PatrolAndFlee_Start({}, danger, 1.5f);
    wary.PatrolAndFlee_Start({point}, danger, 1.5f);
    bench.Run(0.5f);
    EXPECT_NEAR(idle.Object().Position().x, -4, 0.01f);
    EXPECT_LT(wary.Object().Position().x, 3.9f);  // Away from the danger, not toward the point beyond it.

    roster.Ai_SetFall(wary);
    roster.Ai_SetFall(wary);  // Out already: nothing more changes.
    // The second call must not take another runner off the count: idle is still in play.
    EXPECT_EQ(roster.RemainAiPlayers().size(), 1u);
    EXPECT_FALSE(wary.Agent().IsEnabled());
}

}  // namespace
