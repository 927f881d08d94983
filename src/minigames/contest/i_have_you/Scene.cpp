#include "art/Keeper.h"
#include "engine/navigation/Navigation.h"
#include "minigames/common/Stage.h"
#include "minigames/common/arena/JoystickLook.h"
#include "minigames/common/arena/YardSetup.h"
#include "minigames/contest/i_have_you/Controller.h"
#include "minigames/contest/i_have_you/Levels.h"
#include "minigames/contest/i_have_you/Looks.h"

namespace IHaveYou {
namespace {

using namespace Palette;

using namespace Tuning;

constexpr float WallHeight = 1.3f;      // Metres: the fences and the middle wall.
constexpr float NearWallHeight = 0.6f;  // As drawn: the fence nearest the camera would hide whoever stands by it.
constexpr float DoorHeight = 2.6f;      // To the top of the gate's beam.
constexpr float PanelHeight = 1.6f;
const Vec3 PlayerStart{0, 0, -HalfDepth + 2.5f};

Material Matte(Color color, Pattern pattern = {}) { return Material{color, std::move(pattern)}.Matte(); }

/// A wall that stops toys and runners at its full height; it may be drawn lower, to keep the view over it clear.
void AddWall(SceneObject& room, Vec3 centre, Vec3 size, const Material& look, float shown = WallHeight) {
    SceneObject& wall = room.AddChild("Wall", {centre + Vec3{0, size.y / 2, 0}});
    Art::Add(wall, Art::Box{{size.x, shown, size.z}, 0.2f}, look, {{0, (shown - size.y) / 2, 0}});
    wall.Add<Collider>({.volume = Volume::Box(size)});
}

/// A block post with a ball on top, where two stretches of fence meet.
void AddPost(SceneObject& room, Vec3 at, Color color, float height = WallHeight + 0.35f) {
    Art::Add(room, Art::Box{{0.8f, height, 0.8f}, 0.18f}, Matte(color), {at + Vec3{0, height / 2, 0}});
    Art::Add(room, Art::Ball{0.32f}, Material{Lighter(color, 0.25f)}.Gloss(0.5f), {at + Vec3{0, height + 0.2f, 0}});
}

/// A play mat of big foam squares.
void AddMat(SceneObject& floor, float z, Color squares) {
    // A block of its own, not a sheet: drawn with the grass, it would be painted over grass already painted.
    Art::Add(floor, Art::Box{{2 * HalfWidth, 0.5f, HalfDepth}, 0},
             Matte(Cream, Pattern::Checks(squares, 1.625f)).NoShadow(), {{0, 0, z}});
}

/// The playroom: a mat in two halves, a wall of toy blocks between them with two gates, and a fence round it.
SceneObject& BuildRoom(SceneObject& root) {
    SceneObject& room = root.AddChild("Room");
    SceneObject& floor = room.AddChild("Floor", {{0, -0.25f, 0}});
    floor.Add<Collider>({.volume = Volume::Box({2 * HalfWidth, 0.5f, 2 * HalfDepth})});
    AddMat(floor, HalfDepth / 2, Lighter(Mint, 0.25f));
    AddMat(floor, -HalfDepth / 2, Lighter(Palette::Sky, 0.2f));
    room.Add<NavSurface>();

    // The fence: painted blocks along a wooden rail, and posts at the corners.
    const Material sides = Matte(Lighter(Coral, 0.1f), Pattern::Stripes(Cream, 1, Axis::Forward));
    const Material ends = Matte(Lighter(Palette::Sky, 0.05f), Pattern::Stripes(Cream, 1));
    for (const float side : {-1.0f, 1.0f}) {
        AddWall(room, {side * (HalfWidth + 0.3f), 0, 0}, {0.6f, WallHeight, 2 * HalfDepth + 1.2f}, sides);
        AddWall(room, {0, 0, side * (HalfDepth + 0.3f)}, {2 * HalfWidth, WallHeight, 0.6f}, ends,
                side > 0 ? WallHeight : NearWallHeight);
        AddPost(room, {side * (HalfWidth + 0.3f), 0, HalfDepth + 0.3f}, Plum);
        AddPost(room, {side * (HalfWidth + 0.3f), 0, -HalfDepth - 0.3f}, Blue, NearWallHeight + 0.3f);
        AddPost(room, {side * (HalfWidth + 0.3f), 0, 0}, Palette::Sun);
    }
    const Material rail = Matte(Lighter(Wood, 0.2f));
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(room, Art::Box{{0.8f, 0.16f, 2 * HalfDepth + 0.6f}, 0.06f}, rail,
                 {{side * (HalfWidth + 0.3f), WallHeight + 0.08f, 0}});
        Art::Add(room, Art::Box{{2 * HalfWidth, 0.16f, 0.8f}, 0.06f}, rail,
                 {{0, (side > 0 ? WallHeight : NearWallHeight) + 0.08f, side * (HalfDepth + 0.3f)}});
    }
    // The middle wall, in three stretches of blocks round the two gates.
    const Material middle = Matte(Palette::Sun, Pattern::Stripes(Cream, 0.65f));
    const float outer = HalfWidth - DoorX - DoorWidth / 2;
    const float inner = DoorX - DoorWidth / 2;
    AddWall(room, {0, 0, 0}, {2 * inner, WallHeight, 0.6f}, middle);
    for (const float side : {-1.0f, 1.0f})
        AddWall(room, {side * (HalfWidth - outer / 2), 0, 0}, {outer, WallHeight, 0.6f}, middle);
    return room;
}

Art::Peg& AddCharacter(SceneObject& owner, const Art::PegLook& look) { return Art::AddPeg(owner, "Peg", look); }

/// What every contestant has: a body that touches the others, a hot ring that says it holds the doll, and a place
/// for the doll over its head.
GamePlayer& AddContestant(SceneObject& object, Art::Peg& peg, const Controller& rules) {
    object.Add<Body>({.kinematic = true});
    SceneObject& holding = object.AddChild("Holding", {{0, 0.05f, 0}});
    Art::Add(holding, Art::Ring{1.05f, 0.12f}, Material{Coral}.Glow(0.7f).NoShadow(), {{}, {}, {1, 0.5f, 1}});
    Art::Animate(holding, Clip{}.Scale(Curve::Swing(0.85f, 1.1f, 0.3f)).Loop());
    holding.SetActive(false);
    SceneObject& seat = object.AddChild("DollSeat", {{0, 2.45f, 0}});
    SceneObject& touch = object.AddChild("Touch");
    auto& collider = touch.Add<Collider>({.volume = Volume::Sphere(0.55f), .centre = {0, 1, 0}, .trigger = true});
    auto& contestant = touch.Add<GamePlayer>({._hasDollIndicator = holding,
                                              ._dollPosition = seat,
                                              ._collider = collider,
                                              ._gamePlayManager = rules.GamePlayManager(),
                                              ._miniDoll = rules.MiniDoll(),
                                              ._doll = rules.Doll()});
    auto& look = object.Add<HandOverLook>(peg.Object(), seat);
    contestant.OnDollGet.Add(&look, &HandOverLook::Received);
    return contestant;
}

PlayerController& BuildPlayer(SceneObject& level, Vec3 start, Controller& rules) {
    SceneObject& object = level.AddChild("Player", {start});
    auto& mover = object.Add<CharacterMover>({.radius = 0.42f, .height = 2});
    Art::Peg& peg = AddCharacter(object, Art::PegLook::Player());
    Art::MarkAsPlayer(peg);
    GamePlayer& contestant = AddContestant(object, peg, rules);
    auto& animation = object.Add<AnimationController>();
    auto& movement = object.Add<MovementController>({._gravityOn = true});
    auto& player = object.Add<PlayerController>({._gamePlayer = contestant, ._rules = rules},
                                                {._movementController = movement,
                                                 ._animationController = animation,
                                                 ._characterController = mover,
                                                 ._characterAnimator = peg.GetAnimator()});
    contestant.OnEliminate.Add(&player, &PlayerController::Eliminate);
    contestant.OnDollGet.Add(&player, &PlayerController::DollGet);
    contestant.OnDollGive.Add(&player, &PlayerController::DollGive);
    return player;
}

AiPlayer& BuildRunner(SceneObject& parent, int number, Vec3 start, float speed, const Controller& rules) {
    SceneObject& object = parent.AddChild("Runner", {start, {0, 180, 0}});
    Art::Peg& peg = AddCharacter(object, Art::PegLook::Rival(number));
    GamePlayer& contestant = AddContestant(object, peg, rules);
    auto& animation = object.Add<AnimationController>();
    animation.CharacterAnimator = peg.GetAnimator();
    auto& agent = object.Add<NavAgent>({.speed = speed, .radius = 0.45f, .stoppingDistance = 0.3f});
    auto& runner = object.Add<AiPlayer>({._gamePlayer = contestant}, {._agent = agent,
                                                                      ._characterAnimator = peg.GetAnimator(),
                                                                      ._animationController = animation,
                                                                      ._surfaceSpeed = speed});
    contestant.OnEliminate.Add(&runner, &AiPlayer::Eliminate);
    contestant.OnDollGet.Add(&runner, &AiPlayer::DollGet);
    contestant.OnDollGive.Add(&runner, &AiPlayer::DollGive);
    return runner;
}

/// A level, built under the rules' object when the attempt begins: its pieces report to those rules.
Level& BuildLevel(SceneObject& parent, const Round& round) {
    Controller& rules = parent.Get<Controller>();
    SceneObject& level = parent.AddChild("Level");
    auto& player = BuildPlayer(level, PlayerStart, rules);
    SceneObject& runners = level.AddChild("Runners");
    std::vector<Ref<AiPlayer>> roster;
    Dice placing{std::uint64_t(round.runners) * 31};
    for (int i = 0; i < round.runners; ++i) {
        const float side = i % 2 ? -1.0f : 1.0f;  // Both halves of the room.
        const Vec2 spot = placing.InCircle();
        const Vec3 at{spot.x * (HalfWidth - 1.5f), 0, side * (HalfDepth / 2 + spot.y * (HalfDepth / 2 - 1.5f))};
        roster.emplace_back(BuildRunner(runners, i, at, round.runnerSpeed, rules));
    }
    auto& ai = level.Add<AiController>({._aiPlayers = roster, ._gamePlayManager = rules.GamePlayManager()});
    return level.Add<Level>(
        {._playerController = player, ._aiController = ai, ._eliminateDuration = round.eliminateSeconds});
}

/// A gate in the middle wall: two block pillars under a beam, and a door that sinks into the floor to open, with the
/// barrier that shuts its doorway to toys and runners alike. A row of three bulbs on the beam counts to the swap.
struct Gate {
    Animator& animator;
    SceneObject& barrier;
    std::vector<Ref<SceneObject>> bulbs;
};

Gate BuildGate(SceneObject& root, float x, Color color, const Pattern& mark) {
    SceneObject& frame = root.AddChild(color == Green ? "GreenDoor" : "BlueDoor", {{x, 0, 0}});
    const Material paint = Material{color}.Gloss(0.4f);
    const float pillar = DoorHeight - 0.5f;
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(frame, Art::Box{{0.7f, pillar, 0.9f}, 0.16f}, paint, {{side * (DoorWidth / 2 + 0.3f), pillar / 2, 0}});
    }
    Art::Add(frame, Art::Box{{DoorWidth + 1.5f, 0.6f, 1.0f}, 0.22f}, Matte(Lighter(color, 0.15f), mark),
             {{0, DoorHeight - 0.3f, 0}});
    SceneObject& panel = frame.AddChild("Panel");
    Art::Add(panel, Art::Box{{DoorWidth - 0.1f, PanelHeight, 0.3f}, 0.14f}, Matte(Lighter(color, 0.1f), mark),
             {{0, PanelHeight / 2, 0}});
    Animator& animator = panel.Add<Animator>();
    animator.StartIn(DoorMove::Shut, Clip{})
        .OnTrigger(DoorMove::Open, Clip{}.Y({{0, 0}, {0.45f, -PanelHeight - 0.1f}}))
        .OnTrigger(DoorMove::Close, Clip{}.Y({{0, -PanelHeight - 0.1f}, {0.35f, 0}}));
    SceneObject& barrier = frame.AddChild("Barrier", {{0, WallHeight / 2, 0}});
    barrier.Add<Collider>({.volume = Volume::Box({DoorWidth, WallHeight, 0.6f})});
    barrier.Add<NavObstacle>({.size = {DoorWidth, WallHeight, 0.6f}});

    std::vector<Ref<SceneObject>> lit;
    for (int i = 0; i < 3; ++i) {
        const Vec3 at{(float(i) - 1) * 0.95f, DoorHeight + 0.2f, 0};
        Art::Add(frame, Art::Ball{0.3f}, Material{Darker(color, 0.2f)}.Gloss(0.6f), {at});
        SceneObject& bulb = frame.AddChild("Bulb", {at});
        Art::Add(bulb, Art::Ball{0.36f}, Material{Lighter(Palette::Sun, 0.35f)}.Glow(1).NoShadow());
        bulb.SetActive(false);
        lit.emplace_back(bulb);
    }
    return {animator, barrier, std::move(lit)};
}

Doll& BuildDoll(SceneObject& root) {
    SceneObject& stand = root.AddChild("DollStand", {{0, 0, DollZ}});
    Art::AddPodium(stand, 2.6f, 1, {{0, -0.9f, 0}});
    Art::Keeper& keeper = Art::AddKeeper(stand, "Doll", {{0, 0.1f, 0}, {0, 180, 0}, 2});
    SceneObject& head = keeper.Object().GetChild("Body/Head");
    // She stands beyond the fence, where her shadow would fall on grass that nobody looks at, at a large cost.
    for (const auto& model : stand.FindAllInChildren<Model>(Search::All)) model->material = model->material.NoShadow();
    SceneObject& rays = root.AddChild("Rays");
    std::vector<Ref<Line>> beams;
    const Material light = Material{Lighter(Red, 0.25f)}.Glow().NoShadow();
    for (int i = 0; i < 2; ++i)
        beams.emplace_back(rays.AddChild("Beam").Add<Line>({.width = 0.22f, .material = light}));
    auto& doll = stand.Add<Doll>({._head = head, ._rays = rays, ._game = root});
    rays.Add<RayBeams>(head.GetChild("Eyes"), doll, beams);
    rays.SetActive(false);
    return doll;
}

/// A burst of sun behind the little doll, so that she shows against anything, the big doll's paint too.
TexturePtr Burst() {
    return Sketch::Shared("HotBurst", 128, [](Sketch& sketch) {
        std::vector<Vec2> corners;
        constexpr int Points = 12;
        for (int i = 0; i < 2 * Points; ++i) {
            const float angle = Radians(180.0f * float(i) / Points);
            corners.push_back(Vec2{std::cos(angle), std::sin(angle)} * (i % 2 ? 0.62f : 0.92f));
        }
        const Figure star = Figure::Polygon(corners);
        sketch.Fill(star.Grown(0.04f), Lighter(Coral, 0.1f))
            .Shade(star.Scaled(0.8f), Lighter(Palette::Sun, 0.4f), Palette::Sun);
    });
}

/// The little doll: cross, with her key spinning, rocking as she rides over the holder's head in a burst of sun.
MiniDoll& BuildMiniDoll(SceneObject& root) {
    SceneObject& holder = root.AddChild("MiniDoll", {{0, 0.1f, DollZ - 2}});  // At the big doll's feet.
    SceneObject& burst = Art::AddSprite(holder, "Burst", Burst(), Vec2{1.5f}, {{0, 0.6f, 0.5f}}).Object();
    burst.Get<WorldCanvas>().facesCamera = true;
    Art::Animate(burst, Clip{}.Scale(Curve::Swing(0.85f, 1.05f, 0.4f)).Loop());
    Art::Keeper& keeper = Art::AddKeeper(holder, "Keeper", {{0, 0, 0}, {0, 180, 0}, 0.42f});
    keeper.SetMood(Art::Mood::Cross);
    Art::Animate(holder.GetChild("Keeper"), Clip{}.Roll(Curve::Swing(-14, 14, 0.45f)).Loop());
    return holder.Add<MiniDoll>();
}

/// A stack of toy blocks, each turned a little from the one under it.
void AddBlockStack(SceneObject& parent, int count, const Pose& pose) {
    SceneObject& stack = parent.AddChild("Blocks", pose);
    for (int i = 0; i < count; ++i) {
        const Color color = Festive[std::size_t(i) % 4];
        Art::Add(stack, Art::Box{{1, 1, 1}, 0.12f}, Material{color, Pattern::Dots(Cream, 0.5f, 0.16f)}.NoShadow(),
                 {{0, 0.5f + float(i), 0}, {0, 17.0f * float(i % 3), 0}});
    }
}

/// The playroom round the fenced mat: floorboards, a papered wall with a skirting board and a window of sky behind the
/// doll, toy blocks and a ball by the fence, and bunting across the room.
void BuildYard(SceneObject& root) {
    SceneObject& yard = root.AddChild("Playroom");
    Art::Add(yard, Art::Sheet{{120, 120}}, Art::Timber(Lighter(Wood, 0.15f), 0.25f, 1.6f).Matte().NoShadow(),
             {{0, -0.3f, 0}});
    constexpr float WallZ = HalfDepth + 9;
    Art::Add(yard, Art::Box{{80, 16, 0.6f}, 0},
             Material{Lighter(Mint, 0.45f), Pattern::Stripes(Lighter(Mint, 0.65f), 0.8f)}.Matte().NoShadow(),
             {{0, 7.7f, WallZ}});
    Art::Add(yard, Art::Box{{80, 1, 0.8f}, 0.1f}, Material{Cream}.NoShadow(), {{0, 0.2f, WallZ - 0.2f}});
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& window = yard.AddChild("Window", {{side * 9, 6, WallZ - 0.35f}});
        Art::Add(window, Art::Box{{5, 4.4f, 0.2f}, 0.3f}, Material{Cream}.NoShadow());
        Art::Add(
            window, Art::Box{{4.4f, 3.8f, 0.1f}, 0.1f},
            Material{Palette::Sky, Pattern::Gradient(Lighter(Palette::Sky, 0.6f), -1.9f, 1.9f)}.Glow(0.5f).NoShadow(),
            {{0, 0, -0.1f}});
        Art::Add(window, Art::Box{{0.2f, 3.8f, 0.1f}, 0.05f}, Material{Cream}.NoShadow(), {{0, 0, -0.16f}});
        Art::Add(window, Art::Box{{4.4f, 0.2f, 0.1f}, 0.05f}, Material{Cream}.NoShadow(), {{0, 0, -0.16f}});
        Art::Add(window, Art::Box{{1.3f, 4.8f, 0.2f}, 0.3f}, Material{Coral, Pattern::Stripes(Cream, 0.3f)}.NoShadow(),
                 {{-side * 2.9f, 0, -0.2f}});
    }
    const float outside = HalfWidth + 1.6f;
    AddBlockStack(yard, 3, {{-outside - 0.4f, -0.3f, -4}, {0, 20, 0}, 1.1f});
    AddBlockStack(yard, 2, {{outside + 0.5f, -0.3f, 5}, {0, -15, 0}, 1.1f});
    AddBlockStack(yard, 2, {{-7, -0.3f, HalfDepth + 4}, {}, 1.2f});
    AddBlockStack(yard, 2, {{8, -0.3f, HalfDepth + 4}, {0, 30, 0}, 1.2f});
    Art::Add(yard, Art::Ball{0.9f}, Material{Coral, Pattern::Stripes(Palette::Sun, 0.45f)}.Gloss(0.8f).NoShadow(),
             {{outside + 1, 0.6f, -5}});
    Art::AddBalloons(yard, {Mint, Plum, Coral}, {{-outside - 0.6f, -0.3f, 7}, {}, 1.3f});
    Art::AddBunting(yard, {-HalfWidth - 0.3f, 4.5f, HalfDepth + 0.3f}, {HalfWidth + 0.3f, 4.5f, HalfDepth + 0.3f}, 0.9f,
                    0.8f);
    // Out here a shadow would fall only on the floorboards, at the cost of drawing it.
    for (const auto& model : yard.FindAllInChildren<Model>(Search::All)) model->material = model->material.NoShadow();
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("IHaveYou");
    BuildYard(root);
    BuildRoom(root);
    Gate green = BuildGate(root, -DoorX, Green, Pattern::Dots(Lighter(Green, 0.45f), 0.5f, 0.14f));
    Gate blue = BuildGate(root, DoorX, Blue, Pattern::Stripes(Lighter(Blue, 0.4f), 0.22f, Axis::Up));
    auto& doors = root.Add<DoorsController>({._greenDoorAnimator = green.animator,
                                             ._blueDoorAnimator = blue.animator,
                                             ._greenCollider = green.barrier,
                                             ._blueCollider = blue.barrier,
                                             ._leftBulbs = green.bulbs,
                                             ._rightBulbs = blue.bulbs});
    Doll& doll = BuildDoll(root);
    MiniDoll& miniDoll = BuildMiniDoll(root);
    Camera& camera = AddGameCamera(root, PlayerStart + CameraOffset, PlayerStart + CameraAim, CameraFieldOfView);
    Canvas& canvas = AddGameCanvas(root);
    auto& joystick = Arena::AddJoystick(canvas);
    auto& timer = AddCountdownTimer(canvas.Object(), {Anchor::TopRight, {-130, -Art::HudHeight - 110}, Vec2{180}});
    SceneObject& hint = AddHint(canvas, "Drag to move. Touch someone to pass the doll on!");
    auto& follow = camera.Object().Add<CameraController>(
        {._smoothnessNormal = FollowRate, ._offsetReference = {0, 0, CameraOffset.z}, ._snapOnStart = true});
    auto& manager = root.Add<GamePlayManager>();
    auto& controller = root.Add<Controller>({._countdownTimer = timer,
                                             ._modularDynamicJoystick = joystick,
                                             ._cameraController = follow,
                                             ._tutorial = hint,
                                             ._gamePlayManager = manager,
                                             ._miniDoll = miniDoll,
                                             ._doorsController = doors,
                                             ._doll = doll},
                                            {{._camera = camera, ._canvas = canvas}, TemplatesFor(Rounds, BuildLevel)});
    return root.Add<Manager>({._rules = controller}, Arena::YardSetup(camera, canvas, root));
}

}  // namespace
}  // namespace IHaveYou

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::IHaveYou>() {
    using namespace IHaveYou;
    return {.LevelCount = std::size(Rounds), .Build = BuildGame};
}
