/*
 * Builds the playable scene of each board from its text drawing. Read gathers the cells of each
 * letter, BuildLevel turns them into blocks, picks the block that the tutorial's glove will swipe,
 * and adds the tray, bench, clock and confetti before the rules that tie them together. Everything
 * is placed about the board's middle, with x to the right and z toward the far wall. Play depends
 * on what is set here: the tags Block, Wall and Door decide what a ray does, and the colliders
 * decide where a slide stops.
 */
#include <map>

#include "minigames/common/Stage.h"
#include "minigames/common/TimeLimit.h"
#include "minigames/set3/unblock_me/Level.h"
#include "minigames/set3/unblock_me/Levels.h"
#include "minigames/set3/unblock_me/Tuning.h"

namespace UnblockMe {
namespace {

using namespace Palette;
using namespace Engine::Shapes;
using namespace Tuning;

// Half the board's width: its edges lie at -Half and Half on both axes. With 6 cells of 1, Half is
// 3 and the cell at column 0, row 0 has its middle at x -2.5, z 2.5.
constexpr float Half = BoardSize * Cell / 2;
constexpr float WallThickness = 0.45f;
constexpr float WallHeight = 0.7f;
constexpr int PlayerLength = 2;

/// The middle of a cell of a board drawn far row first.
Vec3 CellCentre(float column, float row) { return {(column + 0.5f) * Cell - Half, 0, Half - (row + 0.5f) * Cell}; }

/// A block as the board draws it: its cells, in reading order.
struct Drawn {
    std::vector<glm::ivec2> cells;
};

// Scanning row by row puts a block's leftmost or farthest cell first and its other end last, which
// BuildBlock and the glove's search rely on. The map sorts by letter, so blocks are built in the
// same order each time.
std::map<char, Drawn> Read(const Board& board) {
    std::map<char, Drawn> blocks;
    const std::vector<std::string_view> lines = LinesOf(board.rows);
    if (lines.size() != std::size_t(BoardSize)) throw std::logic_error("a board has the wrong number of rows");
    for (int row = 0; row < BoardSize; ++row) {
        const std::string_view line = lines[std::size_t(row)];
        // Checked before the columns are read, since a short row would be indexed past its end.
        if (line.size() != std::size_t(BoardSize)) throw std::logic_error("a board's row has the wrong width");
        for (int column = 0; column < BoardSize; ++column) {
            const char mark = line[std::size_t(column)];
            if (mark != '.') blocks[mark].cells.push_back({column, row});
        }
    }
    return blocks;
}

// Handed out in turn and started again after the sixth: on the third board, with blocks a to i, g
// is the seventh and gets Coral like a.
const Color BlockColors[] = {Coral, Mint, Blue, Palette::Sun, Plum, Palette::Sky};

RescueBlockController& BuildBlock(SceneObject& board, char mark, const Drawn& drawn, int index) {
    const glm::ivec2 first = drawn.cells.front(), last = drawn.cells.back();
    // Both ends in one row means a block that slides along x; a block of a single cell would count
    // as one too.
    const bool across = first.y == last.y;
    const float length = float(drawn.cells.size()) * Cell;
    // Halfway between the end cells is right for odd and even lengths: columns 0 to 2 give the
    // middle of column 1, columns 1 and 2 the edge between them.
    const Vec3 middle = (CellCentre(float(first.x), float(first.y)) + CellCentre(float(last.x), float(last.y))) / 2.0f;
    // A block's own z runs along the way it slides.
    SceneObject& block = board.AddChild(std::string{"Block "} + mark,
                                        {middle + Vec3{0, BlockHeight / 2, 0}, {0, across ? 90.0f : 0, 0}});
    // A ray that meets an untagged piece is ignored, so without this a neighbour would refuse to
    // slide toward the block rather than stop against it.
    block.SetTag("Block");
    // The collider fills its cells to the full length, so its end faces lie on cell edges. The
    // wood is drawn 0.06 shorter, which leaves a thin gap to be seen between neighbours.
    Collider& collider = block.Add<Collider>({.volume = Volume::Box({BlockWidth, BlockHeight, length})});
    const Color paint = BlockColors[std::size_t(index) % std::size(BlockColors)];
    Art::Add(block, "Wood", Box{{BlockWidth, BlockHeight, length - 0.06f}, 0.1f},
             Material{paint, Pattern::Wood(Darker(paint, 0.12f), 0.18f)}.Gloss(0.7f));
    // Grooves along its top show which way it goes.
    for (const float side : {-0.18f, 0.18f}) {
        Art::Add(block, Box{{0.07f, 0.03f, length - 0.5f}, 0.015f}, Material{Lighter(paint, 0.35f)}.NoShadow(),
                 {{side, BlockHeight / 2, 0}});
    }
    // The board is square and centred, so the one first edge of -Half serves both ways of sliding.
    return block.Add<RescueBlockController>(
        {._orientation = across ? BlockOrientation::Horizontal : BlockOrientation::Vertical,
         ._collider = collider,
         ._rayLength = RayLength,
         ._smoothDampTime = SlideSeconds,
         ._minimumDragShare = MinimumDragShare,
         ._hintLift = HintLift,
         ._hintSeconds = HintSeconds,
         ._cell = Cell,
         ._firstEdge = -Half});
}

/// The toy to rescue, on a little sled that is its block, facing the door in the far wall.
RescueBlockController& BuildToy(SceneObject& board, glm::ivec2 far) {
    // The cell given is the one nearer the door, and the toy's other cell is taken to be the next
    // row down, so a board must draw its two P's one under the other.
    const Vec3 middle = (CellCentre(float(far.x), float(far.y)) + CellCentre(float(far.x), float(far.y + 1))) / 2.0f;
    // Left unturned, the toy faces along z to the far wall, which is the way SendRayFromPlayer
    // casts its ray.
    SceneObject& block = board.AddChild("Toy", {middle + Vec3{0, BlockHeight / 2, 0}});
    // The toy stops other blocks just as they stop each other.
    block.SetTag("Block");
    Collider& collider = block.Add<Collider>({.volume = Volume::Box({BlockWidth, BlockHeight, PlayerLength * Cell})});
    Art::Add(block, "Sled", Box{{BlockWidth, 0.22f, PlayerLength * Cell - 0.1f}, 0.1f},
             Material{Cream, Pattern::Stripes(Coral, 0.18f, Axis::Forward)}.Gloss(0.5f),
             {{0, -BlockHeight / 2 + 0.11f, 0}});
    for (const float x : {-0.3f, 0.3f}) {
        for (const float z : {-0.6f, 0.6f}) {
            Art::Add(block, Cylinder{0.13f, 0.08f}, Brass, {{x * 1.45f, -BlockHeight / 2 + 0.07f, z}, {0, 0, 90}});
        }
    }
    // BuildLevel finds this child by its name to make it sulk on a loss, so the two names must
    // agree.
    Art::Peg& peg = Art::AddPeg(block, "Peg", Art::PegLook::Player(), {{0, -BlockHeight / 2 + 0.22f, 0.1f}, {}, 0.55f});
    Art::MarkAsPlayer(peg);
    // The drag and hint settings keep their defaults, because the player's block returns before it
    // reads them.
    return block.Add<RescueBlockController>({._orientation = BlockOrientation::Vertical,
                                             ._collider = collider,
                                             ._isPlayer = true,
                                             ._playerAnim = peg.GetAnimator(),
                                             ._rayLength = RayLength,
                                             ._smoothDampTime = SlideSeconds});
}

/// The tray round the board, with a gap in its far wall where the door is; returns the door's leaf.
SceneObject& BuildTray(SceneObject& board, int doorColumn) {
    const Material frame = Art::Timber(Darker(Wood, 0.1f), 0.25f);
    const float doorX = CellCentre(float(doorColumn), 0).x;
    // One size makes both the collider and the picture, so blocks stop where the wall is seen to
    // be, give or take its rounded edges.
    const auto wall = [&](std::string name, Vec3 at, Vec3 size) {
        SceneObject& part = board.AddChild(std::move(name), {at + Vec3{0, WallHeight / 2, 0}});
        part.SetTag("Wall");
        part.Add<Collider>({.volume = Volume::Box(size)});
        Art::Add(part, Box{size, 0.08f}, frame);
    };
    // The walls' centre line, which puts their inner faces exactly at Half, on the outermost cell
    // edges.
    const float outer = Half + WallThickness / 2;
    const float span = 2 * Half + 2 * WallThickness;
    wall("NearWall", {0, 0, -outer}, {span, WallHeight, WallThickness});
    wall("LeftWall", {-outer, 0, 0}, {WallThickness, WallHeight, 2 * Half});
    wall("RightWall", {outer, 0, 0}, {WallThickness, WallHeight, 2 * Half});
    // The far wall, either side of the door.
    const float leftLength = (doorX - Cell / 2) + Half + WallThickness;
    // With cells of 1, Half 3 and the door in column 2, doorX is -0.5: the left part is 2.45 long
    // and the right 3.45, and with the gap of 1 they fill the span of 6.9.
    const float rightLength = Half + WallThickness - (doorX + Cell / 2);
    wall("FarWallLeft", {-Half - WallThickness + leftLength / 2, 0, outer}, {leftLength, WallHeight, WallThickness});
    wall("FarWallRight", {Half + WallThickness - rightLength / 2, 0, outer}, {rightLength, WallHeight, WallThickness});

    // The floor of cells, a shade lighter on alternate squares.
    Art::Add(board, Box{{span, 0.2f, span}, 0.05f}, frame, {{0, -0.1f, 0}});
    // The frame's floor has its top at 0, so the sheet lies 0.005 above it to keep the two
    // surfaces from flickering through each other.
    Art::Add(board, Sheet{{2 * Half, 2 * Half}},
             Material{Lighter(Wood, 0.35f), Pattern::Checks(Lighter(Wood, 0.2f), Cell)}.Matte().NoShadow(),
             {{0, 0.005f, 0}});

    // The door's leaf on its hinge at the left post, and the mat beyond it where the toy runs to.
    SceneObject& hinge = board.AddChild("DoorHinge", {{doorX - Cell / 2, 0, Half + WallThickness}});
    // Set half a cell to the side of the hinge, so that turning the hinge swings the leaf about
    // its edge and not its middle.
    Art::Add(hinge, Box{{Cell, WallHeight + 0.25f, 0.12f}, 0.04f},
             Material{Coral, Pattern::Stripes(Cream, 0.2f, Axis::Up)}, {{Cell / 2, (WallHeight + 0.25f) / 2, 0}});
    Art::Add(hinge, Ball{0.09f}, Brass, {{Cell * 0.8f, WallHeight * 0.6f, -0.08f}});
    // What the toy's ray looks for: a collider with no picture, set beyond the wall. The toy's
    // front stops at its near face, 0.1 before its middle, so the tail ends up DoorReach less 0.1
    // past the wall's outer face.
    SceneObject& door =
        board.AddChild("Door", {{doorX, WallHeight / 2, outer + WallThickness / 2 + PlayerLength * Cell + DoorReach}});
    door.SetTag("Door");
    door.Add<Collider>({.volume = Volume::Box({Cell, WallHeight, 0.2f})});
    // Starts at the wall's outer face and goes 0.6 past the middle of the door's collider, so the
    // toy comes to rest on it.
    const float matLength = PlayerLength * Cell + DoorReach + 0.6f;
    Art::Add(board, Sheet{{1.6f * Cell, matLength}},
             Material{Mint, Pattern::Stripes(Lighter(Mint, 0.2f), 0.2f, Axis::Forward)}.Matte().NoShadow(),
             {{doorX, 0.01f, outer + WallThickness / 2 + matLength / 2}});
    // The hinge goes back to the caller, not the collider, as it is the part the level turns on a
    // win.
    return hinge;
}

/// The toymaker's bench that the board lies on, with the makings of more toys about it.
void BuildBench(SceneObject& level) {
    SceneObject& bench = level.AddChild("Bench");
    // Its top is at -0.5 + 0.3 = -0.2, level with the underside of the tray's floor.
    Art::Add(bench, Box{{26, 0.6f, 30}, 0.1f}, Art::Timber(Lighter(Wood, 0.12f), 0.3f, 1.2f), {{0, -0.5f, 2}});
    const Color paints[] = {Coral, Blue, Mint, Palette::Sun, Plum};
    // Crayons lying about, each a cylinder with a point.
    for (int i = 0; i < 5; ++i) {
        // The pitch of 90 lays each crayon flat; the yaw fans the five from -16 to 16 degrees, and
        // every other one lies 0.2 farther back.
        SceneObject& crayon = bench.AddChild(
            "Crayon", {{-5.2f + 0.45f * float(i), 0.12f, -6.2f + 0.2f * float(i % 2)}, {90, 8.0f * float(i) - 16, 0}});
        Art::Add(crayon, Cylinder{0.12f, 1.6f}, Material{paints[i], Pattern::Band(Cream, -0.3f, 0.3f)}, {});
        Art::Add(crayon, Cone{0.12f, 0.3f}, Material{paints[i]}, {{0, 0.8f, 0}});
    }
    // Spools of thread and a spinning top at the far corners.
    for (const auto& [at, paint] : {std::pair{Vec3{-5.6f, 0, 5.5f}, Coral}, std::pair{Vec3{5.8f, 0, 6.2f}, Blue}}) {
        Art::Add(bench, Cylinder{0.55f, 0.9f}, Material{paint, Pattern::Stripes(Lighter(paint, 0.3f), 0.05f, Axis::Up)},
                 {at + Vec3{0, 0.45f, 0}});
        Art::Add(bench, Cylinder{0.7f, 0.12f}, Art::Timber(), {at + Vec3{0, 0.06f, 0}});
        Art::Add(bench, Cylinder{0.7f, 0.12f}, Art::Timber(), {at + Vec3{0, 0.96f, 0}});
    }
    SceneObject& top = bench.AddChild("Top", {{5.4f, 0, -5.8f}});
    Art::Add(top, Lathe{{{0, 0}, {0.5f, 0.45f}, {0.55f, 0.6f}, {0.2f, 0.8f}, {0.06f, 1.1f}, {0, 1.1f}}, true},
             Material{Palette::Sun, Pattern::Helix(Coral, 0.2f, 3)});
    // Ends on the angle it starts from, so a repeat shows no jump.
    Art::Animate(top, Clip{}.Yaw({{0, 0}, {1, 360}}));
    // Blocks not yet painted, in a heap.
    for (int i = 0; i < 4; ++i) {
        // Two layers of two: i / 2 picks the layer, with middles at 0.25 and 0.75, and i % 2 the
        // near or the far place.
        Art::Add(bench, Box{{0.7f, 0.5f, 1.4f}, 0.08f}, Art::Timber(Lighter(Wood, 0.25f), 0.15f),
                 {{-6 + 0.3f * float(i), 0.25f + 0.5f * float(i / 2), -2.4f + 1.5f * float(i % 2)},
                  {0, 12.0f * float(i), 0}});
    }
}

UnblockMeLevel& BuildLevel(SceneObject& parent, const Board& board) {
    SceneObject& level = parent.AddChild("Level");
    Camera& camera = AddGameCamera(level, {0, 14.5f, -5.4f}, {0, 0, 0.9f}, 50);
    Canvas& canvas = AddGameCanvas(level);

    const std::map<char, Drawn> drawn = Read(board);
    // The toy's cell nearest the door. A drawing without a P throws here.
    const glm::ivec2 far = drawn.at('P').cells.front();
    SceneObject& tray = level.AddChild("Board");
    RescueBlockController& toy = BuildToy(tray, far);
    // The glove shows a swipe that moves something: of a block in the toy's way if one can go, or else of any.
    const auto free = [&](glm::ivec2 cell) {
        // No block covers a cell outside the board, so without this test the space beyond the
        // walls would count as free.
        const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < BoardSize && cell.y < BoardSize;
        return inside && std::ranges::none_of(drawn, [&](const auto& other) {
                   return std::ranges::find(other.second.cells, cell) != other.second.cells.end();
               });
    };
    Ref<RescueBlockController> shown;
    float shownWay = 1;
    // Whether the block chosen so far stands in the toy's way; once one does, no later block
    // replaces it.
    bool shownBlocks = false;
    int index = 0;
    for (const auto& [mark, each] : drawn) {
        if (mark == 'P') continue;
        RescueBlockController& block = BuildBlock(tray, mark, each, index++);
        // Rows count from the far wall, so a cell in the toy's column with a smaller row lies
        // between it and the door.
        const bool inTheWay =
            std::ranges::any_of(each.cells, [&](glm::ivec2 cell) { return cell.x == far.x && cell.y < far.y; });
        const glm::ivec2 step = each.cells.front().y == each.cells.back().y ? glm::ivec2{1, 0} : glm::ivec2{0, 1};
        // A block's own z runs to the right across the board and to the near side down it.
        const float way = free(each.cells.back() + step) ? 1 : free(each.cells.front() - step) ? -1 : 0;
        // The first block that can move is taken, then given up for the first movable one in the
        // way. On the second board a is taken, then g, which can go right; on the third nothing in
        // the way can move, so c stays.
        if (way != 0 && (!shown || (inTheWay && !shownBlocks))) {
            shown = block;
            // Down the board, way counts toward the near side, while an unturned block's own z
            // points to the far wall, so the sign is reversed.
            shownWay = step.y != 0 ? -way : way;
            shownBlocks = inTheWay;
        }
    }
    SceneObject& door = BuildTray(tray, far.x);
    BuildBench(level);

    // The clock, on a plaque at the board's far edge.
    WorldCanvas& plaque = AddWorldCanvas(level, "Clock", {{Half - 1.2f, 0.1f, Half + 1.5f}, {60, 0, 0}}, {240, 100});
    Art::AddPlate(plaque.Object(), "Plate", Cream, Place::Fill(), 30);
    Label& text = Art::AddText(plaque.Object(), "Seconds", "00:30", 64);
    TimeLimit& limit = plaque.Object().Add<TimeLimit>(
        {._label = text, ._format = TimeFormat::Clock, ._warnings = {20, 10, 0}, ._lateColor = Red});
    auto& timer = plaque.Object().Add<UnblockMeTimer>({._textMesh = text, ._limit = limit, ._seconds = LimitSeconds});

    // A child of the block, so the offset runs along the block's own z. Each board needs at least
    // one block that can move at the start, or shown is empty here.
    SceneObject& swipeTo = shown->Object().AddChild("SwipeTo", {{0, 0, 1.2f * shownWay}});
    auto& tutorial = level.Add<EasyTutorialHandler>({{{.RenderingCamera = camera,
                                                       .HandActionType = HandActionTypes::Drag,
                                                       .FromObject = shown->Object(),
                                                       .ToObject = swipeTo}}});
    AddHint(canvas, "Swipe the blocks out of the way to let the toy out");

    Emitter& confetti =
        Art::AddEffect(level, Art::Effect::Confetti, {{CellCentre(float(far.x), 0).x, 0.8f, Half + 2.4f}});
    // Together with being inactive, this holds the burst back until the win handler below switches
    // it on.
    confetti.Rules().playsOnEnable = true;
    confetti.Object().SetActive(false);

    auto& rules = level.Add<UnblockMeLevel>({._player = toy, ._tutorial = tutorial, ._timer = timer, ._door = door},
                                            {._camera = camera, ._canvas = canvas});
    Ref<SceneObject> burst{confetti.Object()};
    Ref<SceneObject> hint{canvas.Object().GetChild("Hint")};
    Ref<Animator> peg{toy.Object().GetChild("Peg").Get<Animator>()};
    // The handler outlives this function, so it keeps copies of the three refs rather than
    // references to locals.
    rules.OnFinished.Add(&level, [burst, hint, peg](bool won) {
        hint->SetActive(false);
        if (won)
            burst->SetActive(true);
        else
            peg->SetTrigger(Art::PegKey::Sulk);  // Still shut in when the time is out.
    });
    return rules;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("UnblockMe");
    RenderSettings light = OpenAirLight(root, {.shadowReach = 30});
    return root.Add<UnblockMeMiniGameManager>({._levels = LevelsFor(Boards, BuildLevel)},
                                              {.render = light, .hasFailScreen = true, .hideRestartButton = true});
}

}  // namespace
}  // namespace UnblockMe

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::UnblockMe>() {
    // Counts the same array that BuildGame makes its levels from, so a board added there is
    // counted as well.
    return {.LevelCount = std::size(UnblockMe::Boards), .Build = UnblockMe::BuildGame};
}
