#include "art/Keeper.h"
#include "minigames/contest/red_light_green_light/Grounds.h"
#include "minigames/contest/red_light_green_light/Levels.h"
#include "minigames/contest/red_light_green_light/Manager.h"
#include "minigames/contest/red_light_green_light/Signals.h"

namespace RedLightGreenLight {
namespace {

/// The rules run toward -x; under this pose the scene is laid out along +z.
const Pose Course{.rotation = {0, -90, 0}};
constexpr float PegScale = 2;
constexpr float DollScale = 7.6f;
const Vec3 CameraOffset{0, 15, -27};
const Vec3 CameraAim{0, 0, 44};

Doll& BuildDoll(SceneObject& level) {
    Art::AddPodium(level, 12, 2.2f, {{0, 0, DollZ}});
    auto& keeper = Art::AddKeeper(level, "Doll", {{0, 2.2f, DollZ}, {0, 180, 0}, DollScale});
    const auto wearing = [&keeper](Art::Mood mood) {
        return Clip{}.Drive(0, [&keeper, mood](float) { keeper.SetMood(mood); });
    };

    Clip counting = wearing(Art::Mood::Asleep).Loop();
    counting.On("Head").Yaw(180).On("Body").Roll(Curve::Swing(-3, 3, 0.9f));
    Clip glaring = wearing(Art::Mood::Cross).Loop();
    glaring.On("Head").Yaw(Curve::Swing(-12, 12, 1.6f)).Pitch(8).On("ArmL").Roll(-35).On("ArmR").Roll(35);

    auto& animator = keeper.Object().Add<Animator>();
    animator.StartIn("Waiting", Clip{}.On("Head").Roll(Curve::Swing(-5, 5, 2.4f)).Loop())
        .OnTrigger("GreenLight", counting, {.fade = 0.4f})
        .OnTrigger("RedLight", glaring, {.fade = 0.18f});
    return keeper.Object().Add<Doll>({._animator = animator});
}

/// A runner's object holds its peg, so that the camera can ride on it unscaled.
template <class Behaviour>
Behaviour& BuildRunner(SceneObject& parent, std::string name, const Art::PegLook& look, Vec3 position) {
    SceneObject& runner = parent.AddChild(std::move(name), {position});
    runner.Add<Body>({.kinematic = true});
    runner.Add<Collider>({.volume = Volume::Sphere(0.5f), .centre = {0, 2, 0}, .trigger = true});

    Art::PegMove cheer = Art::PegMoves::Cheer();
    cheer.clip.On("Body").Yaw(180);
    Art::PegMove topple = Art::PegMoves::Topple(LaserWindow::AimSeconds);
    topple.clip.At(LaserWindow::AimSeconds, "Hit");

    auto& peg = Art::AddPeg(runner, "Peg", look, {.scale = PegScale})
                    .OnTrigger("Idle", Art::PegMoves::Idle(), {.speedFloat = "IdleSpeed"})
                    .OnTrigger(std::string{PlayerRunner::IdleState}, Art::PegMoves::Idle(), {.speedFloat = "IdleSpeed"})
                    .OnTrigger("Win", cheer, {.fade = 0.3f, .final = true})
                    .OnTrigger("Fail", topple, {.final = true});
    // It starts in "Idle", and stands in its own idle from the first trigger on.
    peg.GetAnimator().Route("Idle", std::string{PlayerRunner::IdleState});
    peg.GetAnimator().Cued.Add(&runner, [&runner] {
        Art::PlayEffect(runner, Art::Effect::Sparks, runner.ToWorld({0, 3, 0}), 2.5f);
    });
    return runner.Add<Behaviour>({._animator = peg.GetAnimator()});
}

PlayerRunner& BuildPlayer(SceneObject& level, float z) {
    auto& player = BuildRunner<PlayerRunner>(level, "Player", Art::PegLook::Player(), {0, 0, z});
    Art::MarkAsPlayer(*player.Object().FindInChildren<Art::Peg>());
    for (const float side : {-1.0f, 1.0f}) {
        auto& confetti = Art::AddEffect(level, Art::Effect::Confetti, {{side * 7, 0, 2}, {0, 0, side * 18}, 2.6f});
        player.ReachedEnd.Add(&confetti, [&confetti] { confetti.Play(); });
    }
    return player;
}

/// Each rival has a lane to itself, clear of the player's, and the outer ones start further up where they are seen.
SceneObject& BuildRivals(SceneObject& level, const Race& race) {
    SceneObject& rivals = level.AddChild("Rivals");
    for (int i = 0; i < race.rivals; ++i) {
        const float outward = float(i / 2) / float((race.rivals - 1) / 2);
        const float x = (i % 2 ? -1.0f : 1.0f) * Lerp(2.9f, TrackHalfWidth - 1.6f, outward);
        const Vec3 start{x, 0, -race.length + 20 * outward + 8.0f * float((i / 2 + i % 2) % 3)};
        if (i % 3 == 1 && i / 3 < race.reckless) {
            BuildRunner<DumbAI>(rivals, "Reckless", Art::PegLook::Rival(i), start);
        } else {
            BuildRunner<Rival>(rivals, "Rival", Art::PegLook::Rival(i), start);
        }
    }
    return rivals;
}

Line& BuildBeam(SceneObject& window) {
    const Material light = Material{Palette::Lighter(Palette::Red, 0.2f)}.Glow().NoShadow();
    auto& beam = window.AddChild("Beam").Add<Line>({.width = 0.6f, .material = light});
    Tween::Value(beam.Object(), 0.6f, 0.05f, 0.7f, [&beam](float width) { beam.width = width; }).Ease(Ease::InQuad);
    return beam;
}

/// Little turrets along both sides, each with a porthole toward the track.
SceneObject& BuildLaserWindows(SceneObject& level, float length) {
    constexpr float Spacing = 26;
    SceneObject& windows = level.AddChild("LaserWindows");
    for (float z = 8; z > -length; z -= Spacing) {
        for (const float side : {-1.0f, 1.0f}) {
            SceneObject& turret =
                windows.AddChild("Turret", {{side * (TrackHalfWidth + 3.4f), 0, z}, {0, side * 40, 0}});
            Art::Add(turret, Art::Cylinder{1.7f, 6, 0.2f},
                     {Palette::Cream, Pattern::Stripes(Palette::Sky, 1, Axis::Up)}, {{0, 3, 0}});
            Art::Add(turret, Art::Cone{2.2f, 2.6f}, Palette::Plum, {{0, 6, 0}});
            Art::Add(turret, Art::Ring{0.75f, 0.2f}, Palette::Brass, {{0, 4.4f, -1.65f}, {90, 0, 0}});
            Art::Add(turret, Art::Ball{0.7f}, Material{Palette::Red}.Glow(0.6f), {{0, 4.4f, -1.4f}})
                .Object()
                .Add<LaserWindow>({BuildBeam});
        }
    }
    return windows;
}

RedLightGreenLightLevel& BuildLevel(SceneObject& root, const Race& race) {
    SceneObject& level = root.AddChild("Level", Course);
    SceneObject& finish = level.AddChild("Finish", {{0, 2, 6}});
    finish.Add<Collider>({.volume = Volume::Box({2 * TrackHalfWidth, 4, 4}), .trigger = true});
    finish.Add<RedLightGreenLightFinishCollider>();

    PlayerRunner& player = BuildPlayer(level, -race.length);
    Camera& camera = AddGameCamera(player.Object(), CameraOffset, CameraAim, 52);
    camera.nearClip = 2;
    return level.Add<RedLightGreenLightLevel>({.Camera = camera,
                                               .PlayerBehaviour = player,
                                               .EbeBehaviour = BuildDoll(level),
                                               ._aiParent = BuildRivals(level, race),
                                               ._laserParent = BuildLaserWindows(level, race.length)});
}

/// The hand taps beside the player, wherever the race starts.
EasyTutorialHandler& BuildTutorial(SceneObject& root, SceneObject& spot) {
    return root.Add<EasyTutorialHandler>({{{.FromObject = spot, .ToObject = spot}}});
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("RedLightGreenLight");
    SceneObject& course = root.AddChild("Course", Course);
    SceneObject& tapSpot = course.AddChild("TapSpot");
    Canvas& canvas = AddGameCanvas(root);
    auto& input = AddTouchSurface(canvas).Add<RedLightGreenLightInputManager>();
    TrafficLight& signal = BuildScreenSignal(canvas);
    SceneObject& hint = AddHint(canvas, "Hold to run, let go on red");
    signal.Object().SetOpacity(0);
    input.Selected.Add(&hint, [&hint, &signal] {
        hint.SetActive(false);
        signal.Object().SetOpacity(1);
    });

    const auto buildLevel = [&tapSpot](SceneObject & game, const Race& race) -> auto& {
        tapSpot.SetLocalPosition({4, 0, 5 - race.length});
        return BuildLevel(game, race);
    };
    return root.Add<Manager>(
        {._zorpishInputManager = input,
         ._warningImage = BuildWarning(canvas),
         .Levels = TemplatesFor(Races, buildLevel),
         ._trafficLights = {signal, BuildLampPost(course, {-11, 0, 16}), BuildLampPost(course, {11, 0, 16})},
         ._easyTutorialHandler = BuildTutorial(root, tapSpot),
         ._oldEnvironment = BuildGarden(course),
         ._newEnvironment = BuildFairground(course)},
        {.gameType = MiniGameTypes::RedLightGreenLight,
         .canvas = canvas,
         .render = OpenAirLight(course, {.skyHeight = 0.22f, .shadowReach = 95, .fogFrom = 110, .fogTo = 620}),
         .hasFailScreen = true,
         .hideRestartButton = true});
}

}  // namespace
}  // namespace RedLightGreenLight

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::RedLightGreenLight>() {
    using namespace RedLightGreenLight;
    return {MiniGameTypes::RedLightGreenLight, std::size(Races), BuildGame};
}
