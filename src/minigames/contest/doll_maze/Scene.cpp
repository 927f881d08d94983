#include "art/Keeper.h"
#include "minigames/common/Stage.h"
#include "minigames/common/arena/JoystickLook.h"
#include "minigames/common/arena/YardSetup.h"
#include "minigames/contest/doll_maze/Controller.h"
#include "minigames/contest/doll_maze/Levels.h"

namespace DollMaze {
namespace {

using namespace Palette;

constexpr float Tile = 3;
constexpr float WallHeight = 1.6f;
constexpr float ConeWidth = 0.45f;  // Of the cone's far end, for each unit of its reach.
constexpr float CameraHeight = 24;
const Vec3 CameraOffset{0, 0, -12};

Material Matte(Color color, Pattern pattern = {}) { return Material{color, std::move(pattern)}.Matte(); }

/// Plays its effect each time it is switched on.
class PuffOnShow final : public Component {
public:
    explicit PuffOnShow(Ref<Emitter> emitter) : _emitter(std::move(emitter)) {}

private:
    void OnEnable() override {
        if (_emitter) _emitter->Play();
    }
    Ref<Emitter> _emitter;
};

Vec3 TileCentre(const Maze& maze, int column, int row) {
    int rows = 0;
    for (const auto line : maze.rows) rows += !line.empty();
    const float width = float(maze.rows[0].size());
    return {(float(column) - (width - 1) / 2) * Tile, 0, (float(rows - 1) / 2 - float(row)) * Tile};
}

/// A bush with a flower and two round eyes that peek out: the runner while it hides.
SceneObject& BuildDisguise(SceneObject& runner) {
    SceneObject& bush = runner.AddChild("Disguise");
    Art::AddBush(bush, Grass, {{0, 0, 0}, {}, 1.1f});
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(bush, Art::Ball{0.2f}, Matte(White), {{side * 0.22f, 1.05f, -0.55f}});
        Art::Add(bush, Art::Ball{0.1f}, Matte(Ink), {{side * 0.22f, 1.03f, -0.72f}});
    }
    Art::Add(bush, Art::Ball{0.16f}, Matte(Coral), {{0.45f, 1.35f, -0.3f}});
    Art::Animate(bush, Clip{}.ScaleY(Curve::Swing(1, 1.05f, 0.9f)).Loop());
    bush.SetActive(false);
    return bush;
}

Player::PlayerController& BuildPlayer(SceneObject& level, Vec3 start) {
    SceneObject& object = level.AddChild("Player", {start});
    auto& mover = object.Add<CharacterMover>({.radius = 0.42f, .height = 2});
    SceneObject& model = object.AddChild("Model");
    Art::Peg& peg = Art::AddPeg(model, "Peg", Art::PegLook::Player())
                        .OnTrigger("Idle", Art::PegMoves::Idle(), {.fade = 0.2f})
                        .OnTrigger("Run", Art::PegMoves::Run(), {.fade = 0.12f})
                        .OnTrigger("Fail", Art::PegMoves::Topple(0.2f), {.final = true})
                        .OnTrigger("Victory", Art::PegMoves::Cheer(), {.fade = 0.25f, .final = true});
    Art::MarkAsPlayer(peg);
    SceneObject& trigger = object.AddChild("Trigger");
    trigger.Add<Body>({.kinematic = true});
    trigger.Add<Collider>({.volume = Volume::Sphere(0.45f), .centre = {0, 1, 0}, .trigger = true});
    trigger.Add<Triggers::PlayerTrigger>();
    SceneObject& puff = object.AddChild("Puff");
    puff.Add<PuffOnShow>(Art::AddEffect(puff, Art::Effect::Puff, {{0, 0.6f, 0}, {}, 1.4f}));
    puff.SetActive(false);
    auto& animation = object.Add<Player::AnimationController>();
    auto& movement = object.Add<Player::MovementController>({._gravity = 0.1f});
    return object.Add<Player::PlayerController>({._playerTrigger = trigger,
                                                 ._sneakObject = BuildDisguise(object),
                                                 ._playerModel = model,
                                                 ._sneakParticle = puff},
                                                {._movementController = movement,
                                                 ._animationController = animation,
                                                 ._characterController = mover,
                                                 ._characterAnimator = peg.GetAnimator()});
}

/// A doll on a stand whose gaze carries a cone of light over the floor; what the cone touches, she sees.
Doll& BuildDoll(SceneObject& level, const DollSpot& spot, Vec3 at) {
    SceneObject& stand = level.AddChild("DollStand", {at, {0, spot.facing, 0}});
    Art::AddPodium(stand, 1.3f, 0.6f, {});
    SceneObject& head = stand.AddChild("Gaze", {{0, 0.6f, 0}});
    Art::AddKeeper(head, "Doll", {{0, 0, 0}, {}, 0.9f});
    const float half = ConeWidth * spot.reach / 2;
    const Shape wedge = Art::Slab{{{0, 0}, {-half, spot.reach}, {half, spot.reach}}, 1.8f, 0.05f};
    SceneObject& cone = head.AddChild("Cone", {{0, -1.2f, 0.6f}, {90, 0, 0}});
    Art::Add(cone, wedge, Material{Lighter(Palette::Sun, 0.35f)}.Glow(0.45f).NoShadow());
    cone.SetOpacity(0.55f);
    cone.Add<Body>({.kinematic = true});
    cone.Add<Collider>({.volume = Volume::Hull(wedge), .trigger = true});
    SceneObject& fire = head.AddChild("Fire", {{0, -1.2f, 0.6f}, {90, 0, 0}});
    Art::Add(fire, wedge, Material{Lighter(Red, 0.2f)}.Glow().NoShadow());
    fire.SetOpacity(0.7f);
    fire.SetActive(false);
    auto& doll = stand.Add<Doll>(
        {._head = head, ._fireObject = fire, ._radarObject = cone, ._duration = spot.seconds, ._angle = spot.sweep});
    cone.Add<Triggers::DollTrigger>({._doll = doll});
    return doll;
}

Level& BuildLevel(SceneObject& parent, const Maze& maze) {
    SceneObject& level = parent.AddChild("Level");
    SceneObject& ground = level.AddChild("Maze");
    Vec3 start, finish;
    const Material wall = Matte(Lighter(Plum, 0.15f), Pattern::Stripes(Lighter(Plum, 0.3f), 0.5f, Axis::Up));
    for (int r = 0; r < int(maze.rows.size()); ++r) {
        const auto line = maze.rows[std::size_t(r)];
        for (int c = 0; c < int(line.size()); ++c) {
            const Vec3 centre = TileCentre(maze, c, r);
            if (line[std::size_t(c)] == '#') {
                SceneObject& block = ground.AddChild("Wall", {centre + Vec3{0, WallHeight / 2, 0}});
                Art::Add(block, Art::Box{{Tile, WallHeight, Tile}, 0.2f}, wall);
                block.Add<Collider>({.volume = Volume::Box({Tile, WallHeight, Tile})});
                continue;
            }
            const bool light = (r + c) % 2 == 0;
            SceneObject& tile = ground.AddChild("Tile", {centre - Vec3{0, 0.25f, 0}});
            const Color colour = line[std::size_t(c)] == 'F' ? White
                                 : light                     ? Lighter(Mint, 0.35f)
                                                             : Lighter(Mint, 0.2f);
            Art::Add(tile, Art::Box{{Tile, 0.5f, Tile}, 0.06f},
                     Matte(colour, line[std::size_t(c)] == 'F' ? Pattern::Checks(Ink, 0.75f) : Pattern{}));
            tile.Add<Collider>({.volume = Volume::Box({Tile, 0.5f, Tile})});
            if (line[std::size_t(c)] == 'S') start = centre;
            if (line[std::size_t(c)] == 'F') finish = centre;
        }
    }
    SceneObject& line = level.AddChild("Finish", {finish + Vec3{0, 1, 0}});
    line.Add<Collider>({.volume = Volume::Box({Tile - 0.4f, 2, Tile - 0.4f}), .trigger = true});
    line.Add<Triggers::FinishTrigger>();
    Art::AddBalloons(level, {Coral, Palette::Sky, Palette::Sun}, {finish + Vec3{Tile / 2, 0, Tile / 2}, {}, 1.2f});
    SceneObject& runTo = level.AddChild("FinishRunTo", {finish + Vec3{0, 0, Tile * 0.3f}});

    std::vector<Ref<Doll>> dolls;
    for (int i = 0; i < maze.dollCount; ++i) {
        const DollSpot& spot = maze.dolls[std::size_t(i)];
        dolls.emplace_back(BuildDoll(level, spot, TileCentre(maze, spot.column, spot.row) + Vec3{0, WallHeight, 0}));
    }
    auto& player = BuildPlayer(level, start);
    return level.Add<Level>({._playerController = player, ._dolls = dolls, ._finishRunTo = runTo});
}

void BuildYard(SceneObject& root) {
    SceneObject& yard = root.AddChild("Yard");
    Art::Add(yard, Art::Sheet{{300, 300}},
             Matte(Grass, Pattern::Stripes(Darker(Grass, 0.06f), 8, Axis::Forward)).NoShadow(), {{0, -0.5f, 0}});
    Art::AddTent(yard, Coral, {{-18, -0.5f, 22}, {0, 25, 0}, 4});
    Art::AddTent(yard, Blue, {{18, -0.5f, 24}, {0, -20, 0}, 4.2f});
    Art::AddBigWheel(yard, {{0, -0.5f, 46}, {}, 4});
    for (int i = 0; i < 4; ++i) {
        Art::AddTree(yard, i % 2 ? Mint : Grass, {{-16, -0.5f, -12 + 9.0f * float(i)}, {}, 3.6f});
        Art::AddTree(yard, i % 2 ? Grass : Mint, {{16, -0.5f, -10 + 9.0f * float(i)}, {}, 3.4f});
    }
    Art::AddCloud(yard, {{30, 45, 170}, {}, 8});
    Art::AddHill(yard, Lighter(Mint, 0.1f), 110, 26, {-50, -3, 220});
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("DollMaze");
    BuildYard(root);
    Camera& camera = AddGameCamera(root, Vec3{0, CameraHeight, 0} + CameraOffset, {0, 0, 4}, 50);
    Canvas& canvas = AddGameCanvas(root);
    auto& joystick = Arena::AddJoystick(canvas);
    SceneObject& hint = AddHint(canvas, "Hold to walk. Let go to hide from the dolls!");
    auto& follow =
        root.Add<CameraController>({._smoothnessNormal = 5, ._offsetReference = CameraOffset, ._snapOnStart = true});
    auto& controller = root.Add<Controller>({._joystick = joystick,
                                             ._tutorial = hint,
                                             ._cameraController = follow,
                                             ._levels = TemplatesFor(Mazes, BuildLevel)},
                                            {._gameCamera = camera, ._gameCanvas = canvas});
    return root.Add<Manager>({._controller = controller},
                             Arena::YardSetup(MiniGameTypes::DollMaze, camera, canvas, root));
}

}  // namespace
}  // namespace DollMaze

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::DollMaze>() {
    using namespace DollMaze;
    return {MiniGameTypes::DollMaze, int(std::size(Mazes)), BuildGame};
}
