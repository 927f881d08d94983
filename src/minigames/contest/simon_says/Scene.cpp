/*
 * Builds the game's scene: the sea and pier, the doll with her board, the camera and controls, and
 * a level for each course. `BuildGame` makes what is shared between levels and puts the
 * `Controller` on the root; `BuildLevel`, handed over as the courses' template, finds a
 * `Controller` on its parent and ties rows, runners and triggers to it. The course's top lies at
 * height 0 and its first row begins at z = 0, with the start section behind that and the rows,
 * finish and doll ahead.
 */
#include "art/Keeper.h"
#include "engine/navigation/Navigation.h"
#include "minigames/common/Stage.h"
#include "minigames/common/arena/JoystickLook.h"
#include "minigames/common/arena/YardSetup.h"
#include "minigames/contest/simon_says/Controller.h"
#include "minigames/contest/simon_says/Levels.h"
#include "minigames/contest/simon_says/Looks.h"
#include "minigames/contest/simon_says/Tuning.h"

namespace SimonSays {

// Each coloured cell has a pattern of its own as well as a colour, so that two cells can be told
// apart by their marks alone. White, like a value without a case, gets plain cream.
Material CellMaterial(CellColor color) {
    using namespace Palette;
    const Color mark = Lighter(Cream, 0.3f);
    switch (color) {
        case CellColor::Red: return Material{Coral, Pattern::Stripes(mark, 0.45f, Normalized(Vec3{1, 0, 1}))}.Matte();
        case CellColor::Green: return Material{Mint, Pattern::Dots(mark, 0.75f, 0.2f)}.Matte();
        case CellColor::Blue: return Material{Palette::Sky, Pattern::Checks(mark, 0.5f)}.Matte();
        case CellColor::Yellow: return Material{Palette::Sun, Pattern::Wedges(mark, 8)}.Matte();
        case CellColor::Purple: return Material{Lighter(Plum, 0.2f), Pattern::Gingham(mark, 0.4f)}.Matte();
        case CellColor::Pink: return Material{Lighter(Coral, 0.45f), Pattern::Swirl(mark, 0.8f, 3)}.Matte();
        case CellColor::Orange: return Material{Mix(Coral, Palette::Sun, 0.5f), Pattern::Helix(mark, 0.6f, 2)}.Matte();
        default: return Material{Cream}.Matte();
    }
}

namespace {

using namespace Palette;
using namespace Tuning;

constexpr float HalfWidth = Cell * Columns / 2;
/// The sea under the pier, which whatever drops through the floor falls into.
constexpr float SeaLevel = -3;

CellColor ColorOf(char letter) {
    switch (letter) {
        case 'R': return CellColor::Red;
        case 'G': return CellColor::Green;
        case 'B': return CellColor::Blue;
        case 'P': return CellColor::Purple;
        case 'K': return CellColor::Pink;
        case 'O': return CellColor::Orange;
        case 'Y': return CellColor::Yellow;
        default: return CellColor::White;
    }
}

// Columns are centred on x = 0: with four of 3 m, column 0 lies at (0 - 1.5) * 3 = -4.5 and column
// 3 at 4.5.
float ColumnX(int column) { return (float(column) - float(Columns - 1) / 2) * Cell; }
// Gives the middle of a cell, hence the half cell: row 0 lies at 1.5 and covers z from 0 to 3, row
// 4 lies at 13.5.
float RowZ(int row) { return Cell / 2 + Cell * float(row); }

Material Matte(Color color, Pattern pattern = {}) { return Material{color, std::move(pattern)}.Matte(); }

/// An invisible wall that keeps toys and runners off what is not ready.
SceneObject& AddBarrier(SceneObject& parent, Vec3 centre, Vec3 size) {
    SceneObject& wall = parent.AddChild("Barrier", {centre});
    wall.Add<Collider>({.volume = Volume::Box(size)});
    return wall;
}

// Builds a marker that points down and stays hidden until it is activated. The swing is put on the
// inner `Bob`, so the arrow's own position stays at `at`.
SceneObject& AddArrow(SceneObject& parent, std::string name, Vec3 at, float scale) {
    SceneObject& arrow = parent.AddChild(std::move(name), {at});
    SceneObject& bob = arrow.AddChild("Bob");
    const Material glow = Material{Palette::Sun}.Glow(0.5f).NoShadow();
    Art::Add(bob, Art::Cone{0.45f * scale, 0.8f * scale}, glow, {{0, 0, 0}, {180, 0, 0}});
    Art::Add(bob, Art::Cylinder{0.18f * scale, 0.8f * scale}, glow, {{0, 0.4f * scale, 0}});
    Art::Animate(bob, Clip{}.Y(Curve::Swing(0, 0.4f, 0.7f)).Loop());
    arrow.SetActive(false);
    return arrow;
}

/// The start: a floor of two wide trapdoors that open as it goes down, so that whoever stays drops into the sea.
SceneObject& BuildStart(SceneObject& ground) {
    SceneObject& start = ground.AddChild("StartSection");
    // The slab is 0.6 thick and centred at -0.3, so its top is at 0, level with the doors and the
    // risen rows. It is apart from the doors, so that their turning does not move its collider.
    SceneObject& slab = start.AddChild("Slab", {{0, -0.3f, -StartDepth / 2}});
    slab.Add<Collider>({.volume = Volume::Box({2 * HalfWidth, 0.6f, StartDepth})});
    const Material floor = Matte(Cream, Pattern::Checks(Lighter(Palette::Sky, 0.4f), 1.5f));
    SceneObject& doors = start.AddChild("Doors");
    for (const float side : {-1.0f, 1.0f}) {
        // Each door hangs from its lower outer edge and reaches almost to the middle: the left one
        // is hinged at x = -6, is 5.97 wide and is centred 3 further in. The names matter, since
        // the clip finds the doors by the paths "Doors/Left" and "Doors/Right".
        SceneObject& hinge = doors.AddChild(side < 0 ? "Left" : "Right", {{side * HalfWidth, -0.6f, -StartDepth / 2}});
        Art::Add(hinge, Art::Box{{HalfWidth - 0.03f, 0.6f, StartDepth}, 0.1f}, floor,
                 {{-side * HalfWidth / 2, 0.3f, 0}});
    }
    Animator& animator = start.Add<Animator>();
    animator.StartIn(Trapdoor::Shut, Clip{})
        .OnTrigger(Trapdoor::Open,
                   Clip{}.On("Doors/Left").Roll({{0, 0}, {0.4f, -90}}).On("Doors/Right").Roll({{0, 0}, {0.4f, 90}}),
                   {.final = true});
    // They open just before the start reaches the depth at which a toy on it is out.
    start.Add<FallAway>({._doors = animator, ._below = FallSheetY + 0.3f});
    return start;
}

GroundCell& BuildCell(SceneObject& row, CellColor color, Vec3 centre, bool last) {
    SceneObject& cell = row.AddChild("Cell", {centre});
    const Material look = CellMaterial(color);
    // The doors hinge at their lower outer edges, so that open they hang inside the hole and show the sea below.
    SceneObject& doors = cell.AddChild("Doors");
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject& hinge = doors.AddChild(side < 0 ? "Left" : "Right", {{side * Cell / 2, -0.5f, 0}});
        Art::Add(hinge, Art::Box{{Cell / 2 - 0.06f, 0.5f, Cell - 0.1f}, 0.1f}, look, {{-side * Cell / 4, 0.25f, 0}});
    }
    // A pile under the middle of each edge across the row, down into the water once the cell has risen.
    const Material pile = Art::Timber(Darker(Wood, 0.1f)).Matte().NoShadow();
    // The pile reaches from the cell's underside at -0.5 down to -3.2, so once the cell's top is
    // at 0 its foot is 0.2 under the sea at -3.
    for (const float end : {-1.0f, 1.0f})
        Art::Add(cell, Art::Cylinder{0.16f, 2.7f, 0.05f}, pile, {{0, -1.85f, end * (Cell / 2 - 0.25f)}});
    Animator& animator = cell.Add<Animator>();
    animator.StartIn(Trapdoor::Shut, Clip{})
        .OnTrigger(Trapdoor::Open,
                   Clip{}.On("Doors/Left").Roll({{0, 0}, {0.3f, -90}}).On("Doors/Right").Roll({{0, 0}, {0.3f, 90}}),
                   {.final = true});
    SceneObject& solid = cell.AddChild("Solid", {{0, -0.25f, 0}});
    solid.Add<Collider>({.volume = Volume::Box({Cell, 0.5f, Cell})});
    std::vector<Ref<SceneObject>> front;
    // The barrier stands just past the cell's far edge and shuts off the next row. The last row
    // gets none, since the finish follows it and not another row.
    if (!last) front.emplace_back(AddBarrier(cell, {0, 1.5f, Cell / 2 + 0.15f}, {Cell, 3, 0.3f}));
    SceneObject& aiFall = cell.AddChild("AiFall", {{0, 0.5f, 0}});
    // The box keeps 0.4 in from each edge, more than the 0.35 radius of a runner's trigger, so a
    // runner centred over a neighbouring cell does not touch it. It spans heights from -0.1 to
    // 1.1, around the 0.6 at which that trigger sits.
    aiFall.Add<Collider>({.volume = Volume::Box({Cell - 0.8f, 1.2f, Cell - 0.8f}), .trigger = true});
    aiFall.Add<Ai::AiFallTrigger>();
    aiFall.SetActive(false);
    SceneObject& obstacle = cell.AddChild("Obstacle", {{0, 0.5f, 0}});
    obstacle.Add<NavObstacle>({.size = {Cell - 0.2f, 1, Cell - 0.2f}});
    obstacle.SetActive(false);
    cell.SetOpacity(0.4f);  // Faint until it has risen.
    return cell.Add<GroundCell>({.cellColor = color,
                                 ._animator = animator,
                                 ._frontColliders = front,
                                 ._closingColliders = {solid},
                                 ._goToArrow = AddArrow(cell, "Arrow", {0, 2.2f, 0}, 1),
                                 ._aiFallTrigger = aiFall,
                                 ._aiObstacle = obstacle});
}

Player::PlayerController& BuildPlayer(SceneObject& level, Controller& rules, Vec3 start) {
    SceneObject& object = level.AddChild("Player", {start});
    auto& mover = object.Add<CharacterMover>({.radius = 0.42f, .height = 2});
    // `Splashes` looks for a child named "Peg" to set it floating, so the player and the runners
    // must both keep this name.
    Art::Peg& peg = Art::AddPeg(object, "Peg", Art::PegLook::Player());
    Art::MarkAsPlayer(peg);
    auto& animation = object.Add<Player::AnimationController>();
    auto& checker = object.Add<Player::GravityChecker>();
    auto& movement = object.Add<Player::MovementController>({._gravityChecker = checker, ._gravityOn = true});
    return object.Add<Player::PlayerController>({._rules = rules}, {._movementController = movement,
                                                                    ._animationController = animation,
                                                                    ._characterController = mover,
                                                                    ._characterAnimator = peg.GetAnimator()});
}

Ai::AiPlayer& BuildRunner(SceneObject& parent, Controller& rules, int number, Vec3 start) {
    SceneObject& object = parent.AddChild("Runner", {start});
    object.Add<Body>({.kinematic = true});
    Art::Peg& peg = Art::AddPeg(object, "Peg", Art::PegLook::Rival(number));
    auto& animation = object.Add<Arena::AnimationController>();
    animation.CharacterAnimator = peg.GetAnimator();
    auto& agent = object.Add<NavAgent>({.speed = RunnerSpeed, .radius = 0.45f, .stoppingDistance = 0.3f});
    SceneObject& trigger = object.AddChild("Trigger");
    trigger.Add<Collider>({.volume = Volume::Sphere(0.35f), .centre = {0, 0.6f, 0}, .trigger = true});
    auto& runner = object.Add<Ai::AiPlayer>({}, {._agent = agent,
                                                 ._characterAnimator = peg.GetAnimator(),
                                                 ._animationController = animation,
                                                 ._trigger = trigger,
                                                 ._surfaceSpeed = RunnerSpeed});
    // Added last because it needs the runner, which in turn needs the trigger's object: first the
    // object, then the runner, then this.
    trigger.Add<Ai::SimonSaysAiTrigger>({._rules = rules, ._aiPlayer = runner});
    return runner;
}

// Builds one course under `parent`, which must already carry the `Controller`. Floors, rails and
// rows hang under `ground`, which has the `NavSurface`; the order points, finish trigger, fall
// sheet and runners hang under `level` beside it, so a row that moves does not carry them along.
Level& BuildLevel(SceneObject& parent, const Course& course) {
    Controller& rules = parent.Get<Controller>();
    SceneObject& level = parent.AddChild("Level");
    SceneObject& ground = level.AddChild("Course");
    // The course is built again as each row rises: coarse cells keep that quick, and the floor cells are large.
    ground.Add<NavSurface>({.mesh = NavMeshSettings{.cellSize = 0.3f, .cellHeight = 0.2f}});
    const float end = RowZ(course.rowCount - 1) + Cell / 2;

    SceneObject& start = BuildStart(ground);

    SceneObject& finish = ground.AddChild("FinishSection", {{0, -0.3f, end + FinishDepth / 2}});
    Art::Add(finish, Art::Box{{2 * HalfWidth, 0.6f, FinishDepth}, 0.1f}, Matte(White, Pattern::Checks(Ink, 1)));
    finish.Add<Collider>({.volume = Volume::Box({2 * HalfWidth, 0.6f, FinishDepth})});
    // A band 1.5 m deep over the full width, beginning 1.75 m past the last row, so a toy has to
    // step well onto the finish before it counts.
    SceneObject& line = level.AddChild("Finish", {{0, 1.5f, end + 2.5f}});
    line.Add<Collider>({.volume = Volume::Box({2 * HalfWidth, 3, 1.5f}), .trigger = true});
    line.Add<Arena::FinishTrigger>();
    SceneObject& finishArrow = AddArrow(level, "FinishArrow", {0, 3, end + 2.5f}, 2.2f);

    for (const float side : {-1.0f, 1.0f}) {
        // With five rows this is 7 + 15 + 7 = 29 m, centred at z = -7 + 14.5 = 7.5. The inner face
        // of the rail is at 6.3 - 0.3 = 6, the course's edge.
        const float length = StartDepth + end + FinishDepth;
        SceneObject& rail = ground.AddChild("Rail", {{side * (HalfWidth + 0.3f), 0.5f, -StartDepth + length / 2}});
        Art::Add(rail, Art::Box{{0.6f, 1, length}, 0.25f}, Matte(Coral, Pattern::Stripes(Cream, 1, Axis::Forward)));
        rail.Add<Collider>({.volume = Volume::Box({0.6f, 1, length})});
    }

    std::vector<GroundOrderSet> rows;
    std::vector<Ai::AiOrderPoints> points;
    // Holds one column for each row and is read by row index, so the safe letter must occur
    // exactly once in a row: none or two would shift the entries of the rows after it. The first
    // course gives 1, 0, 0, 3, 3.
    std::vector<int> truePath;
    for (int r = 0; r < course.rowCount; ++r) {
        const Row& plan = course.rows[r];
        // Rows wait 1.44 m down, their tops below the fall sheet at -1.1, and a rise of `RisenY`
        // brings them level with the start and the finish.
        SceneObject& row = ground.AddChild("Row", {{0, -RisenY, 0}});
        std::vector<Ref<GroundCell>> cells;
        Ai::AiOrderPoints rowPoints;
        for (int c = 0; c < Columns; ++c) {
            const Vec3 centre{ColumnX(c), 0, RowZ(r)};
            cells.emplace_back(BuildCell(row, ColorOf(plan.cells[std::size_t(c)]), centre, r == course.rowCount - 1));
            // The point hangs under the level at the height of the risen floor, so a runner's
            // target does not move with the row.
            rowPoints._points.emplace_back(level.AddChild("Point", {{centre.x, 0, centre.z}}));
            if (plan.cells[std::size_t(c)] == plan.safe) truePath.push_back(c);
        }
        points.push_back(rowPoints);
        auto& order = row.Add<GroundOrder>({._trueColor = ColorOf(plan.safe), ._cells = cells});
        rows.push_back({plan.seconds, order});
    }
    auto& grounds = level.Add<GroundController>(
        {._rules = rules, ._groundOrderSets = rows, ._startSection = start, ._finishArrow = finishArrow});

    // Just under the course's top: what goes down, the start section, a spent row or an open trapdoor, takes whoever
    // stands on it through here.
    SceneObject& drop = level.AddChild("FallVolume", {{0, FallSheetY, (end - StartDepth) / 2}});
    // The sheet covers z from -7 to `end`, the start and the rows but not the finish, and heights
    // from -1.25 to -0.95. A risen cell is 0.5 thick and stays clear above it, so standing on one
    // does not count as a fall.
    drop.Add<Collider>({.volume = Volume::Box({2 * HalfWidth, 0.3f, end + StartDepth}), .trigger = true});
    drop.Add<Triggers::FallTrigger>();

    auto& player = BuildPlayer(level, rules, {0, 0, -StartDepth / 2});
    SceneObject& runners = level.AddChild("Runners");
    std::vector<Ref<Ai::AiPlayer>> roster;
    for (int i = 0; i < course.runners; ++i) {
        // Five runners stand 2.1 m apart, from x = -4.2 to 4.2, staggered between z = -5.1 and
        // -3.9. The middle one would be right behind the player at x = 0, so it is moved 1 m
        // aside.
        const float x = (float(i) - float(course.runners - 1) / 2) * 2.1f;
        roster.emplace_back(BuildRunner(
            runners, rules, i,
            {x + (i == course.runners / 2 ? 1.0f : 0.0f), 0, -StartDepth / 2 - 1.6f + 1.2f * float(i % 2)}));
    }
    std::vector<Ref<SceneObject>> fallers{player.Object()};
    for (const auto& runner : roster) fallers.emplace_back(runner->Object());
    level.Add<Splashes>({._fallers = fallers, ._below = FallSheetY - 1, ._surface = SeaLevel, ._size = 0.6f});
    auto& ai = level.Add<Ai::AiController>(
        {._orderPoints = points, ._truePath = truePath},
        {._aiPlayers = {roster.begin(), roster.end()}, ._animationSpeed = Tuning::AnimationSpeed});
    return level.Add<Level>(
        {._groundController = grounds, ._player = player, ._finishArrow = finishArrow, ._aiController = ai});
}

DollController& BuildDoll(SceneObject& root, float z) {
    SceneObject& stand = root.AddChild("DollStand", {{0, 0, z}});
    Art::AddPodium(stand, 1.6f, 0.8f, {{-4.2f, -0.6f, 1}});
    Art::AddKeeper(stand, "Doll", {{-4.2f, 0.2f, 1}, {0, 200, 0}, 1.8f});
    SceneObject& board = stand.AddChild("Board", {{0, 3, 0}});
    for (const float side : {-1.0f, 1.0f})
        Art::Add(board, Art::Cylinder{0.14f, 4}, Matte(Wood), {{side * 2.6f, -2, 0.2f}});
    Art::Add(board, Art::Box{{6.4f, 4, 0.4f}, 0.3f}, Matte(Ink), {{0, 0.2f, 0.05f}});
    // The layers come forward one by one towards -z, where the players are: the frame to -0.15,
    // this face to -0.21, the disc to -0.3 and the text at -0.32. Changing a thickness or an
    // offset must keep that order, or one layer hides the next.
    Model& face = Art::Add(board, Art::Box{{6, 3.6f, 0.42f}, 0.25f}, Material{Cream}.Matte(), {{0, 0.2f, 0}});
    // The seconds sit on a cream disc, so that they read on every colour and mark.
    Art::Add(board, Art::Cylinder{1.1f, 0.1f, 0.03f}, Material{Cream}.Matte(), {{0, 0.2f, -0.25f}, {90, 0, 0}});
    WorldCanvas& sign = AddWorldCanvas(board, "Sign", {{0, 0.2f, -0.32f}, {0, 0, 0}, 1}, {220, 200});
    Label& seconds = Art::AddText(sign.Object(), "Seconds", "", 170);
    Animator& animator = stand.Add<Animator>();
    animator.StartIn(BoardMove::Down, Clip{})
        .OnTrigger(BoardMove::Rise,
                   Clip{}.On("Board").Y({{0, 2.5f}, {0.35f, 4}}).Scale({{0, 1}, {0.2f, 1.12f}, {0.35f, 1}}))
        .OnTrigger(BoardMove::Lower, Clip{}.On("Board").Y({{0, 4}, {0.4f, 2.5f}}));
    return stand.Add<DollController>({._animator = animator, ._secondText = seconds, ._boardRenderer = face});
}

constexpr Art::Prop Skyline[] = {Art::MintHill({-50, -3, 220}, 110, 26), Art::GrassHill({70, -3, 260}, 90, 18),
                                 Art::CloudAt({30, 45, 170}, 8), Art::CloudAt({-40, 55, 200}, 8)};

/// A little sailing boat that bobs where it is moored.
void AddBoat(SceneObject& parent, Color hull, const Pose& pose) {
    SceneObject& boat = parent.AddChild("Boat", pose);
    Art::Add(boat, Art::Box{{1.2f, 0.6f, 2.6f}, 0.28f}, Material{hull, Pattern::Band(Cream, 0.15f, 0.3f)}.NoShadow(),
             {{0, 0.2f, 0}});
    Art::Add(boat, Art::Capsule{0.05f, 3}, Material{Wood}.NoShadow(), {{0, 1.8f, 0}});
    Art::Add(boat, Art::Slab{{{0, 0}, {0, 2.4f}, {1.5f, 0}}, 0.05f, 0}, Material{Cream}.Matte().NoShadow(),
             {{0.08f, 0.7f, 0}, {0, 90, 0}});
    // The phase comes from the boat's z, so that the boats do not rock in step: z = 22 gives
    // fract(4.18) = 0.18, z = 30 gives 0.7.
    Art::Animate(boat, Clip{}.Roll(Curve::Swing(-4, 4, 2.6f)).Y(Curve::Swing(-0.1f, 0.1f, 1.9f)),
                 glm::fract(pose.position.z * 0.19f));
}

/// A beach hut of striped boards under a pointed roof, its door to -z.
void AddBeachHut(SceneObject& parent, Color color, const Pose& pose) {
    SceneObject& hut = parent.AddChild("BeachHut", pose);
    Art::Add(hut, Art::Box{{2.2f, 2.4f, 2}, 0.08f}, Material{Cream, Pattern::Stripes(color, 0.35f)}.Matte().NoShadow(),
             {{0, 1.2f, 0}});
    Art::Add(hut, Art::Slab{{{-1.4f, 0}, {1.4f, 0}, {0, 1.1f}}, 2.3f, 0.06f}, Material{Darker(color, 0.1f)}.NoShadow(),
             {{0, 2.4f, 0}});
    Art::Add(hut, Art::Box{{0.9f, 1.6f, 0.1f}, 0.05f}, Material{Lighter(color, 0.2f)}.NoShadow(), {{0, 0.85f, -1}});
}

/// A sunshade in wedges on a pole.
void AddParasol(SceneObject& parent, Color color, const Pose& pose) {
    SceneObject& parasol = parent.AddChild("Parasol", pose);
    Art::Add(parasol, Art::Capsule{0.05f, 2.6f}, Material{Cream}.NoShadow(), {{0, 1.3f, 0}});
    Art::Add(parasol, Art::Cone{1.5f, 0.6f}, Material{color, Pattern::Wedges(Cream, 8)}.NoShadow(), {{0, 2.3f, 0}});
}

/// A striped lighthouse with a glowing lamp under its roof.
void AddLighthouse(SceneObject& parent, const Pose& pose) {
    SceneObject& tower = parent.AddChild("Lighthouse", pose);
    Art::Add(tower, Art::Lathe{{{0, 0}, {1.3f, 0}, {0.85f, 6}, {0, 6}}},
             Material{Cream, Pattern::Stripes(Coral, 1, Axis::Up)}.NoShadow());
    Art::Add(tower, Art::Cylinder{1.05f, 0.3f, 0.05f}, Material{Plum}.NoShadow(), {{0, 6.1f, 0}});
    Art::Add(tower, Art::Cylinder{0.65f, 1, 0.05f}, Material{Lighter(Palette::Sun, 0.3f)}.Glow(0.8f).NoShadow(),
             {{0, 6.7f, 0}});
    Art::Add(tower, Art::Cone{0.95f, 0.9f}, Material{Coral}.NoShadow(), {{0, 7.2f, 0}});
}

/// A pier over the sea: the course runs out on wooden piles, with a deck beyond its end where the doll stands, a beach
/// of huts and sunshades behind her, a lighthouse and boats on the water either side.
void BuildSeaside(SceneObject& root, float far) {
    SceneObject& seaside = root.AddChild("Seaside");
    Art::Add(
        seaside, Art::Sheet{{300, 400}},
        Material{Palette::Sky, Pattern::Stripes(Lighter(Palette::Sky, 0.2f), 4, Axis::Forward)}.Gloss(0.6f).NoShadow(),
        {{0, SeaLevel, 60}});
    const Material piles = Material{Darker(Wood, 0.1f)}.Matte().NoShadow();
    for (const float side : {-1.0f, 1.0f}) {
        for (float z = -StartDepth; z < far + 6; z += 4.5f)
            Art::Add(seaside, Art::Cylinder{0.32f, 3.4f, 0.1f}, piles,
                     {{side * (HalfWidth + 0.3f), SeaLevel - 0.2f, z}});
    }
    // The deck the doll stands on, a little under the finish, and the sand beyond it.
    Art::Add(seaside, Art::Box{{2 * HalfWidth + 8, 0.4f, 10}, 0.1f},
             Art::Timber(Lighter(Wood, 0.1f), 0.25f, 1.2f).NoShadow(), {{0, -0.6f, far + 3}});
    // The top of the sand is at -2.9 + 0.3 = -2.6, which is `SeaLevel + 0.4`. The huts and
    // sunshades are placed at that height, so they have to change together. With `far` at 24 the
    // sand begins at z = 31, one metre before the deck ends.
    Art::Add(seaside, Art::Box{{160, 0.6f, 90}, 0}, Material{Lighter(Wood, 0.5f)}.Matte().NoShadow(),
             {{0, SeaLevel + 0.1f, far + 52}});
    for (int i = 0; i < 4; ++i) {
        // Gives x = -15, -5, 9 and 19: the last two huts are moved 4 m on, which leaves a wider
        // gap of 14 m in the middle.
        const float x = -15 + 10.0f * float(i) + (i > 1 ? 4.0f : 0.0f);
        AddBeachHut(seaside, Festive[i % 4], {{x, SeaLevel + 0.4f, far + 15 + 2.0f * float(i % 2)}, {}, 1.6f});
    }
    AddParasol(seaside, Coral, {{-8, SeaLevel + 0.4f, far + 9}, {10, 0, 0}, 1.4f});
    AddParasol(seaside, Mint, {{9, SeaLevel + 0.4f, far + 10}, {-8, 0, 0}, 1.4f});
    AddLighthouse(seaside, {{-24, SeaLevel, far + 12}, {}, 2.4f});
    AddBoat(seaside, Coral, {{-11, SeaLevel, 22}, {0, 20, 0}, 1.8f});
    AddBoat(seaside, Blue, {{12, SeaLevel, 30}, {0, -30, 0}, 1.8f});
    // Bunting along either side of the deck, clear of the doll's board.
    for (const float side : {-1.0f, 1.0f}) {
        // The poles stand on the deck's top at -0.4 and are 6.8 tall, so they end at 6.4, the
        // height at which the bunting is hung.
        for (const float z : {far - 1, far + 7}) Art::AddPole(seaside, 6.8f, Coral, {{side * 8, -0.4f, z}});
        Art::AddBunting(seaside, {side * 8, 6.4f, far - 1}, {side * 8, 6.4f, far + 7}, 1.4f, 1);
    }
    Art::AddProps(seaside, Skyline);
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("SimonSays");
    // 15 + 7 + 2 = 24, taken from the first course alone. The doll and the scenery are not built
    // again for a level, so the courses must share one row count: with another, the finish would
    // no longer meet the deck, which begins at `far - 2`.
    const float far = RowZ(Courses[0].rowCount - 1) + Cell / 2 + FinishDepth + 2;
    BuildSeaside(root, far);
    DollController& doll = BuildDoll(root, far);
    // Shuts off the first row over the full width, from z = 0 to 0.3, as the cells' barriers do
    // for the later rows. It belongs to the root and not to a level, and the `Controller` is given
    // it below.
    SceneObject& startWall = root.AddChild("StartWall");
    AddBarrier(startWall, {0, 1.5f, 0.15f}, {2 * HalfWidth, 3, 0.3f});
    // The camera starts over the player's start, where its follow would take it.
    Camera& camera =
        AddGameCamera(root, Vec3{0, CameraHeight, -StartDepth / 2} + CameraOffset, CameraAim, CameraFieldOfView);
    Canvas& canvas = AddGameCanvas(root);
    auto& joystick = Arena::AddJoystick(canvas);
    SceneObject& hint = AddHint(canvas, "Drag to move. Stand on the board's colour!");
    auto& follow = camera.Object().Add<CameraController>(
        {._smoothnessNormal = CameraFollowRate, ._offsetReference = CameraOffset});
    auto& controller =
        root.Add<Controller>({._joystick = joystick,
                              ._cameraController = follow,
                              ._tutorial = hint,
                              ._dollController = doll,
                              ._startColliders = {startWall}},
                             {{._camera = camera, ._canvas = canvas}, TemplatesFor(Courses, BuildLevel)});
    return root.Add<Manager>({._rules = controller}, Arena::YardSetup(camera, canvas, root));
}

}  // namespace
}  // namespace SimonSays

// `LevelCount` comes from the same array as the level templates, so a course added to `Courses` is
// counted without a change here.
template <>
MiniGamePrefab PrefabOf<MiniGameTypes::SimonSays>() {
    using namespace SimonSays;
    return {.LevelCount = std::size(Courses), .Build = BuildGame};
}
