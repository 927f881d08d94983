#include "art/Keeper.h"
#include "minigames/common/Stage.h"
#include "minigames/common/arena/JoystickLook.h"
#include "minigames/common/arena/YardSetup.h"
#include "minigames/contest/doll_maze/Controller.h"
#include "minigames/contest/doll_maze/Levels.h"
#include "minigames/contest/doll_maze/Looks.h"

namespace DollMaze {
namespace {

using namespace Palette;

constexpr float Tile = 3;
constexpr float WallHeight = 1.6f;
constexpr float CapHeight = 0.26f;  // The cream lid on each block, part of the wall's height.
constexpr float ConeWidth = 0.45f;  // Of the cone's far end, for each unit of its reach.
constexpr float ConeThickness = 1.8f;
constexpr float DollScale = 1.6f;    // She towers over the blocks, to be seen from across the maze.
constexpr float RunnerScale = 1.3f;  // Of its looks alone, to read at the camera's distance; what is seen is unchanged.
constexpr float GazeHeight = 0.6f;   // Of the doll's turning head over the wall's top.
constexpr float ConeDrop = 0.6f;     // Of the cone's middle below the wall's top.
constexpr float CameraHeight = 17;
constexpr float ShadowReach = 34;  // From the camera: the maze near the runner, and not the yard beyond.
const Vec3 CameraOffset{0, 0, -15.5f};
const Vec3 CameraAhead{0, 0, 7};  // What the camera looks at, from the runner.

const Color Mat = Lighter(Palette::Sky, 0.3f);  // The play mat that the maze is laid on: the cones' light shows on it.
constexpr Color BlockColours[] = {Coral, Cream, Blue, Palette::Sun};  // Of the flowers in the hedges.
const Color Hedge = Darker(Grass, 0.12f);

Material Matte(Color color, Pattern pattern = {}) { return Material{color, std::move(pattern)}.Matte(); }

int RowCount(const Maze& maze) {
    int rows = 0;
    for (const auto line : maze.rows) rows += !line.empty();
    return rows;
}

Vec3 TileCentre(const Maze& maze, int column, int row) {
    const float width = float(maze.rows[0].size());
    return {(float(column) - (width - 1) / 2) * Tile, 0, (float(RowCount(maze) - 1) / 2 - float(row)) * Tile};
}

/// A potted shrub with the runner's cap on top and two eyes peeking out: the runner while it hides.
SceneObject& BuildDisguise(SceneObject& runner) {
    SceneObject& disguise = runner.AddChild("Disguise", {.scale = RunnerScale});
    Art::Add(disguise, Art::Lathe{{{0, 0}, {0.5f, 0}, {0.62f, 0.55f}, {0.7f, 0.58f}, {0.7f, 0.7f}, {0, 0.7f}}},
             {Darker(Coral, 0.1f), Pattern::Band(Cream, 0.5f, 0.62f)});
    SceneObject& shrub = disguise.AddChild("Shrub", {{0, 0.62f, 0}});
    const Material leaves = Material{Grass}.Gloss(0.25f);
    Art::Add(shrub, Art::Ball{0.72f}, leaves, {{0, 0.62f, 0}, {}, {1, 0.92f, 1}});
    Art::AddPair(shrub, Art::Ball{0.46f}, leaves, {{0.55f, 0.36f, -0.12f}});
    Art::Add(shrub, Art::Ball{0.42f}, Material{Darker(Grass, 0.08f)}.Gloss(0.25f), {{0.1f, 1.16f, 0.2f}});
    Art::AddHat(shrub, Art::Hat::Cap, Blue, {{-0.05f, 1.42f, 0.05f}, {-8, 0, 6}, 0.9f});
    SceneObject& eyes = shrub.AddChild("Eyes", {{0, 0.68f, -0.6f}});
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(eyes, Art::Ball{0.17f}, Matte(White), {{side * 0.2f, 0, 0}, {}, {1, 1.25f, 0.7f}});
        Art::Add(eyes, Art::Ball{0.085f}, Matte(Ink), {{side * 0.2f, 0.02f, -0.11f}});
    }
    Art::Add(shrub, Art::Ball{0.13f}, Matte(Coral), {{0.42f, 0.98f, -0.45f}});
    Art::Add(shrub, Art::Ball{0.11f}, Matte(Cream), {{-0.5f, 0.5f, -0.5f}});
    // It holds its breath, and its eyes dart about.
    Art::Animate(shrub, Clip{}.ScaleY(Curve::Swing(1, 1.06f, 0.8f)).ScaleX(Curve::Swing(1, 0.97f, 0.8f)));
    Art::Animate(
        eyes,
        Clip{}
            .X({{0, 0}, {0.5f, 0}, {0.6f, 0.1f}, {1.4f, 0.1f}, {1.5f, -0.1f}, {2.3f, -0.1f}, {2.4f, 0}, {2.6f, 0}})
            .Loop());
    disguise.SetActive(false);
    return disguise;
}

/// Caught, the runner topples over, and stars fly from its head as it lands.
Art::PegMove Busted() {
    constexpr float Delay = 0.2f;
    Art::PegMove topple = Art::PegMoves::Topple(Delay);
    topple.clip.At(Delay + 0.35f, "Hit");
    return topple;
}

Player::PlayerController& BuildPlayer(SceneObject& level, Controller& rules, Vec3 start) {
    SceneObject& object = level.AddChild("Player", {start});
    auto& mover = object.Add<CharacterMover>({.radius = 0.42f, .height = 2});
    SceneObject& model = object.AddChild("Model", {.scale = RunnerScale});
    Art::Peg& peg =
        Art::AddPeg(model, "Peg", Art::PegLook::Player()).OnTrigger(Art::PegKey::Fail, Busted(), {.final = true});
    Art::MarkAsPlayer(peg);
    peg.GetAnimator().Cued.Add(&object, [&object] {
        Art::PlayEffect(object, Art::Effect::Sparks, object.ToWorld({0, 2.4f, 0}), 2);
    });
    SceneObject& trigger = object.AddChild("Trigger");
    trigger.Add<Body>({.kinematic = true});
    trigger.Add<Collider>({.volume = Volume::Sphere(0.45f), .centre = {0, 1, 0}, .trigger = true});
    trigger.Add<Triggers::PlayerTrigger>().Entered.Add(&rules, &Controller::OnPlayerEntered);
    SceneObject& puff = object.AddChild("Puff");
    auto& dust = Art::AddEffect(puff, Art::Effect::Puff, {{0, 0.6f, 0}, {}, 1.8f});
    puff.Add<OnShow>([dust = Ref<Emitter>{dust}] {
        if (dust) dust->Play();
    });
    puff.SetActive(false);
    auto& animation = object.Add<Player::AnimationController>();
    auto& movement = object.Add<Player::MovementController>({._gravity = Tuning::Gravity});
    return object.Add<Player::PlayerController>({._playerTrigger = trigger,
                                                 ._sneakObject = BuildDisguise(object),
                                                 ._playerModel = model,
                                                 ._sneakParticle = puff},
                                                {._movementController = movement,
                                                 ._animationController = animation,
                                                 ._characterController = mover,
                                                 ._characterAnimator = peg.GetAnimator()});
}

TexturePtr AlarmSign() {
    return Sketch::Shared("MazeAlarm", 128, [](Sketch& sketch) {
        sketch.Fill(Figure::Circle({}, 0.96f), Ink).Shade(Figure::Circle({}, 0.84f), Lighter(Coral, 0.2f), Red);
        sketch.Fill(Figure::Stroke({{0, 0.5f}, {0, -0.1f}}, 0.26f), White)
            .Fill(Figure::Circle({0, -0.45f}, 0.14f), White);
    });
}

/// The light that a doll sees with: a pool of it over the floor, the outline of the volume that detects, with a
/// bright rim. What it lights up is what she sees.
void PaintSight(SceneObject& cone, float reach, Color colour, float opacity) {
    const float half = ConeWidth * reach / 2;
    // The cone's own z points down, and the floor is this far under its middle.
    const float floor = WallHeight - ConeDrop - 0.05f;
    const Shape pool = Art::Slab{{{0, 0}, {-half, reach}, {half, reach}}, 0.04f, 0};
    Art::Add(cone, pool, Material{colour}.Glow(0.6f).NoShadow(), {{0, 0, floor}}).Object().SetOpacity(opacity);
    const Material rim = Material{Lighter(colour, 0.35f)}.Glow(0.9f).NoShadow();
    const float edge = floor - 0.04f;
    for (const float side : {-1.0f, 1.0f}) Art::AddRod(cone, {0, 0.3f, edge}, {side * half, reach, edge}, 0.09f, rim);
    Art::AddRod(cone, {-half, reach, edge}, {half, reach, edge}, 0.09f, rim);
}

/// A doll on a striped tower on the wall, whose gaze carries a cone of light over the maze.
Doll& BuildDoll(SceneObject& level, const DollSpot& spot, Vec3 at) {
    SceneObject& stand = level.AddChild("DollStand", {at, {0, spot.facing, 0}});
    Art::AddPodium(stand, 1.25f, 0.6f, {});
    SceneObject& head = stand.AddChild("Gaze", {{0, GazeHeight, 0}});
    Art::Keeper& keeper = Art::AddKeeper(head, "Doll", {{0, 0, 0}, {}, DollScale});
    Art::Animate(keeper.Object().Child(0), Clip{}.Roll(Curve::Swing(-3, 3, 1.7f)));
    const float half = ConeWidth * spot.reach / 2;
    const Shape wedge = Art::Slab{{{0, 0}, {-half, spot.reach}, {half, spot.reach}}, ConeThickness, 0.05f};
    SceneObject& cone = head.AddChild("Cone", {{0, -GazeHeight - ConeDrop, 0.6f}, {90, 0, 0}});
    PaintSight(cone, spot.reach, Palette::Sun, 0.62f);
    cone.Add<Body>({.kinematic = true});
    cone.Add<Collider>({.volume = Volume::Hull(wedge), .trigger = true});

    SceneObject& fire = head.AddChild("Fire", {{0, -GazeHeight - ConeDrop, 0.6f}, {90, 0, 0}});
    PaintSight(fire, spot.reach, Red, 0.62f);
    SceneObject& alarm =
        Art::AddSprite(fire, "Alarm", AlarmSign(), Vec2{1.3f}, {{0, -0.6f, -Art::Keeper::Height * DollScale - 2.2f}})
            .Object();
    alarm.Get<WorldCanvas>().facesCamera = true;
    Art::Animate(alarm, Clip{}.Scale({{0, 0.2f}, {0.15f, 1.3f}, {0.3f, 1}}).Lasting(0.3f));
    fire.Add<OnShow>([cross = Ref<Art::Keeper>{keeper}] {
        if (cross) cross->SetMood(Art::Mood::Cross);
    });
    fire.SetActive(false);
    auto& doll = stand.Add<Doll>(
        {._head = head, ._fireObject = fire, ._radarObject = cone, ._duration = spot.seconds, ._angle = spot.sweep});
    cone.Add<Triggers::DollTrigger>({._doll = doll});
    return doll;
}

/// One clipped hedge of the wall, dotted with flowers in a colour that differs from its neighbours', under a
/// lighter top with a bed of those flowers.
void BuildBlock(SceneObject& maze, Vec3 centre, int column, int row) {
    SceneObject& block = maze.AddChild("Wall", {centre + Vec3{0, WallHeight / 2, 0}});
    const Color flowers = BlockColours[std::size_t(column + 2 * row) % std::size(BlockColours)];
    // Top first and body last: drawn in this order, the parts hidden under the top are never shaded.
    const float lid = WallHeight / 2 - CapHeight / 2;
    Art::Add(block, Art::Box{{Tile * 0.6f, 0.04f, Tile * 0.6f}, 0.02f},
             Material{Lighter(Hedge, 0.2f), Pattern::Dots(Lighter(flowers, 0.2f), 0.4f, 0.3f)}.NoShadow(),
             {{0, lid + CapHeight / 2, 0}});
    Art::Add(block, Art::Box{{Tile, CapHeight, Tile}, 0.1f}, Material{Lighter(Hedge, 0.1f)}.Gloss(0.2f).NoShadow(),
             {{0, lid, 0}});
    Art::Add(block, Art::Box{{Tile - 0.14f, WallHeight - CapHeight, Tile - 0.14f}, 0.2f},
             Material{Hedge, Pattern::Dots(flowers, 0.55f, 0.16f)}.Gloss(0.2f), {{0, -CapHeight / 2, 0}});
    block.Add<Collider>({.volume = Volume::Box({Tile, WallHeight, Tile})});
}

/// An arch of striped posts over the exit, its lintel checked like a finish flag, with bulbs and balloons.
void BuildFinishArch(SceneObject& level, Vec3 finish) {
    SceneObject& arch = level.AddChild("Arch", {finish + Vec3{0, WallHeight, Tile * 0.2f}});
    constexpr float Span = Tile - 0.2f;
    constexpr float Rise = 2.6f;
    for (const float side : {-1.0f, 1.0f}) {
        Art::AddPole(arch, Rise, Coral, {{side * Span / 2, 0, 0}, {}, {2, 1, 2}});
        Art::AddBalloons(arch, {Coral, Palette::Sky, Palette::Sun}, {{side * (Span / 2 + 0.5f), 0, 0}, {}, 0.9f});
    }
    Art::Add(arch, Art::Box{{Span + 0.6f, 0.7f, 0.35f}, 0.12f}, Matte(White, Pattern::Checks(Ink, 0.35f)),
             {{0, Rise - 0.2f, 0}});
    Art::AddBulbs(arch, {-Span / 2, Rise + 0.3f, -0.1f}, {Span / 2, Rise + 0.3f, -0.1f}, 5, 0.1f);
}

Level& BuildLevel(SceneObject& parent, const Maze& maze) {
    Controller& rules = parent.Get<Controller>();
    SceneObject& level = parent.AddChild("Level");
    SceneObject& ground = level.AddChild("Maze");
    Vec3 start, finish;
    const Material mat = Matte(Mat).NoShadow();
    const Material finishMat = Matte(White, Pattern::Checks(Ink, 0.75f)).NoShadow();
    // Nearest rows first, so that what they hide behind them is not shaded.
    for (int r = RowCount(maze) - 1; r >= 0; --r) {
        const auto line = maze.rows[std::size_t(r)];
        for (int c = 0; c < int(line.size()); ++c) {
            const Vec3 centre = TileCentre(maze, c, r);
            if (line[std::size_t(c)] == '#') {
                BuildBlock(ground, centre, c, r);
                continue;
            }
            SceneObject& tile = ground.AddChild("Tile", {centre - Vec3{0, 0.25f, 0}});
            Art::Add(tile, Art::Sheet{{Tile, Tile}}, line[std::size_t(c)] == 'F' ? finishMat : mat, {{0, 0.25f, 0}});
            tile.Add<Collider>({.volume = Volume::Box({Tile, 0.5f, Tile})});
            if (line[std::size_t(c)] == 'S') start = centre;
            if (line[std::size_t(c)] == 'F') finish = centre;
        }
    }
    // The tray that the blocks stand in.
    const Vec2 size{float(maze.rows[0].size()) * Tile, float(RowCount(maze)) * Tile};
    Art::Add(ground, Art::Box{{size.x + 1.4f, 0.7f, size.y + 1.4f}, 0.3f}, Material{Wood}.Gloss(0.3f),
             {{0, -0.37f, 0}});

    SceneObject& line = level.AddChild("Finish", {finish + Vec3{0, 1, 0}});
    line.Add<Collider>({.volume = Volume::Box({Tile - 0.4f, 2, Tile - 0.4f}), .trigger = true});
    line.Add<Triggers::FinishTrigger>();
    std::vector<Ref<Emitter>> confetti;
    for (const float side : {-1.0f, 1.0f}) {
        confetti.emplace_back(Art::AddEffect(line, Art::Effect::Confetti,
                                             {{side * 1.3f, WallHeight - 1, Tile * 0.3f}, {0, 0, side * 20}, 1.2f}));
    }
    line.Add<Cheers>(std::move(confetti));
    BuildFinishArch(level, finish);
    SceneObject& runTo = level.AddChild("FinishRunTo", {finish + Vec3{0, 0, Tile * 0.3f}});

    std::vector<Ref<Doll>> dolls;
    for (int i = 0; i < maze.dollCount; ++i) {
        const DollSpot& spot = maze.dolls[std::size_t(i)];
        dolls.emplace_back(BuildDoll(level, spot, TileCentre(maze, spot.column, spot.row) + Vec3{0, WallHeight, 0}));
    }
    auto& player = BuildPlayer(level, rules, start);
    return level.Add<Level>({._playerController = player, ._dolls = dolls, ._finishRunTo = runTo});
}

/// A clipped ball of box on a striped pot.
void AddTopiary(SceneObject& parent, Color pot, const Pose& pose) {
    SceneObject& topiary = parent.AddChild("Topiary", pose);
    Art::Add(topiary, Art::Cylinder{0.45f, 0.7f, 0.08f}, Material{pot, Pattern::Band(Cream, 0.45f, 0.6f)}.NoShadow(),
             {{0, 0.35f, 0}});
    Art::Add(topiary, Art::Capsule{0.08f, 0.8f}, Material{Darker(Wood)}.NoShadow(), {{0, 0.9f, 0}});
    Art::Add(topiary, Art::Ball{0.75f}, Material{Darker(Grass, 0.05f)}.Gloss(0.25f).NoShadow(), {{0, 1.8f, 0}});
}

/// A round fountain: a striped basin, a bowl on a stem, and water that bobs.
void AddFountain(SceneObject& parent, const Pose& pose) {
    SceneObject& fountain = parent.AddChild("Fountain", pose);
    Art::Add(fountain, Art::Cylinder{2.2f, 0.7f, 0.15f},
             Material{Cream, Pattern::Stripes(Coral, 0.4f, Axis::Up)}.NoShadow(), {{0, 0.35f, 0}});
    Art::Add(fountain, Art::Cylinder{2, 0.1f, 0.02f}, Material{Palette::Sky}.Gloss(1).NoShadow(), {{0, 0.62f, 0}});
    Art::Add(fountain, Art::Cylinder{0.25f, 1.6f, 0.05f}, Material{Cream}.NoShadow(), {{0, 1.3f, 0}});
    Art::Add(fountain, Art::Dome{1}, Material{Lighter(Coral, 0.3f)}.NoShadow(),
             {{0, 2.1f, 0}, {180, 0, 0}, {1, 0.4f, 1}});
    SceneObject& water = fountain.AddChild("Water", {{0, 2.2f, 0}});
    Art::Add(water, Art::Ball{0.5f}, Material{Lighter(Palette::Sky, 0.4f)}.Glow(0.3f).NoShadow(),
             {{}, {}, {1, 1.4f, 1}});
    Art::Animate(water, Clip{}.ScaleY(Curve::Swing(0.8f, 1.15f, 0.7f)));
}

/// A walled garden round the maze: a lawn inside tall clipped hedges, potted topiary by the tray, a gravel path from
/// the exit to a fountain, flower beds, and a little bandstand to one side.
void BuildYard(SceneObject& root) {
    SceneObject& yard = root.AddChild("Garden");
    // A block and not a sheet, so that it is drawn after the maze and hardly shaded where the maze hides it.
    Art::Add(yard, Art::Box{{300, 0.2f, 300}, 0},
             Matte(Grass, Pattern::Stripes(Darker(Grass, 0.05f), 3, Axis::Forward)).NoShadow(), {{0, -0.82f, 40}});
    Art::Add(yard, Art::Box{{4, 0.2f, 40}, 0},
             Matte(Lighter(Wood, 0.5f), Pattern::Dots(Lighter(Wood, 0.3f), 0.5f, 0.2f)).NoShadow(), {{0, -0.74f, 34}});
    const Material hedge =
        Material{Darker(Grass, 0.15f), Pattern::Dots(Lighter(Coral, 0.3f), 1.4f, 0.12f)}.Matte().NoShadow();
    Art::Add(yard, Art::Box{{60, 4.4f, 2.4f}, 0.8f}, hedge, {{0, 1.4f, 47}});
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(yard, Art::Box{{2.4f, 3.4f, 70}, 0.8f}, hedge, {{side * 26, 0.9f, 20}});
        Art::Add(yard, Art::Box{{10, 0.5f, 3}, 0.25f},
                 Matte(Lighter(Wood, 0.1f), Pattern::Dots(Festive[side > 0 ? 3 : 0], 0.6f, 0.22f)).NoShadow(),
                 {{side * 8, -0.55f, 32}});
        AddTopiary(yard, side < 0 ? Coral : Blue, {{side * 3.2f, -0.7f, 21}, {}, 1.1f});
        AddTopiary(yard, side < 0 ? Palette::Sun : Mint, {{side * 3.2f, -0.7f, 30}, {}, 1.1f});
        Art::AddTree(yard, side < 0 ? Mint : Grass, {{side * (side < 0 ? 18 : 10), -0.7f, 42}, {}, 2.4f});
    }
    AddFountain(yard, {{0, -0.7f, 38}, {}, 1.2f});
    SceneObject& bandstand = yard.AddChild("Bandstand", {{-11, -0.7f, 40}});
    for (int i = 0; i < 6; ++i) {
        const Vec2 at = OnCircle(60.0f * float(i)) * 2.6f;
        Art::Add(bandstand, Art::Capsule{0.12f, 3}, Material{Cream}.NoShadow(), {{at.x, 1.5f, at.y}});
    }
    Art::Add(bandstand, Art::Cone{3.2f, 1.6f}, Material{Coral, Pattern::Wedges(Cream, 12)}.NoShadow(), {{0, 3, 0}});
    Art::Add(bandstand, Art::Cylinder{3, 0.4f, 0.1f}, Art::Timber().NoShadow(), {{0, 0.2f, 0}});
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("DollMaze");
    BuildYard(root);
    const Vec3 eye = Vec3{0, CameraHeight, 0} + CameraOffset;
    Camera& camera = AddGameCamera(root, eye, CameraAhead, 56);
    camera.nearClip = 1;
    Canvas& canvas = AddGameCanvas(root);
    auto& joystick = Arena::AddJoystick(canvas);
    SceneObject& hint = AddHint(canvas, "Hold to walk. Let go to hide from the dolls!");
    auto& follow = camera.Object().Add<CameraController>(
        {._smoothnessNormal = Tuning::FollowRate, ._offsetReference = CameraOffset, ._snapOnStart = true});
    auto& controller = root.Add<Controller>({._joystick = joystick, ._tutorial = hint, ._cameraController = follow},
                                            {{._camera = camera, ._canvas = canvas}, TemplatesFor(Mazes, BuildLevel)});
    auto setup = Arena::YardSetup(camera, canvas, root);
    setup.render.shadowDistance = ShadowReach;
    return root.Add<Manager>({._rules = controller}, std::move(setup));
}

}  // namespace
}  // namespace DollMaze

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::DollMaze>() {
    using namespace DollMaze;
    return {.LevelCount = std::size(Mazes), .Build = BuildGame};
}
