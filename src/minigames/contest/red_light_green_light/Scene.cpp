/*
 * Builds the whole minigame from code: both places, the signals, the doll, the runners, the laser
 * turrets and the levels. BuildGame makes what the races share, namely the canvas, input, lights,
 * tutorial and both environments, and keeps it in a LevelSetup. For a race, BuildLevel takes a
 * copy of that setup, adds the player, the doll, the rivals and the turrets, and hands it to the
 * level component. The shared course and each level use the same pose, so coordinates in one fit
 * the other.
 */
#include "art/Keeper.h"
#include "minigames/common/Stage.h"
#include "minigames/contest/red_light_green_light/Level.h"
#include "minigames/contest/red_light_green_light/Levels.h"

namespace RedLightGreenLight {
namespace {

using namespace Palette;

/// The rules run toward -x; under this pose the scene is laid out along +z, with the finish line at z = 0.
const Pose Course{.rotation = {0, -90, 0}};
// The track is 28 wide and 208 long. It begins at z = -160, behind the longest race's start at
// -130, and ends at 48, past the doll at 34.
constexpr float TrackHalfWidth = 14;
constexpr float TrackStart = -160;
constexpr float TrackEnd = 48;
constexpr float DollZ = 34;
constexpr float Sides[] = {-1, 1};
constexpr float PegScale = 2;
constexpr float DollScale = 7.6f;
// Taken from the player's object, which carries the camera: 15 above it and 27 behind.
const Vec3 CameraOffset{0, 15, -27};
const Vec3 CameraAim{0, 0, 44};

// The places the race is run in.

Material Floor(Color color, Pattern pattern = {}) { return Material{color, std::move(pattern)}.Matte().NoShadow(); }

void BuildTrack(SceneObject& ground, const Material& surface, const Material& lawn, Color kerb) {
    constexpr float Length = TrackEnd - TrackStart;
    // Comes to -56, the centre of a sheet that covers -160 to 48.
    constexpr float Middle = (TrackEnd + TrackStart) / 2;
    Art::Add(ground, Art::Sheet{{2 * TrackHalfWidth, Length}}, surface, {{0, 0, Middle}});
    // The checks fill z = 0 to 7, just past the finish line, and lie 0.06 above the track so that
    // the two surfaces don't flicker through each other.
    Art::Add(ground, Art::Sheet{{2 * TrackHalfWidth, 7}}, Floor(White, Pattern::Checks(Ink, 1.75f)),
             {{0, 0.06f, 3.5f}});
    // Lies 0.3 below the track, which therefore covers it.
    Art::Add(ground, Art::Sheet{{900, 500}}, lawn, {{0, -0.3f, 50}});
    for (const float side : Sides) {
        const Material stripes = Material{kerb, Pattern::Stripes(Cream, 3, Axis::Forward)}.NoShadow();
        // The kerb is 1.3 wide around x = 14.5, so it spans 13.85 to 15.15 and hides the track's
        // edge.
        Art::Add(ground, Art::Box{{1.3f, 1.4f, Length}, 0.45f}, stripes,
                 {{side * (TrackHalfWidth + 0.5f), 0.1f, Middle}});
    }
}

void BuildLanes(SceneObject& ground) {
    // These are the inner borders of five lanes, each 5.6 wide, between -14 and 14.
    for (const float x : {-8.4f, -2.8f, 2.8f, 8.4f}) {
        // Steps from -160 to -8. The bound of -4 leaves the ground before the finish line free.
        for (float z = TrackStart; z < -4; z += 8)
            Art::Add(ground, Art::Sheet{{0.22f, 4.5f}}, Floor(White), {{x, 0.04f, z}});
    }
}

constexpr Art::Prop Skyline[] = {
    Art::MintHill({-70, -2, 250}, 130, 34), Art::GrassHill({85, -2, 220}, 110, 24), Art::CloudAt({-62, 66, 240}, 9),
    Art::CloudAt({58, 50, 230}, 9),         Art::CloudAt({40, 88, 270}, 9),
};

/// Poles with bunting between them, and a sweet or a bush beside each.
void BuildAvenue(SceneObject& ground, float side) {
    constexpr float Spacing = 26;
    constexpr float PoleScale = 2.4f;
    const float x = side * (TrackHalfWidth + 2.2f);
    // Poles stand at z = 0, -26, -52, -78 and -104; the next, at -130, is beyond the bound of
    // -110.
    for (int i = 0; float(-i) * Spacing > TrackStart + 50; ++i) {
        const float z = float(-i) * Spacing;
        Art::AddPole(ground, 4, Coral, {{x, 0, z}, {}, PoleScale});
        // Hung at 9.6, the pole's 4 times its scale, so the bunting must change along with
        // PoleScale.
        Art::AddBunting(ground, {x, 4 * PoleScale, z}, {x, 4 * PoleScale, z - Spacing}, 2, 1.7f);
        // The side shifts the colour by one, so that the two sides don't match; the remainder
        // keeps the index between 0 and 3.
        Art::AddLollipop(ground, Festive[(i + (side > 0)) % 4], {{x + side * 3, 0, z - 9}, {}, 3.2f});
        Art::AddBush(ground, Darker(Grass, 0.1f), {{x + side * 2.5f, 0, z - 20}, {}, 2.2f});
    }
}

void BuildHedge(SceneObject& ground, float side) {
    // The hedge is 4 wide around x = 18, so it starts at 16, clear of the kerb.
    const float x = side * (TrackHalfWidth + 4);
    const Material leaves = Material{Darker(Mint, 0.15f), Pattern::Dots(Lighter(Coral), 2.6f, 0.35f)}.Matte();
    Art::Add(ground, Art::Box{{4, 6, TrackEnd - TrackStart}, 1.5f}, leaves, {{x, 1.5f, (TrackEnd + TrackStart) / 2}});
    // Eight trees in two alternating colours, from z = 30 back to z = -103.
    for (int i = 0; i < 8; ++i) {
        Art::AddTree(ground, i % 2 ? Lighter(Coral, 0.45f) : Lighter(Plum, 0.5f),
                     {{x + side * 6, 0, 30 - 19.0f * float(i)}, {}, 4.6f});
    }
}

using enum Art::Prop::Kind;

/// Beyond the track's far end: tents near, the wheel and big trees farther off.
const Art::Prop FairProps[] = {
    {Tent, Coral, {{-27, 0, 24}, {0, -20, 0}, 4.4f}},
    {Tent, Blue, {{28, 0, 20}, {0, 20, 0}, 4.2f}},
    {Tent, Mint, {{-19, 0, 62}, {}, 4.2f}},
    {Tent, Palette::Sun, {{36, 0, 58}, {}, 5}},
    {BigWheel, {}, {{-40, 0, 105}, {}, 4.2f}},
    {Tree, Mint, {{21, 0, 80}, {}, 6}},
    {Tree, Grass, {{-48, 0, 60}, {}, 6}},
    {Tree, Grass, {{52, 0, 95}, {}, 7}},
};

SceneObject& BuildFairground(SceneObject& course) {
    SceneObject& ground = course.AddChild("Fairground");
    const Color sand = Lighter(Wood, 0.5f);
    BuildTrack(ground, Floor(sand, Pattern::Stripes(Lighter(Wood, 0.42f), 6, Axis::Forward)), Floor(Grass), Coral);
    BuildLanes(ground);
    Art::AddProps(ground, Skyline);
    for (const float side : Sides) BuildAvenue(ground, side);

    Art::AddProps(ground, FairProps);
    Art::AddBunting(ground, {-60, 46, 70}, {60, 46, 70}, 9, 3.4f);
    return ground;
}

SceneObject& BuildGarden(SceneObject& course) {
    SceneObject& ground = course.AddChild("Garden");
    const Material lawn = Floor(Grass, Pattern::Stripes(Darker(Grass, 0.08f), 9, Axis::Forward));
    BuildTrack(ground, Floor(Cream, Pattern::Checks(Lighter(Palette::Sky, 0.45f), 3.5f)), lawn, Plum);
    Art::AddProps(ground, Skyline);
    for (const float side : Sides) BuildHedge(ground, side);
    // Seven trees, 15 apart, behind the doll. The remainder keeps the sign of i, so odd trees on
    // the left stand at z = 57 and those on the right at z = 75, with the even ones at 66.
    for (int i = -3; i <= 3; ++i) {
        Art::AddTree(ground, i % 2 ? Mint : Grass, {{15.0f * float(i), 0, 66 + 9.0f * float(i % 2)}, {}, 7});
    }
    return ground;
}

// What tells the player to go or to stop. Go is an arrow and stop a palm, wherever they show.

SceneObject& BuildLamp(SceneObject& post, float height, Color color, TexturePtr mark) {
    const Vec3 place{0, height, -0.7f};
    // The dark ball is the unlit lamp. It is slightly smaller than the lit one below, which covers
    // it while shown.
    Art::Add(post, Art::Ball{1.35f}, Palette::Darker(color, 0.72f), {place, {}, {1, 1, 0.5f}});
    const Material lit =
        Material{color, Pattern::Picture(std::move(mark), Vec2{1.8f}, Pattern::Side::Back)}.Glow().NoShadow();
    // Returns the lit ball alone, as that is the part a TrafficLight is given.
    return Art::Add(post, Art::Ball{1.45f}, lit, {place, {}, {1, 1, 0.55f}}).Object();
}

void BuildSign(SceneObject& signal, std::string name, std::string word, Color color, TexturePtr mark) {
    SceneObject& sign = Art::AddPlate(signal, std::move(name), color, Place::Fill()).Object();
    Art::AddImage(sign, "Mark", std::move(mark), {Anchor::Left, {78, 5}, Vec2{76}});
    Art::AddTitle(sign, "Word", std::move(word), 72, {.position = {42, 6}});
    // Stays off until an animator state that activates this sign by name is played.
    sign.SetActive(false);
}

/// A post with two lamps, facing -z.
TrafficLight& BuildLampPost(SceneObject& parent, Vec3 position) {
    SceneObject& post = parent.AddChild("LampPost", {position});
    Art::AddPole(post, 2.5f, Palette::Blue, {.scale = 3.4f});
    Art::Add(post, Art::Box{{3.8f, 7, 1.6f}, 0.8f}, Palette::Cream, {{0, 11, 0}});
    // The lamps sit 1.6 above and below the middle of the box at height 11, with red on top.
    return post.Add<TrafficLight>({._red = BuildLamp(post, 12.6f, Palette::Red, Art::Icons::Halt()),
                                   ._green = BuildLamp(post, 9.4f, Palette::Green, Art::Icons::Play())});
}

/// The sign above the banner.
TrafficLight& BuildScreenSignal(Canvas& canvas) {
    SceneObject& signal = AddRect(canvas.Object(), "Signal", {Anchor::Bottom, {0, Art::BannerHeight + 85}, {390, 124}});
    BuildSign(signal, "Go", "GO!", Palette::Green, Art::Icons::Play());
    BuildSign(signal, "Stop", "STOP!", Palette::Red, Art::Icons::Halt());

    using enum LightKey;
    // Ties a trigger to its two states and to the name of the sign they show. The name must match
    // the one given to BuildSign, since the clips find the sign by it.
    struct Sign {
        LightKey trigger, opening, idle;
        const char* name;
    };
    auto& animator = signal.Add<Animator>();
    // Both signs work alike: the trigger leads to the opening, where the sign swells from 0.6 to
    // 1.25 and settles at 1, and the opening leads on to the idle state that keeps it shown.
    for (const Sign& sign : {Sign{Green, Light_Green_Opening, Light_Green_Idle, "Go"},
                             Sign{Red, Light_Red_Opening, Light_Red_Idle, "Stop"}}) {
        animator
            .AddState(sign.opening, Clip{}.Scale({{0, 0.6f}, {0.12f, 1.25f}, {0.3f, 1}}).On(sign.name).Active(1),
                      {.next = NameOf(sign.idle), .fade = 0})
            .AddState(sign.idle, Clip{}.On(sign.name).Active(1))
            .Route(sign.trigger, sign.opening);
    }
    // Close is final and plays an empty clip. Green is triggered straight away because a race
    // opens with a green light.
    animator.OnTrigger(Close, {}, {.final = true}).SetTrigger(Green);
    return signal.Add<TrafficLight>({._animator = animator});
}

/// A red glow round the edge of the screen, switched off.
SceneObject& BuildWarning(Canvas& canvas) {
    // Cutting a rounded box out of a larger one leaves just the rim, and the soft edge makes it
    // fade toward the middle of the screen.
    const TexturePtr glow = Sketch::Shared("EdgeGlow", 128, [](Sketch& sketch) {
        sketch.Fill(Figure::Box({}, Vec2{4}) - Figure::Box({}, {1.86f, 1.92f}, 0.3f), Palette::White, 0.4f);
    });
    SceneObject& warning =
        Art::AddImage(canvas.Object(), "Warning", glow, Place::Fill(), Palette::Red.Faded(0.6f)).Object();
    warning.SetActive(false);
    return warning;
}

Doll& BuildDoll(SceneObject& level) {
    Art::AddPodium(level, 12, 2.2f, {{0, 0, DollZ}});
    // Stands on top of the podium, which is 2.2 high, and is turned to face the runners coming
    // from negative z.
    auto& keeper = Art::AddKeeper(level, "Doll", {{0, 2.2f, DollZ}, {0, 180, 0}, DollScale});
    // Makes a clip that does nothing but set the face; the head, body and arm moves are added to
    // it afterwards.
    const auto wearing = [&keeper](Art::Mood mood) {
        return Clip{}.Drive(0, [&keeper, mood](float) { keeper.SetMood(mood); });
    };

    Clip counting = wearing(Art::Mood::Asleep).Loop();
    // Only the head turns away while she counts; the body just sways. Glaring leaves out the half
    // turn, so her face comes back to the runners.
    counting.On("Head").Yaw(180).On("Body").Roll(Curve::Swing(-3, 3, 0.9f));
    Clip glaring = wearing(Art::Mood::Cross).Loop();
    glaring.On("Head").Yaw(Curve::Swing(-12, 12, 1.6f)).Pitch(8).On("ArmL").Roll(-35).On("ArmR").Roll(35);

    auto& animator = keeper.Object().Add<Animator>();
    // She turns away with a fade of 0.4 but snaps back in 0.18, so the look comes suddenly.
    animator.StartIn(DollKey::Waiting, Clip{}.On("Head").Roll(Curve::Swing(-5, 5, 2.4f)).Loop())
        .OnTrigger(DollKey::GreenLight, counting, {.fade = 0.4f})
        .OnTrigger(DollKey::RedLight, glaring, {.fade = 0.18f});
    return keeper.Object().Add<Doll>({._animator = animator});
}

/// A runner's object holds its peg, so that the camera can ride on it unscaled.
template <class Behaviour>
Behaviour& BuildRunner(SceneObject& parent, std::string name, const Art::PegLook& look, Vec3 position) {
    SceneObject& runner = parent.AddChild(std::move(name), {position});
    // Kinematic, because Runner::OnFrame moves the object itself.
    runner.Add<Body>({.kinematic = true});
    // At height 2 the sphere is level with the middle of the finish box.
    runner.Add<Collider>({.volume = Volume::Sphere(0.5f), .centre = {0, 2, 0}, .trigger = true});

    Art::PegMove cheer = Art::PegMoves::Cheer();
    // Turns the winner round to face the camera, which rides behind.
    cheer.clip.On("Body").Yaw(180);
    // The fall waits for AimSeconds, the same time that LaserWindow waits before it shows the
    // beam, so the two coincide. The cue below marks that moment for the sparks.
    Art::PegMove topple = Art::PegMoves::Topple(Tuning::AimSeconds);
    topple.clip.At(Tuning::AimSeconds, "Hit");

    using enum RunnerKey;
    // Lets IdleSpeed scale the idle, which is how Rival::Initialize gives each rival its own pace.
    const StateOptions idling{.speedFloat = NameOf(IdleSpeed)};
    auto& peg = Art::AddPeg(runner, "Peg", look, {.scale = PegScale})
                    .OnTrigger(NameOf(Idle), Art::PegMoves::Idle(), idling)
                    .OnTrigger(NameOf(GoalkeeperIdle), Art::PegMoves::Idle(), idling)
                    .OnTrigger(NameOf(Win), cheer, {.fade = 0.3f, .final = true})
                    .OnTrigger(NameOf(Fail), topple, {.final = true});
    // It starts in "Idle", and stands in its own idle from the first trigger on.
    peg.GetAnimator().Route(Idle, GoalkeeperIdle);
    peg.GetAnimator().Cued.Add(&runner, [&runner] {
        Art::PlayEffect(runner, Art::Effect::Sparks, runner.ToWorld({0, 3, 0}), 2.5f);
    });
    return runner.Add<Behaviour>({._animator = peg.GetAnimator()});
}

PlayerRunner& BuildPlayer(SceneObject& level, float z) {
    auto& player = BuildRunner<PlayerRunner>(level, "Player", Art::PegLook::Player(), {0, 0, z});
    Art::MarkAsPlayer(*player.Object().FindInChildren<Art::Peg>());
    for (const float side : {-1.0f, 1.0f}) {
        // The two bursts stand on either side of the finish and tilt opposite ways. They belong to
        // the level, not to the player, so they stay in place.
        auto& confetti = Art::AddEffect(level, Art::Effect::Confetti, {{side * 7, 0, 2}, {0, 0, side * 18}, 2.6f});
        player.ReachedEnd.Add(&confetti, [&confetti] { confetti.Play(); });
    }
    return player;
}

/// Each rival has a lane to itself, clear of the player's, and the outer ones start further up where they are seen.
SceneObject& BuildRivals(SceneObject& level, const Race& race) {
    SceneObject& rivals = level.AddChild("Rivals");
    for (int i = 0; i < race.rivals; ++i) {
        // Rivals come in pairs, one on each side. With 15 of them, i / 2 runs from 0 to 7 and
        // outward from 0 to 1. There must be at least 3 rivals, or the divisor is 0.
        const float outward = float(i / 2) / float((race.rivals - 1) / 2);
        // Even ones go right and odd ones left, from 2.9 beside the player out to 12.4.
        const float x = (i % 2 ? -1.0f : 1.0f) * Lerp(2.9f, TrackHalfWidth - 1.6f, outward);
        // The last term staggers neighbours by 0, 8 or 16. In the race of 72 with 15 rivals,
        // number 3 has outward 1/7 and a stagger of 16, so it starts at about -72 + 2.9 + 16 =
        // -53.1.
        const Vec3 start{x, 0, -race.length + 20 * outward + 8.0f * float((i / 2 + i % 2) % 3)};
        // Spreads the reckless ones through the field: with 3 of them they are numbers 1, 4 and 7.
        // A race needs more than 3 * reckless - 2 rivals to fit them in.
        if (i % 3 == 1 && i / 3 < race.reckless) {
            BuildRunner<DumbAI>(rivals, "Reckless", Art::PegLook::Rival(i), start);
        } else {
            BuildRunner<Rival>(rivals, "Rival", Art::PegLook::Rival(i), start);
        }
    }
    return rivals;
}

// Serves as the template of a LaserWindow, so a shot builds its own beam.
Line& BuildBeam(SceneObject& window) {
    const Material light = Material{Palette::Lighter(Palette::Red, 0.2f)}.Glow().NoShadow();
    auto& beam = window.AddChild("Beam").Add<Line>({.width = 0.6f, .material = light});
    // The beam thins from 0.6 to 0.05 in 0.7 seconds, slowly at first and then faster.
    Tween::Value(beam.Object(), 0.6f, 0.05f, 0.7f, [&beam](float width) { beam.width = width; }).Ease(Ease::InQuad);
    return beam;
}

/// Little turrets along both sides, each with a porthole toward the track.
SceneObject& BuildLaserWindows(SceneObject& level, float length) {
    constexpr float Spacing = 26;
    SceneObject& windows = level.AddChild("LaserWindows");
    // Rows start at z = 8, past the finish line, and go back to the start. A race of 72 gets rows
    // at 8, -18, -44 and -70, which makes eight turrets.
    for (float z = 8; z > -length; z -= Spacing) {
        for (const float side : {-1.0f, 1.0f}) {
            SceneObject& turret =
                windows.AddChild("Turret", {{side * (TrackHalfWidth + 3.4f), 0, z}, {0, side * 40, 0}});
            Art::Add(turret, Art::Cylinder{1.7f, 6, 0.2f},
                     {Palette::Cream, Pattern::Stripes(Palette::Sky, 1, Axis::Up)}, {{0, 3, 0}});
            Art::Add(turret, Art::Cone{2.2f, 2.6f}, Palette::Plum, {{0, 6, 0}});
            Art::Add(turret, Art::Ring{0.75f, 0.2f}, Palette::Brass, {{0, 4.4f, -1.65f}, {90, 0, 0}});
            // The window is added to the glowing ball itself, because a beam starts at its
            // object's position.
            Art::Add(turret, Art::Ball{0.7f}, Material{Palette::Red}.Glow(0.6f), {{0, 4.4f, -1.4f}})
                .Object()
                .Add<LaserWindow>({BuildBeam});
        }
    }
    return windows;
}

// Takes the setup by value, so filling in this race's objects leaves the shared one as it was.
RedLightGreenLightLevel& BuildLevel(SceneObject& root, const Race& race, LevelSetup setup) {
    SceneObject& level = root.AddChild("Level", Course);
    SceneObject& finish = level.AddChild("Finish", {{0, 2, 6}});
    // The box covers z = 4 to 8, and a runner's sphere has a radius of 0.5, so a win comes at
    // about z = 3.5, in the middle of the checks.
    finish.Add<Collider>({.volume = Volume::Box({2 * TrackHalfWidth, 4, 4}), .trigger = true});
    finish.Add<RedLightGreenLightFinishCollider>();

    // Starting at -length puts the finish line exactly that far ahead.
    PlayerRunner& player = BuildPlayer(level, -race.length);
    Camera& camera = AddGameCamera(player.Object(), CameraOffset, CameraAim, 52);
    camera.nearClip = 2;
    setup.PlayerBehaviour = player;
    setup.EbeBehaviour = BuildDoll(level);
    setup._aiParent = BuildRivals(level, race);
    setup._laserParent = BuildLaserWindows(level, race.length);
    return level.Add<RedLightGreenLightLevel>(std::move(setup), {._camera = camera});
}

/// The hand taps beside the player, wherever the race starts.
EasyTutorialHandler& BuildTutorial(SceneObject& root, SceneObject& spot) {
    // Start and end are the same spot, so the hand taps in place rather than dragging.
    return root.Add<EasyTutorialHandler>({{{.FromObject = spot, .ToObject = spot}}});
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("RedLightGreenLight");
    SceneObject& course = root.AddChild("Course", Course);
    SceneObject& tapSpot = course.AddChild("TapSpot");
    Canvas& canvas = AddGameCanvas(root);
    SceneObject& touchSheet = AddTouchSurface(canvas);
    TrafficLight& signal = BuildScreenSignal(canvas);
    SceneObject& hint = AddHint(canvas, "Hold to run, let go on red");
    auto& input = touchSheet.Add<RedLightGreenLightInputManager>({._multiTouch = true, ._hint = hint});
    // Hidden by opacity instead of being switched off, so the object stays active when the level
    // sets its light before the first press.
    signal.Object().SetOpacity(0);
    input.FirstPress.Add(&signal, [&signal] { signal.Object().SetOpacity(1); });

    const RenderSettings light =
        OpenAirLight(course, {.skyHeight = 0.22f, .shadowReach = 95, .fogFrom = 110, .fogTo = 620});
    // Leaves out the player, the doll and the two parents, which BuildLevel adds. The signal on
    // the screen and both lamp posts share one list, so they change together.
    const LevelSetup scene{
        ._zorpishInputManager = input,
        ._warningImage = BuildWarning(canvas),
        ._trafficLights = {signal, BuildLampPost(course, {-11, 0, 16}), BuildLampPost(course, {11, 0, 16})},
        ._easyTutorialHandler = BuildTutorial(root, tapSpot),
        ._oldEnvironment = BuildGarden(course),
        ._newEnvironment = BuildFairground(course)};
    // Holds the setup by value, so it doesn't depend on this function's local variable once the
    // levels are built later.
    const auto buildLevel = [ scene, &tapSpot ](SceneObject & game, const Race& race) -> auto& {
        // Puts the hand 4 beside the player and 5 ahead: for a race of 72, at z = -67.
        tapSpot.SetLocalPosition({4, 0, 5 - race.length});
        return BuildLevel(game, race, scene);
    };
    return root.Add<RedLightGreenLightMinigameManager>({._levels = LevelsFor(Races, buildLevel)},
                                                       {.canvas = canvas, .render = light, .hideRestartButton = true});
}

}  // namespace
}  // namespace RedLightGreenLight

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::RedLightGreenLight>() {
    using namespace RedLightGreenLight;
    // The count comes from the table, so a new entry in Races becomes a level without a change
    // here.
    return {.LevelCount = std::size(Races), .Build = BuildGame};
}
