#include "art/Sounds.h"
#include "minigames/common/Stage.h"
#include "minigames/set2/kendama/Levels.h"
#include "minigames/set2/kendama/Looks.h"
#include "minigames/set2/kendama/Rules.h"
#include "minigames/set2/kendama/Tuning.h"

namespace KendamaTime {
namespace {

using namespace Palette;
using namespace Engine::Shapes;
using namespace Tuning;

constexpr float SliderY = 0.13f;    ///< Of the puck that slides along the groove.
constexpr float SpringTop = 0.65f;  ///< Above the puck, where the kendama stands.
constexpr float HandleLength = 0.8f;
constexpr float CupFloor = 0.08f;  ///< Thickness of the cup's floor.
constexpr float CupHeight = CupDepth + CupFloor;
constexpr float CupBase = CupY - CupHeight - SliderY - SpringTop;  ///< Of the cup, in the kendama's space.
constexpr float TubeRadius = BallRadius + 0.07f;
constexpr float TrayHalfWidth = 4.2f;
constexpr float TrayDepth = 4;  ///< From the gutter at the front to the back.

const Color Dusk = Darker(Plum, 0.35f);
const Color Lantern = Lighter(Coral, 0.1f);

/// A curve that goes from `first` to `second` and back `count` times in `seconds`.
Curve Swings(float first, float second, float seconds, int count) {
    std::vector<Curve::Key> keys;
    const float period = seconds / float(count);
    for (int i = 0; i < count; ++i) {
        keys.push_back({period * float(i), first});
        keys.push_back({period * (float(i) + 0.5f), second});
    }
    keys.push_back({seconds, first});
    return Curve{std::move(keys)};
}

/// The groove along the tray that the cup's puck rides; it stops nothing, so a missed ball rolls on over it.
void BuildTrack(SceneObject& counter) {
    SceneObject& track = counter.AddChild("Track", {{0, 0.01f, 0}});
    Art::Add(track, Box{{2 * TrayHalfWidth - 0.4f, 0.03f, 0.42f}, 0.01f}, Material{Darker(Wood, 0.35f)}.Matte());
    for (const float x : {-1.0f, 1.0f}) {
        Art::Add(track, Cylinder{0.18f, 0.12f}, Brass, {{x * (TrayHalfWidth - 0.4f), 0.05f, 0}});
    }
}

/// The counter the cup slides over: a tray that slopes down to a gutter at the front, so that a missed ball rolls
/// away into it. Everything at or under the tray is the losing zone.
KendamaTimeSnapActivator& BuildCounter(SceneObject& level) {
    SceneObject& counter = level.AddChild("Counter", {{}, {-CounterTilt, 0, 0}});
    const Material lacquer = Material{Darker(Coral, 0.15f), Pattern::Stripes(Darker(Coral, 0.3f), 0.9f)}.Gloss(0.6f);
    Art::Add(counter, "Tray", Box{{2 * TrayHalfWidth, 0.3f, TrayDepth}, 0.08f},
             Material{Lighter(Wood, 0.1f), Pattern::Wood(Darker(Wood, 0.1f), 0.3f, 1.2f)}, {{0, -0.15f, 0}})
        .Object()
        .Add<Collider>({.volume = Volume::Box({2 * TrayHalfWidth, 0.3f, TrayDepth}), .friction = 0.5f});
    for (const float x : {-1.0f, 1.0f}) {
        SceneObject& side = Art::Add(counter, Box{{0.3f, 0.7f, TrayDepth + 0.6f}, 0.1f}, lacquer,
                                     {{x * (TrayHalfWidth + 0.15f), 0.2f, -0.3f}})
                                .Object();
        side.Add<Collider>({.volume = Volume::Box({0.3f, 0.7f, TrayDepth + 0.6f})});
    }
    Art::Add(counter, Box{{2 * TrayHalfWidth, 0.7f, 0.3f}, 0.1f}, lacquer, {{0, 0.2f, TrayDepth / 2 + 0.15f}})
        .Object()
        .Add<Collider>({.volume = Volume::Box({2 * TrayHalfWidth, 0.7f, 0.3f})});
    // The gutter along the front, where the lost balls gather.
    SceneObject& gutter = counter.AddChild("Gutter", {{0, -0.25f, -TrayDepth / 2 - 0.3f}});
    Art::Add(gutter, Box{{2 * TrayHalfWidth, 0.15f, 0.6f}, 0.05f}, Darker(Wood, 0.25f))
        .Object()
        .Add<Collider>({.volume = Volume::Box({2 * TrayHalfWidth, 0.15f, 0.6f})});
    // Its lip is a pane of clear glass under a lacquered rail, so that the balls lost in the gutter stay in view.
    Art::Add(gutter, "Lip", Box{{2 * TrayHalfWidth + 0.6f, 0.55f, 0.18f}, 0.08f},
             Material{Lighter(Palette::Sky, 0.5f).WithAlpha(0.3f)}.NoShadow(), {{0, 0.2f, -0.35f}})
        .Object()
        .Add<Collider>({.volume = Volume::Box({2 * TrayHalfWidth + 0.6f, 0.55f, 0.18f})});
    Art::Add(gutter, Box{{2 * TrayHalfWidth + 0.7f, 0.12f, 0.24f}, 0.05f}, lacquer, {{0, 0.5f, -0.35f}});
    // The counter's front, down to the floor.
    Art::Add(counter, Box{{2 * TrayHalfWidth + 0.6f, 3, 0.3f}, 0.1f},
             Material{Cream, Pattern::Stripes(Lighter(Coral, 0.2f), 0.7f)}.Matte(),
             {{0, -1.85f, -TrayDepth / 2 - 0.7f}});

    BuildTrack(counter);

    SceneObject& zone = counter.AddChild("LosingZone", {{0, 0.06f - 3, -0.3f}});
    zone.Add<Collider>({.volume = Volume::Box({2 * TrayHalfWidth + 6, 6, TrayDepth + 8}), .trigger = true});
    return zone.Add<KendamaTimeSnapActivator>({.IsDeactivator = true});
}

/// The kendama on its spring, which slides, bobs and rocks by itself until it catches a ball.
KendamaBehaviour& BuildKendama(SceneObject& level, const Round& round) {
    SceneObject& slider = level.AddChild("Slider", {{0, SliderY, 0}});
    Art::Add(slider, Cylinder{0.42f, 0.22f, 0.08f}, Material{Blue, Pattern::Band(Cream, -0.03f, 0.03f)});
    slider.Add<Body>({.kinematic = true});

    std::vector<Vec3> coil;
    for (int i = 0; i <= 60; ++i) {
        const float turn = float(i) / 60;
        const float angle = turn * 6 * 2 * Pi;
        coil.push_back({0.2f * std::cos(angle), 0.1f + turn * (SpringTop - 0.12f), 0.2f * std::sin(angle)});
    }
    Art::Add(slider, "Spring", Tube{coil, 0.035f}, Material{Lighter(Palette::Sky, 0.4f)}.Gloss(1));

    SceneObject& kendama = slider.AddChild("Kendama", {{0, SpringTop, 0}});
    const Material ken = Material{Wood, Pattern::Wood(Darker(Wood, 0.12f), 0.2f)}.Gloss(0.5f);
    Art::Add(kendama, Cylinder{0.13f, HandleLength, 0.06f}, ken, {{0, HandleLength / 2, 0}});
    kendama.Add<Collider>({.volume = Volume::Capsule(0.13f, HandleLength), .centre = {0, HandleLength / 2, 0}});
    // The cross piece with its two small cups, as on every kendama.
    Art::Add(kendama, Cylinder{0.2f, 0.5f}, ken, {{0, HandleLength - 0.1f, 0}, {0, 0, 90}});
    for (const float x : {-1.0f, 1.0f}) {
        Art::Add(kendama, Lathe{{{0, 0}, {0.2f, 0}, {0.27f, 0.12f}, {0.22f, 0.12f}, {0, 0.06f}}}, ken,
                 {{x * 0.27f, HandleLength - 0.1f, 0}, {0, 0, -x * 90}});
    }

    SceneObject& cup = kendama.AddChild("Cup", {{0, CupBase, 0}});
    const float rim = CupRadius + CupWall;
    const Lathe bowl{{{0, 0},
                      {0.3f, 0},
                      {rim, CupHeight - 0.04f},
                      {rim - 0.02f, CupHeight},
                      {CupRadius, CupHeight},
                      {CupRadius - 0.16f, CupFloor + 0.04f},
                      {0, CupFloor}}};
    Art::Add(cup, "Bowl", bowl,
             Material{Coral, Pattern::Band(Cream, CupHeight - 0.12f, CupHeight - 0.05f)}.Gloss(0.8f));
    cup.Add<Collider>({.volume = Volume::Mesh(bowl), .friction = 0.5f, .bounce = 0.3f});
    Art::Add(cup, Cylinder{0.16f, 0.2f}, ken, {{0, -0.05f, 0}});

    SceneObject& spot = cup.AddChild("BallSpot", {{0, CupHeight - BallRadius * 0.7f, 0}});
    SceneObject& mouth = cup.AddChild("Mouth", {{0, (CupFloor + CupHeight - 0.08f) / 2, 0}});
    mouth.Add<Collider>({.volume = Volume::Cylinder(CupRadius - 0.12f, CupHeight - 0.08f - CupFloor), .trigger = true});

    const float period = round.slideSeconds;
    auto& animator = slider.Add<Animator>();
    Clip moves = Clip{}.X(Curve::Swing(-round.slide, round.slide, period)).On("Kendama");
    // It leans into each slide: most as it passes the middle, none at the ends.
    moves.Roll(Curve{{0, 0}, {period / 4, round.rock}, {period / 2, 0}, {period * 3 / 4, -round.rock}, {period, 0}});
    if (round.bob > 0) {
        const int bobs = std::max(1, int(std::round(period / round.bobSeconds)));
        moves.Y(Swings(0, round.bob, period, bobs));
        moves.On("Spring").ScaleY(Swings(1, (SpringTop + round.bob) / SpringTop, period, bobs));
    }
    animator.StartIn(CupKey::Moving, moves.Lasting(period).Loop());
    return mouth.Add<KendamaBehaviour>({.Animator = animator, .BallCorrectPosTransform = spot});
}

KendamaTimeBallBehaviour& BuildBall(SceneObject& parent, int index, Vec3 position) {
    SceneObject& ball = parent.AddChild("Ball", {position, {0, 0, float(index) * 47}});
    const Color paint = Festive[std::size_t(index) % 4];
    Art::Add(ball, Ball{BallRadius}, Material{paint, Pattern::Band(Cream, -0.025f, 0.025f)}.Gloss(1));
    Art::Add(ball, Cylinder{0.07f, 0.02f, 0}, Darker(paint, 0.5f), {{0, BallRadius - 0.005f, 0}});
    ball.SetLayer(HeldBall);
    ball.Add<Collider>({.volume = Volume::Sphere(BallRadius), .friction = 0.6f, .bounce = BallBounce});
    Body& body = ball.Add<Body>({.kinematic = true, .mass = 0.2f, .drag = 0.05f, .angularDrag = 0.2f});
    auto& rest = ball.Add<RestWatch>(
        {._body = body, ._slowest = RestSpeed, ._stillSeconds = RestSeconds, ._longestSeconds = LongestLooseSeconds});
    return ball.Add<KendamaTimeBallBehaviour>({._rest = rest});
}

/// The glass tube that holds the queue of balls over the gate, which lets through only the released ones.
std::vector<Ref<KendamaTimeBallBehaviour>> BuildQueue(SceneObject& level, int count) {
    const float length = 2 * BallRadius * float(count) + 0.4f;
    SceneObject& tube = level.AddChild("Tube", {{0, GateY, 0}});
    SceneObject& gate = tube.AddChild("Gate");
    gate.Add<Collider>({.volume = Volume::Box({2 * TubeRadius, 0.06f, 2 * TubeRadius}),
                        .centre = {0, -0.03f, 0},
                        .bounce = 0,
                        .meets = HeldBall});
    Art::Add(tube, "Glass", Cylinder{TubeRadius, length, 0.02f}, Material{Lighter(Palette::Sky, 0.5f).WithAlpha(0.3f)},
             {{0, length / 2, 0}});
    for (const float y : {0.0f, length}) Art::Add(tube, Ring{TubeRadius, 0.06f}, Brass, {{0, y, 0}});
    for (int side = 0; side < 4; ++side) {
        const float angle = float(side) * Pi / 2;
        tube.AddChild("Wall",
                      {{std::cos(angle) * (TubeRadius + 0.05f), length / 2, std::sin(angle) * (TubeRadius + 0.05f)},
                       {0, -Degrees(angle), 0}})
            .Add<Collider>({.volume = Volume::Box({0.1f, length, 2 * TubeRadius})});
    }
    // The beam it hangs from, across the top of the stall.
    Art::Add(level, Box{{2 * TrayHalfWidth + 1, 0.5f, 0.5f}, 0.1f}, Art::Timber(Darker(Wood, 0.15f), 0.25f, 0),
             {{0, GateY + length + 0.25f, 0.3f}});

    std::vector<Ref<KendamaTimeBallBehaviour>> balls;
    for (int i = 0; i < count; ++i) {
        balls.emplace_back(BuildBall(level, i, {0, GateY + BallRadius + 0.01f + 2.02f * BallRadius * float(i), 0}));
    }
    return balls;
}

/// The brass ring that the balls fall through, which arms them.
std::pair<Ref<KendamaTimeSnapActivator>, Ref<Model>> BuildArmingRing(SceneObject& level) {
    SceneObject& holder = level.AddChild("Arming", {{0, ArmingY, 0}});
    Model& ring = Art::Add(holder, "Ring", Ring{0.5f, 0.07f}, Material{Palette::Sun}.Glow(0.25f).Gloss(1));
    for (const float x : {-1.0f, 1.0f}) {
        Art::AddRod(holder, {x * 0.55f, 0, 0}, {x * 0.55f, GateY - ArmingY + 0.1f, 0}, 0.035f, Brass);
    }
    holder.Add<Collider>({.volume = Volume::Cylinder(0.45f, 0.25f), .trigger = true});
    return {holder.Add<KendamaTimeSnapActivator>(), ring};
}

/// A festival lane at dusk behind the stall: stalls with glowing lanterns under a plum sky.
void BuildFestival(SceneObject& level) {
    SceneObject& lane = level.AddChild("Festival");
    Art::Add(lane, Sheet{{90, 60}},
             Material{Darker(Wood, 0.45f), Pattern::Wood(Darker(Wood, 0.55f), 0.3f, 3)}.Matte().NoShadow(),
             {{0, -3.4f, 20}});
    const Color awnings[] = {Coral, Mint, Palette::Sun, Blue, Coral};
    for (int i = 0; i < 5; ++i) {
        const float x = -12 + 6 * float(i);
        const float z = 12 + 2 * float(i % 2);
        SceneObject& stall = lane.AddChild("Stall", {{x, -3.4f, z}});
        Art::Add(stall, Box{{5, 3.2f, 2}, 0.1f}, Material{Darker(Wood, 0.25f)}.Matte().NoShadow(), {{0, 1.6f, 0}});
        Art::Add(stall, Box{{5.6f, 0.5f, 2.6f}, 0.15f}, Material{awnings[i], Pattern::Stripes(Cream, 0.55f)}.NoShadow(),
                 {{0, 4.6f, -0.3f}, {-12, 0, 0}});
        Art::Add(stall, Box{{4.4f, 1.6f, 0.1f}, 0.05f},
                 Material{Lighter(Palette::Sun, 0.3f), Pattern::Gingham(Lighter(awnings[i], 0.3f), 0.5f)}
                     .Glow(0.6f)
                     .NoShadow(),
                 {{0, 2.3f, -1.02f}});
        // Its counter, with prizes set out on it, and a round sign over the awning.
        Art::Add(stall, Box{{5.2f, 1.1f, 0.6f}, 0.1f},
                 Material{Cream, Pattern::Stripes(Lighter(awnings[i], 0.1f), 0.4f)}.Matte().NoShadow(),
                 {{0, 0.55f, -1.3f}});
        for (int prize = 0; prize < 3; ++prize) {
            const Color colour = awnings[(i + prize + 1) % 5];
            Art::Add(stall, Ball{0.32f}, Material{colour, Pattern::Swirl(Cream, 0.1f, 2)}.Gloss(0.8f).NoShadow(),
                     {{-1.4f + 1.4f * float(prize), 1.42f, -1.35f}});
        }
        if (i != 2)  // None stands behind the arming ring.
            Art::Add(stall, Cylinder{0.75f, 0.12f, 0.04f}, Material{Cream, Pattern::Wedges(awnings[i], 8)}.NoShadow(),
                     {{0, 5.6f, -1.0f}, {-80, 0, 0}});
        for (const float side : {-1.0f, 1.0f}) {
            Art::Add(stall, Cylinder{0.12f, 4.6f}, Material{Darker(Wood, 0.35f)}.NoShadow(),
                     {{side * 2.5f, 2.3f, -1.2f}});
        }
    }
    // Strings of lanterns over the lane, far and near.
    for (const auto& [y, z] : {std::pair{9.5f, 9.0f}, std::pair{10.8f, 3.5f}}) {
        Art::AddBulbs(lane, {-12, y, z}, {12, y, z}, 16, 0.16f);
    }
    for (int i = 0; i < 7; ++i) {
        if (i == 3) continue;  // None hangs behind the tube.
        const float x = -7.5f + 2.5f * float(i);
        SceneObject& hanging = lane.AddChild("Lantern", {{x, 10.6f, 3.5f}});
        const float length = 0.7f + 0.3f * float(i % 3);
        Art::AddRod(hanging, {0, 0, 0}, {0, -length, 0}, 0.02f, Ink);
        const Color paper = i % 2 == 0 ? Lantern : Palette::Sun;
        Art::Add(hanging, Ball{0.45f},
                 Material{paper, Pattern::Stripes(Darker(paper, 0.2f), 0.15f, Axis::Up)}.Glow(0.7f).NoShadow(),
                 {{0, -length - 0.4f, 0}, {}, Factors{1, 1.25f, 1}});
        Art::Animate(hanging, Clip{}.Roll(Curve::Swing(-4, 4, 2.6f + 0.3f * float(i))), 0.13f * float(i));
    }
    // The stall's own posts and awning frame the play.
    SceneObject& front = level.AddChild("StallFrame");
    for (const float x : {-1.0f, 1.0f}) {
        Art::Add(front, Cylinder{0.2f, 13}, Art::Timber(Darker(Wood, 0.2f)),
                 {{x * (TrayHalfWidth + 0.5f), 3.2f, -1.8f}});
    }
    // High enough that the beam the tube hangs from shows beneath it.
    Art::AddScallops(front, {-TrayHalfWidth - 0.4f, 10.5f, -1.9f}, 0.85f, 11, 0.5f, {1, 0.6f, 0.5f},
                     Material{Coral}.NoShadow(), Material{Cream}.NoShadow());
}

std::string BallsLeftText(int balls) { return fmt::format("{} {} left", balls, balls == 1 ? "ball" : "balls"); }

/// What wins, over the play, and the balls still in the tube, counted down at each one let go.
void BuildGoal(Canvas& canvas, KendamaTimeBallQueueManager& queue, int balls) {
    Art::AddRibbon(canvas.Object(), "Goal", "Catch a ball in the cup", Plum,
                   {Anchor::Top, {0, -Art::HudHeight - 70}, {820, 120}});
    Label& left = Art::AddPill(canvas.Object(), "BallsLeft", BallsLeftText(balls),
                               {Anchor::Top, {0, -Art::HudHeight - 175}, {300, 80}});
    queue.BallReleased.Add(&left, [&left](int waiting) {
        left.text = BallsLeftText(waiting);
        Art::Squash(*left.Object().Parent(), 0.25f);
        if (waiting == 0) left.color = Palette::Coral;
    });
}

KendamaTimeLevelManager& BuildLevel(SceneObject& parent, const Round& round) {
    SceneObject& level = parent.AddChild("Level");
    Camera& camera = AddGameCamera(level, {0, 8.8f, -15.6f}, {0, 4.1f, 0}, 50);
    Canvas& canvas = AddGameCanvas(level);
    SceneObject& hint = AddHint(canvas, "Tap a moment before the cup passes under the tube");
    auto& input = AddTouchSurface(canvas).Add<KendamaTimeInputManager>({._hint = hint});

    KendamaTimeSnapActivator& losing = BuildCounter(level);
    KendamaBehaviour& kendama = BuildKendama(level, round);
    const auto [arming, ring] = BuildArmingRing(level);
    std::vector<Ref<KendamaTimeBallBehaviour>> balls = BuildQueue(level, round.balls);
    BuildFestival(level);

    Emitter& confetti = Art::AddEffect(level, Art::Effect::Confetti, {{0, CupY + 0.5f, -0.6f}});
    confetti.Rules().playsOnEnable = true;
    confetti.Object().SetActive(false);

    level.Add<Looks>({._balls = balls,
                      ._cup = kendama.Object().Parent(),
                      ._arming = arming,
                      ._ring = ring,
                      ._sound = level.Add<AudioSource>(),
                      ._click = Art::Sounds::Pop(1.8f),
                      ._thud = Art::Sounds::Rasp(0.2f),
                      ._ting = Art::Sounds::Ting()});
    auto& queue = level.Add<KendamaTimeBallQueueManager>({.BallBehaviours = std::move(balls), .Deactivator = losing});
    BuildGoal(canvas, queue, round.balls);
    return level.Add<KendamaTimeLevelManager>(
        {.BallQueueManager = queue, .Confetti = confetti.Object(), ._inputManager = input},
        {._camera = camera, ._canvas = canvas, ._winSeconds = WinSeconds, ._lossSeconds = LossSeconds});
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("KendamaTime");
    RenderSettings light = OpenAirLight(root, {.skyHeight = 0.45f, .shadowReach = 30});
    light.sky = Engine::Sky{.zenith = Darker(Plum, 0.2f),
                            .horizon = Lighter(Coral, 0.35f),
                            .height = 0.45f,
                            .ambientAbove = {0.7f, 0.6f, 0.82f},
                            .ambientBelow = {0.74f, 0.56f, 0.52f}};
    light.sun->color = {0.4f, 0.3f, 0.18f};
    return root.Add<KendamaTimeMinigameManager>({._levels = LevelsFor(Rounds, BuildLevel)},
                                                {.render = light, .hideRestartButton = false});
}

}  // namespace
}  // namespace KendamaTime

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::KendamaTime>() {
    using namespace KendamaTime;
    return {.LevelCount = std::size(Rounds), .Build = BuildGame};
}
