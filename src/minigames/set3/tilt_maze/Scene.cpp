/*
 * Builds the game's whole scene: camera, canvas, touch stick, mazes read from text plans, table,
 * clock and rules. BuildGame sets the order: the stick's input comes first because each maze's
 * platform keeps a reference to it, and the mazes and the timer come before the gameplay that
 * holds them. BuildMaze scans a plan and hands its squares to the builders of walls, holes, goal
 * and stars, with At turning each square into a point on the board. The mazes are left switched
 * off, and the rules later switch one on.
 */
#include "minigames/common/Stage.h"
#include "minigames/common/TimeLimit.h"
#include "minigames/set3/tilt_maze/Collectible.h"
#include "minigames/set3/tilt_maze/EndingLook.h"
#include "minigames/set3/tilt_maze/Mazes.h"
#include "minigames/set3/tilt_maze/Rules.h"
#include "minigames/set3/tilt_maze/StickLook.h"
#include "minigames/set3/tilt_maze/Tuning.h"

namespace TiltMaze {
namespace {

using namespace Palette;
using namespace Engine::Shapes;
using namespace Tuning;

// Squares are read with an unchecked index, so each row of a plan needs at least 11 characters.
// The number of rows comes from Plan itself.
constexpr int Columns = 11;
constexpr int Rows = int(std::tuple_size_v<Plan>);
// With Cell at 0.62 the board is 6.82 wide and 9.3 deep.
constexpr float Width = Columns * Cell;
constexpr float Depth = Rows * Cell;

/// The middle of a square of the plan on the board's top, the first row furthest from the player.
Vec3 At(int row, int column, float height = 0) {
    // The half square reaches the middle, and the origin is the board's centre. Row 13, column 1,
    // where the first maze starts, gives x = 0.93 - 3.41 = -2.48 and z = 4.65 - 8.37 = -3.72.
    return {(float(column) + 0.5f) * Cell - Width / 2, height, Depth / 2 - (float(row) + 0.5f) * Cell};
}

/// A five-pointed star, flat, one unit across.
Slab Star() {
    std::vector<Vec2> outline;
    // Ten corners, 36 degrees apart, alternate between tips at 0.5 and notches at 0.22. The first
    // is a tip at 90 degrees, the next a notch at 126.
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? 0.5f : 0.22f;
        const float angle = Radians(90 + 36 * float(i));
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return Slab{outline, 0.1f, 0.03f};
}

/// The walls, each row's runs of squares as one block.
void BuildWalls(SceneObject& board, const Plan& plan) {
    const Material wood = Art::Timber(Lighter(Wood, 0.05f), 0.2f);
    for (int row = 0; row < Rows; ++row) {
        // The loop has no step of its own: an open square moves on by one, and a run of walls
        // leaves column just past its end. Row 3 of the first maze gives a block of seven squares,
        // 4.34 long, and another of one square.
        for (int column = 0; column < Columns;) {
            if (plan[std::size_t(row)][std::size_t(column)] != '#') {
                ++column;
                continue;
            }
            const int first = column;
            while (column < Columns && plan[std::size_t(row)][std::size_t(column)] == '#') ++column;
            const float length = float(column - first) * Cell;
            // Averaging the middles of the first and last squares centres the block: columns 0 to
            // 6 give the middle of column 3. Half the wall's height stands it on the floor.
            const Vec3 middle = (At(row, first) + At(row, column - 1)) / 2.0f + Vec3{0, WallHeight / 2, 0};
            SceneObject& wall = board.AddChild("Wall", {middle});
            Art::Add(wall, Box{{length, WallHeight, Cell}, 0.06f}, wood);
            wall.Add<Collider>({.volume = Volume::Box({length, WallHeight, Cell}), .friction = 0.2f, .bounce = 0.05f});
        }
    }
}

/// A hole: a dark cup sunk into the board, and the trigger over it. Its object stands one unit below the board, so
/// that a marble that falls in is drawn to its mouth.
void BuildHole(SceneObject& board, Vec3 mouth) {
    // In the hole's own space the board's top is at height 1, so 1.006 puts the dark disc just
    // over the floor. The trigger's radius is 0.27 - 0.22 = 0.05, which a marble of radius 0.22
    // touches once its middle is within 0.27 of the hole's, the radius of the mouth. The lower
    // bound of 0.02 keeps a usable trigger if the ball is made as wide as the mouth.
    SceneObject& hole = board.AddChild("Hole", {mouth - Axis::Up});
    hole.SetLayer(HoleLayer);
    Art::Add(hole, Cylinder{HoleRadius + 0.06f, 0.02f}, Material{Darker(Plum, 0.55f)}.Matte().NoShadow(),
             {{0, 1.006f, 0}});
    Art::Add(hole, Ring{HoleRadius + 0.07f, 0.03f}, Material{Darker(Wood, 0.3f)}.NoShadow(), {{0, 1.01f, 0}});
    // The marble meets the trigger with its whole ball: so that its middle must be over the mouth, the trigger is that
    // much narrower than the mouth.
    hole.Add<Collider>({.volume = Volume::Cylinder(std::max(HoleRadius - BallRadius, 0.02f), 0.3f),
                        .centre = {0, 1 + BallRadius, 0},
                        .trigger = true});
}

void BuildGoal(SceneObject& board, Vec3 mouth) {
    // Sunk one unit like a hole, but with a wider trigger: 0.27 - 0.4 * 0.22 = 0.182. The marble
    // touches it once its middle is within about 0.40 of the goal's, before that middle is over
    // the mouth.
    SceneObject& goal = board.AddChild("Goal", {mouth - Axis::Up});
    goal.SetLayer(GoalLayer);
    Art::Add(goal, Cylinder{HoleRadius + 0.06f, 0.02f}, Material{Darker(Mint, 0.45f)}.Matte().NoShadow(),
             {{0, 1.006f, 0}});
    Art::Add(goal, Ring{HoleRadius + 0.08f, 0.045f}, Material{Brass}.Gloss(1), {{0, 1.02f, 0}});
    // A flag on a pole at the cup's back, which says where to go.
    SceneObject& flag = goal.AddChild("Flag", {{0.28f, 1, 0.2f}});
    Art::AddRod(flag, {0, 0, 0}, {0, 1.1f, 0}, 0.025f, Material{Cream});
    SceneObject& cloth = flag.AddChild("Cloth", {{0.22f, 0.92f, 0}});
    Art::Add(cloth, Slab{{{-0.22f, 0.16f}, {0.24f, 0}, {-0.22f, -0.16f}}, 0.02f}, Material{Coral}.Glow(0.2f),
             {{}, {0, 90, 0}});
    Art::Animate(cloth, Clip{}.Yaw(Curve::Swing(-12, 12, 0.9f)));
    goal.Add<Collider>({.volume = Volume::Cylinder(HoleRadius - BallRadius * 0.4f, 0.3f),
                        .centre = {0, 1 + BallRadius, 0},
                        .trigger = true});
}

void BuildStar(SceneObject& board, Vec3 spot) {
    // The holder stays put while the clips move its child, so their heights are offsets from 0.32
    // above the board. The layer and trigger sit on the child but TiltMaze_Collectible on the
    // holder, so code that starts from the trigger has to go up to the parent.
    SceneObject& holder = board.AddChild("Collectible", {spot + Vec3{0, 0.32f, 0}});
    SceneObject& star = holder.AddChild("Star");
    star.SetLayer(CollectibleLayer);
    Art::Add(star, Star(), Material{Palette::Sun}.Glow(0.3f).Gloss(1), {{}, {}, Factors{0.42f}});
    star.Add<Collider>({.volume = Volume::Sphere(0.2f), .trigger = true});
    auto& animator = holder.Add<Animator>();
    // The clips find their target by the name Star, so the child must keep it. On Collect it rises
    // 0.7, makes one and a half turns, swells to 1.4 times its size by 0.1 s and is gone at 0.35
    // s.
    animator
        .StartIn(CollectibleKey::Idle,
                 Clip{}.On("Star").Yaw(Curve::Linear({{0, 0}, {2, 360}})).Y(Curve::Swing(0, 0.08f, 1.4f)).Loop())
        .OnTrigger(CollectibleKey::Collect,
                   Clip{}
                       .On("Star")
                       .Y({{0, 0}, {0.25f, 0.7f}})
                       .Yaw({{0, 0}, {0.35f, 540}})
                       .Scale({{0, 1}, {0.1f, 1.4f}, {0.35f, 0}})
                       .Active({{0, 1}, {0.34f, 1}, {0.35f, 0}}),
                   {.fade = 0, .final = true});
    holder.Add<TiltMaze_Collectible>({._animator = animator});
}

/// The board of one maze on its tray, and its marble.
TiltMaze_Level& BuildMaze(SceneObject& game, TiltMaze_InputManager& input, const Plan& plan, int number) {
    SceneObject& maze = game.AddChild("Maze" + std::to_string(number + 1));
    SceneObject& board = maze.AddChild("Board");
    // A kinematic body isn't moved by forces, so the marble's weight can't tip the board; the tilt
    // controller turns it.
    board.Add<Body>({.kinematic = true});
    auto& tilt = board.Add<TiltController>({._rate = TiltRate});
    Art::Add(board, "Floor", Box{{Width, FloorThickness, Depth}, 0.05f},
             Material{Lighter(Mint, 0.35f), Pattern::Checks(Lighter(Mint, 0.2f), 2 * Cell)}.Matte(),
             {{0, -FloorThickness / 2, 0}});
    // The floor is one solid box with its top at height 0, even under the holes. The marble can't
    // drop through it by gravity, so a fall has to begin from a hole's trigger.
    board.Add<Collider>({.volume = Volume::Box({Width, FloorThickness, Depth}),
                         .centre = {0, -FloorThickness / 2, 0},
                         .friction = 0.3f});
    // The tray's painted rim round the walls.
    Art::Add(board, Box{{Width + 0.5f, 0.25f, Depth + 0.5f}, 0.1f}, Material{Coral, Pattern::Stripes(Cream, 0.5f)},
             {{0, -FloorThickness - 0.1f, 0}});
    BuildWalls(board, plan);
    // A clear lid that nobody sees, low enough that a marble thrown up by a sharp tilt can't hop a wall.
    board.AddChild("Lid").Add<Collider>({.volume = Volume::Box({Width, 0.2f, Depth}),
                                         .centre = {0, 2 * BallRadius + 0.07f + 0.1f, 0},
                                         .friction = 0.1f});

    // Each plan needs one S, since nothing else sets the start; with two, the later in reading
    // order would win.
    Vec3 start;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            switch (plan[std::size_t(row)][std::size_t(column)]) {
                case 'o': BuildHole(board, At(row, column)); break;
                case '*': BuildStar(board, At(row, column)); break;
                case 'G': BuildGoal(board, At(row, column)); break;
                case 'S': start = At(row, column, BallRadius); break;
                default: break;
            }
        }
    }

    // The marble is a child of the maze, not of the board, so it isn't carried along by the
    // board's turning but rolls on it as a body of its own. At the start its top is at 0.44, which
    // leaves 0.07 below the lid's underside at 0.51.
    SceneObject& ball = maze.AddChild("Ball", {start});
    Art::Add(ball, Ball{BallRadius}, Material{Blue, Pattern::Swirl(Lighter(Palette::Sky, 0.3f), 0.3f, 3)}.Gloss(1));
    ball.Add<Collider>({.volume = Volume::Sphere(BallRadius), .friction = 0.4f, .bounce = 0.05f});
    ball.Add<Body>({.mass = BallMass, .drag = 0.05f, .angularDrag = 0.1f});
    auto& marble = ball.Add<TiltMaze_BallBehaviour>();

    auto& platform = board.Add<TiltMaze_PlatformBehaviour>(
        {._input = input, ._body = tilt, ._maxAngleX = MaxAngleX, ._maxAngleY = MaxAngleY});
    auto& level = maze.Add<TiltMaze_Level>({._platform = platform, ._ball = marble});
    // The mazes all stand in the same place, so they stay off until InitGameplay switches on the
    // one to play.
    maze.SetActive(false);
    return level;
}

/// A playroom table with a gingham cloth, and toys set round the tray.
void BuildTable(SceneObject& root) {
    SceneObject& table = root.AddChild("Table");
    Art::Add(table, Box{{40, 0.4f, 40}, 0.1f},
             Material{Cream, Pattern::Gingham(Lighter(Coral, 0.35f), 1.2f)}.Matte().NoShadow(), {{0, -0.85f, 8}});
    constexpr struct {
        Vec3 at;
        Color color;
        float size;
    } Blocks[] = {
        {{-5.2f, -0.3f, -3.5f}, Blue, 0.9f}, {{-5.0f, 0.6f, -3.4f}, Palette::Sun, 0.7f},
        {{5.3f, -0.3f, 2.5f}, Mint, 0.9f},   {{5.6f, -0.3f, 3.6f}, Coral, 0.8f},
        {{-5.4f, -0.3f, 5.5f}, Plum, 1.0f},  {{4.8f, -0.3f, -4.8f}, Palette::Sun, 0.8f},
    };
    for (const auto& block : Blocks) {
        // The listed point is the middle of the block's underside, hence the half size added to
        // its height. The second block's 0.6 is the top of the first, -0.3 + 0.9. The turn comes
        // from x, so blocks at different x face different ways.
        Art::Add(table, Box{Vec3{block.size}, 0.1f}, Material{block.color, Pattern::Band(Cream, 0.35f, 0.45f)},
                 {block.at + Vec3{0, block.size / 2, 0}, {0, 20 * block.at.x, 0}});
    }
    for (int i = 0; i < 5; ++i) {
        const Color colours[] = {Coral, Blue, Mint, Palette::Sun, Plum};
        // A height of -0.43 rests a ball of radius 0.22 on the table's top at -0.65.
        Art::Add(table, Ball{0.22f}, Material{colours[i], Pattern::Swirl(Cream, 0.3f, 2)}.Gloss(1),
                 {{-4.6f + 0.5f * float(i % 3), -0.43f, -6.2f + 0.45f * float(i)}});
    }
}

TiltMaze_InputManager& BuildStick(Canvas& canvas) {
    SceneObject& sheet = AddTouchSurface(canvas);
    auto& input = sheet.Add<TiltMaze_InputManager>();
    // The ring is two reaches across, so its edge marks the finger's way to a full tilt. Were the
    // screen 1300 wide, the reach would be 200, the ring 400 and the knob 140.
    const float reach = Screen::Width * StickRadiusShare;
    SceneObject& base =
        Art::AddPlate(canvas.Object(), "Stick", Cream, {Anchor::BottomLeft, {}, Vec2{2 * reach}}).Object();
    base.SetOpacity(0.35f);
    SceneObject& knob = Art::AddPlate(base, "Knob", Palette::Sun, {Anchor::Centre, {}, Vec2{0.7f * reach}}).Object();
    knob.SetOpacity(0.7f);
    sheet.Add<StickLook>({._input = input, ._base = base.Get<UiRect>(), ._knob = knob.Get<UiRect>()});
    return input;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("TiltMaze");
    Camera& camera = AddGameCamera(root, {0, 14.2f, -8.2f}, {0, 0, 0.2f}, 50);
    Canvas& canvas = AddGameCanvas(root);
    TiltMaze_InputManager& input = BuildStick(canvas);
    SceneObject& hint = AddHint(canvas, "Drag anywhere to tilt the board: roll the marble to the flag");
    // This runs at every touch, but after the first the hint is already off.
    input.OnSelected.Add(&hint, [hint = Ref<SceneObject>{hint}] { hint->SetActive(false); });

    std::vector<Ref<TiltMaze_Level>> levels;
    for (int i = 0; i < int(std::size(Mazes)); ++i) levels.emplace_back(BuildMaze(root, input, Mazes[i], i));
    BuildTable(root);
    TiltMaze_Timer& timer = AddClockTimeLimit(canvas, {Anchor::Top, {0, -Art::HudHeight - 60}, {240, 100}});
    auto& gameplay =
        root.AddChild("Gameplay")
            .Add<TiltMaze_Gameplay>(
                {._levels = std::move(levels), ._timer = timer, ._initialTimeInSeconds = InitialTimeInSeconds});
    root.Add<EndingLook>({._timer = timer, ._gameplay = gameplay});
    return root.Add<TiltMaze_Minigame>({._rules = gameplay}, {.camera = camera,
                                                              .canvas = canvas,
                                                              .render = OpenAirLight(root, {.shadowReach = 25}),
                                                              .hideRestartButton = true});
}

}  // namespace
}  // namespace TiltMaze

// The level count follows the table of plans, so a plan added there becomes a level without a
// change here.
template <>
MiniGamePrefab PrefabOf<MiniGameTypes::TiltMaze>() {
    return {.LevelCount = std::size(TiltMaze::Mazes), .Build = TiltMaze::BuildGame};
}
