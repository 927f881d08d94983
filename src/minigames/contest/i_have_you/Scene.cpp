#include "art/Keeper.h"
#include "engine/navigation/Navigation.h"
#include "minigames/common/Stage.h"
#include "minigames/common/arena/JoystickLook.h"
#include "minigames/common/arena/YardSetup.h"
#include "minigames/contest/i_have_you/Controller.h"
#include "minigames/contest/i_have_you/Levels.h"

namespace IHaveYou {
namespace {

using namespace Palette;

constexpr float HalfWidth = 8;   // The room, from its middle to the side fences.
constexpr float HalfDepth = 10;  // From the middle wall to the far fences.
constexpr float WallHeight = 1.3f;
constexpr float DoorX = 4;  // Either doorway's middle, to the left and right.
constexpr float DoorWidth = 3;
constexpr float DollZ = HalfDepth + 3.5f;
constexpr float CameraHeight = 20;
const Vec3 CameraOffset{0, 0, -14};

Material Matte(Color color, Pattern pattern = {}) { return Material{color, std::move(pattern)}.Matte(); }

/// Points the rays from the doll's eyes at whoever she was watching when they came on.
class RayBeams final : public Component {
public:
    RayBeams(Ref<SceneObject> eyes, Ref<Doll> doll, std::vector<Ref<Line>> beams)
        : _eyes(std::move(eyes)), _doll(std::move(doll)), _beams(std::move(beams)) {}

private:
    void OnEnable() override {
        if (SceneObject* target = _doll->LookTarget()) _aim = target->Position() + Vec3{0, 1, 0};
    }
    void OnAfterFrame() override {
        for (std::size_t i = 0; i < _beams.size(); ++i) {
            const float side = i == 0 ? -0.25f : 0.25f;
            _beams[i]->points = {_eyes->ToWorld({side, 0, 0}), _aim + Vec3{side * 0.4f, 0, 0}};
        }
    }

    Ref<SceneObject> _eyes;
    Ref<Doll> _doll;
    std::vector<Ref<Line>> _beams;
    Vec3 _aim;
};

void AddWall(SceneObject& room, Vec3 centre, Vec3 size, const Material& look) {
    SceneObject& wall = room.AddChild("Wall", {centre + Vec3{0, size.y / 2, 0}});
    Art::Add(wall, Art::Box{size, 0.25f}, look);
    wall.Add<Collider>({.volume = Volume::Box(size)});
}

/// The playroom: a floor in two halves, a low wall between them with two doorways, and fences round it.
SceneObject& BuildRoom(SceneObject& root) {
    SceneObject& room = root.AddChild("Room");
    SceneObject& floor = room.AddChild("Floor", {{0, -0.25f, 0}});
    floor.Add<Collider>({.volume = Volume::Box({2 * HalfWidth, 0.5f, 2 * HalfDepth})});
    Art::Add(floor, Art::Box{{2 * HalfWidth, 0.5f, HalfDepth}, 0.1f},
             Matte(Lighter(Mint, 0.35f), Pattern::Checks(Lighter(Mint, 0.2f), 2)), {{0, 0, HalfDepth / 2}});
    Art::Add(floor, Art::Box{{2 * HalfWidth, 0.5f, HalfDepth}, 0.1f},
             Matte(Lighter(Palette::Sky, 0.35f), Pattern::Checks(Lighter(Palette::Sky, 0.2f), 2)),
             {{0, 0, -HalfDepth / 2}});
    room.Add<NavSurface>();

    const Material fence = Matte(Wood, Pattern::Stripes(Lighter(Wood, 0.2f), 0.5f));
    for (const float side : {-1.0f, 1.0f}) {
        AddWall(room, {side * (HalfWidth + 0.3f), 0, 0}, {0.6f, WallHeight, 2 * HalfDepth + 1.2f}, fence);
        AddWall(room, {0, 0, side * (HalfDepth + 0.3f)}, {2 * HalfWidth, WallHeight, 0.6f}, fence);
    }
    // The middle wall, in three parts round the two doorways.
    const Material middle = Matte(Cream, Pattern::Stripes(Coral, 0.6f));
    const float outer = HalfWidth - DoorX - DoorWidth / 2;
    const float inner = DoorX - DoorWidth / 2;
    AddWall(room, {0, 0, 0}, {2 * inner, WallHeight, 0.6f}, middle);
    for (const float side : {-1.0f, 1.0f}) {
        AddWall(room, {side * (HalfWidth - outer / 2), 0, 0}, {outer, WallHeight, 0.6f}, middle);
    }
    return room;
}

Art::Peg& AddCharacter(SceneObject& owner, const Art::PegLook& look) {
    return Art::AddPeg(owner, "Peg", look)
        .OnTrigger("Idle", Art::PegMoves::Idle(), {.fade = 0.2f})
        .OnTrigger("Run", Art::PegMoves::Run(), {.fade = 0.12f})
        .OnTrigger("Fail", Art::PegMoves::Topple(0.1f), {.final = true})
        .OnTrigger("Victory", Art::PegMoves::Cheer(), {.fade = 0.25f, .final = true});
}

/// What every contestant has: a body that touches the others, a ring that says it holds the doll, a place for it.
GamePlayer& AddContestant(SceneObject& object) {
    object.Add<Body>({.kinematic = true});
    SceneObject& holding = object.AddChild("Holding", {{0, 0.04f, 0}});
    Art::Add(holding, Art::Ring{0.75f, 0.09f}, Material{Coral}.Glow(0.5f).NoShadow());
    Art::Add(holding, Art::Cylinder{0.75f, 0.02f, 0}, Material{Lighter(Coral, 0.5f)}.Glow(0.3f).NoShadow());
    Art::Animate(holding, Clip{}.Scale(Curve::Swing(0.9f, 1.1f, 0.35f)).Loop());
    holding.SetActive(false);
    SceneObject& seat = object.AddChild("DollSeat", {{0, 2.55f, 0}});
    SceneObject& touch = object.AddChild("Touch");
    auto& collider = touch.Add<Collider>({.volume = Volume::Sphere(0.55f), .centre = {0, 1, 0}, .trigger = true});
    return touch.Add<GamePlayer>({._hasDollIndicator = holding, ._dollPosition = seat, ._collider = collider});
}

PlayerController& BuildPlayer(SceneObject& level, Vec3 start) {
    SceneObject& object = level.AddChild("Player", {start});
    auto& mover = object.Add<CharacterMover>({.radius = 0.42f, .height = 2});
    Art::Peg& peg = AddCharacter(object, Art::PegLook::Player());
    Art::MarkAsPlayer(peg);
    GamePlayer& contestant = AddContestant(object);
    auto& animation = object.Add<AnimationController>();
    auto& movement = object.Add<MovementController>({._gravityOn = true});
    auto& player = object.Add<PlayerController>({._gamePlayer = contestant}, {._movementController = movement,
                                                                              ._animationController = animation,
                                                                              ._characterController = mover,
                                                                              ._characterAnimator = peg.GetAnimator()});
    contestant.OnEliminate.Add(&player, &PlayerController::Eliminate);
    contestant.OnDollGet.Add(&player, &PlayerController::DollGet);
    contestant.OnDollGive.Add(&player, &PlayerController::DollGive);
    return player;
}

AiPlayer& BuildRunner(SceneObject& parent, int number, Vec3 start, float speed) {
    SceneObject& object = parent.AddChild("Runner", {start, {0, 180, 0}});
    Art::Peg& peg = AddCharacter(object, Art::PegLook::Rival(number));
    GamePlayer& contestant = AddContestant(object);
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

Level& BuildLevel(SceneObject& parent, const Round& round) {
    SceneObject& level = parent.AddChild("Level");
    auto& player = BuildPlayer(level, {0, 0, -HalfDepth + 2.5f});
    SceneObject& runners = level.AddChild("Runners");
    std::vector<Ref<AiPlayer>> roster;
    Dice placing{std::uint64_t(round.runners) * 31};
    for (int i = 0; i < round.runners; ++i) {
        const float side = i % 2 ? -1.0f : 1.0f;  // Both halves of the room.
        const Vec2 spot = placing.InCircle();
        const Vec3 at{spot.x * (HalfWidth - 1.5f), 0, side * (HalfDepth / 2 + spot.y * (HalfDepth / 2 - 1.5f))};
        roster.emplace_back(BuildRunner(runners, i, at, round.runnerSpeed));
    }
    auto& ai = level.Add<AiController>({._aiPlayers = roster});
    return level.Add<Level>(
        {._playerController = player, ._aiController = ai, ._eliminateDuration = round.eliminateSeconds});
}

/// A door that sinks into the floor to open, with the barrier that shuts its doorway to toys and runners alike.
std::pair<Animator&, SceneObject&> BuildDoor(SceneObject& root, float x, Color color, const Pattern& mark) {
    SceneObject& frame = root.AddChild(color == Green ? "GreenDoor" : "BlueDoor", {{x, 0, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(frame, Art::Cylinder{0.22f, WallHeight + 0.9f}, Matte(color),
                 {{side * DoorWidth / 2, (WallHeight + 0.9f) / 2, 0}});
        Art::Add(frame, Art::Ball{0.3f}, Matte(Lighter(color, 0.3f)), {{side * DoorWidth / 2, WallHeight + 1, 0}});
    }
    SceneObject& panel = frame.AddChild("Panel");
    Art::Add(panel, Art::Box{{DoorWidth - 0.3f, WallHeight, 0.3f}, 0.12f}, Matte(color, mark),
             {{0, WallHeight / 2, 0}});
    Animator& animator = panel.Add<Animator>();
    animator.StartIn("Shut", Clip{})
        .OnTrigger("Open", Clip{}.Y({{0, 0}, {0.45f, -WallHeight - 0.1f}}))
        .OnTrigger("Close", Clip{}.Y({{0, -WallHeight - 0.1f}, {0.35f, 0}}));
    SceneObject& barrier = frame.AddChild("Barrier", {{0, WallHeight / 2, 0}});
    barrier.Add<Collider>({.volume = Volume::Box({DoorWidth, WallHeight, 0.6f})});
    barrier.Add<NavObstacle>({.size = {DoorWidth, WallHeight, 0.6f}});
    return {animator, barrier};
}

std::vector<Ref<SceneObject>> BuildBulbs(SceneObject& root, float x, Color color) {
    std::vector<Ref<SceneObject>> lit;
    for (int i = 0; i < 3; ++i) {
        const Vec3 at{x, WallHeight + 0.35f, -1.2f - 1.1f * float(i)};
        Art::Add(root, Art::Ball{0.3f}, Matte(Darker(color, 0.35f)), {at});
        SceneObject& bulb = root.AddChild("Bulb", {at});
        Art::Add(bulb, Art::Ball{0.34f}, Material{Lighter(color, 0.2f)}.Glow(0.9f).NoShadow());
        bulb.SetActive(false);
        lit.emplace_back(bulb);
    }
    return lit;
}

Doll& BuildDoll(SceneObject& root) {
    SceneObject& stand = root.AddChild("DollStand", {{0, 0, DollZ}});
    Art::AddPodium(stand, 2.4f, 1, {{0, -0.9f, 0}});
    Art::Keeper& keeper = Art::AddKeeper(stand, "Doll", {{0, 0.1f, 0}, {0, 180, 0}, 2.2f});
    SceneObject& head = keeper.Object().GetChild("Body/Head");
    SceneObject& rays = root.AddChild("Rays");
    std::vector<Ref<Line>> beams;
    const Material light = Material{Lighter(Red, 0.25f)}.Glow().NoShadow();
    for (int i = 0; i < 2; ++i)
        beams.emplace_back(rays.AddChild("Beam").Add<Line>({.width = 0.22f, .material = light}));
    auto& doll = stand.Add<Doll>({._head = head, ._rays = rays});
    rays.Add<RayBeams>(head.GetChild("Eyes"), doll, beams);
    rays.SetActive(false);
    return doll;
}

MiniDoll& BuildMiniDoll(SceneObject& root) {
    SceneObject& holder = root.AddChild("MiniDoll", {{0, 2.5f, DollZ - 3}});
    Art::AddKeeper(holder, "Keeper", {{0, 0, 0}, {0, 180, 0}, 0.32f});
    Art::Animate(holder.GetChild("Keeper"), Clip{}.Roll(Curve::Swing(-12, 12, 0.5f)).Loop());
    return holder.Add<MiniDoll>();
}

void BuildYard(SceneObject& root) {
    SceneObject& yard = root.AddChild("Yard");
    Art::Add(yard, Art::Sheet{{300, 300}},
             Matte(Grass, Pattern::Stripes(Darker(Grass, 0.06f), 8, Axis::Forward)).NoShadow(), {{0, -0.3f, 0}});
    Art::AddTent(yard, Coral, {{-17, -0.3f, 20}, {0, 25, 0}, 4});
    Art::AddTent(yard, Palette::Sun, {{17, -0.3f, 22}, {0, -20, 0}, 4.2f});
    Art::AddBigWheel(yard, {{-4, -0.3f, 44}, {}, 4});
    Art::AddTree(yard, Mint, {{-13, -0.3f, 4}, {}, 3.6f});
    Art::AddTree(yard, Grass, {{13, -0.3f, -2}, {}, 3.8f});
    Art::AddTree(yard, Mint, {{-13, -0.3f, -14}, {}, 3.4f});
    Art::AddLollipop(yard, Plum, {{12.5f, -0.3f, -14}, {}, 2.8f});
    Art::AddBalloons(yard, {Coral, Palette::Sky, Palette::Sun}, {{11, -0.3f, 9}, {}, 1.6f});
    Art::AddBunting(yard, {-HalfWidth - 1, 5, HalfDepth + 1}, {HalfWidth + 1, 5, HalfDepth + 1}, 1.5f, 0.9f);
    Art::AddHill(yard, Lighter(Mint, 0.1f), 110, 26, {-50, -1, 200});
    Art::AddCloud(yard, {{30, 45, 170}, {}, 8});
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("IHaveYou");
    BuildYard(root);
    BuildRoom(root);
    auto [green, greenBarrier] = BuildDoor(root, -DoorX, Green, Pattern::Dots(Lighter(Green, 0.4f), 0.5f, 0.14f));
    auto [blue, blueBarrier] = BuildDoor(root, DoorX, Blue, Pattern::Stripes(Lighter(Blue, 0.4f), 0.25f, Axis::Up));
    auto& doors = root.Add<DoorsController>({._greenDoorAnimator = green,
                                             ._blueDoorAnimator = blue,
                                             ._greenCollider = greenBarrier,
                                             ._blueCollider = blueBarrier,
                                             ._leftBulbs = BuildBulbs(root, -HalfWidth - 0.3f, Green),
                                             ._rightBulbs = BuildBulbs(root, HalfWidth + 0.3f, Blue)});
    Doll& doll = BuildDoll(root);
    MiniDoll& miniDoll = BuildMiniDoll(root);
    Camera& camera = AddGameCamera(root, Vec3{0, CameraHeight, 0} + CameraOffset + Vec3{0, 0, -HalfDepth + 2.5f},
                                   {0, 0, -HalfDepth + 8}, 46);
    Canvas& canvas = AddGameCanvas(root);
    auto& joystick = Arena::AddJoystick(canvas);
    auto& timer = AddCountdownTimer(canvas.Object(), {Anchor::TopRight, {-130, -Art::HudHeight - 110}, Vec2{180}});
    SceneObject& hint = AddHint(canvas, "Drag to move. Touch someone to pass the doll on!");
    auto& follow =
        root.Add<CameraController>({._smoothnessNormal = 4, ._offsetReference = CameraOffset, ._snapOnStart = true});
    auto& manager = root.Add<GamePlayManager>();
    auto& controller = root.Add<Controller>({._countdownTimer = timer,
                                             ._modularDynamicJoystick = joystick,
                                             ._cameraController = follow,
                                             ._tutorial = hint,
                                             ._gamePlayManager = manager,
                                             ._miniDoll = miniDoll,
                                             ._doorsController = doors,
                                             ._doll = doll,
                                             ._levels = TemplatesFor(Rounds, BuildLevel)},
                                            {._gameCamera = camera, ._gameCanvas = canvas});
    return root.Add<Manager>({._controller = controller},
                             Arena::YardSetup(MiniGameTypes::IHaveYou, camera, canvas, root));
}

}  // namespace
}  // namespace IHaveYou

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::IHaveYou>() {
    using namespace IHaveYou;
    return {MiniGameTypes::IHaveYou, int(std::size(Rounds)), BuildGame};
}
