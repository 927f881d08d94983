/*
 * Builds the hop-scotch game's objects from the course table and wires them to the components that
 * play it. BuildGame passes the table to LevelsFor together with BuildLevel, which lays out one
 * course: the tiles, the deck over the ball pit, both ends, the hopper, the yard and the canvas.
 * The lawn is at y 0, row 0 is at z 0 and the rows run toward positive z, so the far end follows
 * from the number of lines in the course's text. BuildLevel adds HopScotchLevel last, because its
 * setup refers to the objects built before it.
 */
#include "minigames/common/Stage.h"
#include "minigames/set2/hop_scotch/Level.h"
#include "minigames/set2/hop_scotch/Levels.h"
#include "minigames/set2/hop_scotch/Tuning.h"

namespace HopScotch {
namespace {

using namespace Palette;
using namespace Engine::Shapes;
using namespace Tuning;

constexpr float PitDepth = 0.7f;    ///< Of the balls' top below the lawn.
// One spacing before row 0, so the first hop is as long as a straight one between rows.
constexpr float StartZ = -Spacing;  ///< Of the pad that the hopper starts on.
// From the middle to a side rail: three columns of 1.5 reach 2.25 to either side, and 0.25 more
// makes 2.5.
constexpr float RailX = Spacing * Columns / 2 + 0.25f;

/// The course's rows, the nearest first.
std::vector<std::string_view> RowsOf(const Course& course) {
    // The views own no text. That holds for the table's courses, whose literals last as long as
    // the program.
    std::vector<std::string_view> rows = LinesOf(course.rows);
    // The table is written far row first, while the grid counts from the start: in the first
    // course the last line, Ost, becomes row 0.
    std::ranges::reverse(rows);
    return rows;
}

// Case is dropped, since a capital only marks the safe tile: T and t both give a triangle. Any
// other mark throws, so a misspelt course fails as it is built instead of getting a wrong tile.
Shape ShapeOf(char mark) {
    switch (std::tolower(mark)) {
        case 't': return Shape::Triangle;
        case 'o': return Shape::Sphere;
        case 's': return Shape::Square;
        default: throw std::logic_error(std::string{"a course has no shape "} + mark);
    }
}

Color ChalkOf(Shape shape) {
    switch (shape) {
        case Shape::Triangle: return Lighter(Coral, 0.25f);
        case Shape::Sphere: return Lighter(Palette::Sky, 0.25f);
        default: return Lighter(Mint, 0.25f);
    }
}

// Coral and Mint are the colours that ChalkOf lightens, so a button agrees with its tile. Change a
// shape's colour in both places.
Color ButtonColorOf(Shape shape) {
    switch (shape) {
        case Shape::Triangle: return Coral;
        case Shape::Sphere: return Blue;
        default: return Mint;
    }
}

std::vector<Vec2> TriangleOutline(float size) {
    return {{0, size * 0.55f}, {size * 0.52f, -size * 0.4f}, {-size * 0.52f, -size * 0.4f}};
}

TexturePtr ButtonIcon(Shape shape) {
    return Sketch::Shared("HopScotch" + NameOf(shape), 128, [shape](Sketch& sketch) {
        const Figure figure = shape == Shape::Triangle ? Figure::Polygon({{0, 0.62f}, {0.66f, -0.5f}, {-0.66f, -0.5f}})
                              : shape == Shape::Sphere ? Figure::Circle({}, 0.6f)
                                                       : Figure::Box({}, Vec2{1.1f}, 0.08f);
        // The ink goes down first, 0.1 larger than the figure, so that it is left as an outline
        // round the white.
        sketch.Fill(figure.Grown(0.1f), Ink).Fill(figure, White);
    });
}

/// The shape drawn in chalk on a tile's top, lying flat.
Model& AddChalkShape(SceneObject& plate, Shape shape, const Material& chalk) {
    constexpr float Size = 0.78f;
    // The slabs are outlined in x and y, so a quarter turn about x lays them down. The ball's
    // cylinder is already round about y and takes only the lift, which keeps the chalk just over
    // the slate.
    const Pose flat{{0, 0.012f, 0}, {90, 0, 0}};
    switch (shape) {
        case Shape::Triangle:
            return Art::Add(plate, "Triangle", Slab{TriangleOutline(Size), 0.02f, 0.005f}, chalk, flat);
        case Shape::Sphere:
            return Art::Add(plate, "Sphere", Cylinder{Size * 0.4f, 0.02f, 0.005f}, chalk, {{0, 0.012f, 0}});
        default:
            return Art::Add(plate, "Square",
                            Slab{{{-0.36f, -0.36f}, {0.36f, -0.36f}, {0.36f, 0.36f}, {-0.36f, 0.36f}}, 0.02f, 0.005f},
                            chalk, flat);
    }
}

HopScotchTile& BuildTile(SceneObject& grid, int x, int y, char mark) {
    const Shape shape = ShapeOf(mark);
    const bool safe = std::isupper(mark) != 0;
    // The origin is the middle of the tile's top, as the slab hangs below it. Three columns give x
    // of -1.5, 0 and 1.5; halving as a float would centre an even number of columns too.
    const Vec3 rest{(float(x) - float(Columns - 1) / 2) * Spacing, DeckHeight, float(y) * Spacing};
    SceneObject& tile = grid.AddChild(fmt::format("Tile [{},{}]", x, y), {rest});
    SceneObject& plate = tile.AddChild("Plate");
    const Color slate = Lighter(Ink, 0.18f);
    Model& slab =
        Art::Add(plate, "Slate", Box{{TileSize, TileDepth, TileSize}, 0.05f},
                 Material{slate, Pattern::Band(Darker(Wood, 0.1f), -TileDepth, -TileDepth * 0.55f)}.Gloss(0.2f),
                 {{0, -TileDepth / 2, 0}});
    // A chalk frame round the tile's top.
    Art::Add(plate, Ring{TileSize * 0.44f, 0.025f}, Material{Cream}.Matte().NoShadow(),
             {{0, 0.005f, 0}, {0, 45, 0}, {1, 0.3f, 1}});

    // The tile gets this same material as _normalMat, so the look the shape starts with and its
    // normal look can't drift apart.
    const Material chalk = Material{ChalkOf(shape)}.Matte().Glow(0.15f).NoShadow();
    Model& drawn = AddChalkShape(plate, shape, chalk);
    // Near the tile's front corner, so that it stands over its own tile as the course is seen from behind.
    SceneObject& star = Art::AddSprite(plate, "Mark", Art::Icons::Star(), Vec2{0.6f}, {{0.38f, 0.3f, -0.42f}}).Object();
    star.Get<WorldCanvas>().facesCamera = true;
    Art::Animate(star, Clip{}.Scale(Curve::Swing(0.9f, 1.1f, 0.8f)));
    star.SetActive(false);

    // The animator is on the plate, not on the tile, so its clips can count height from 0 and
    // leave the tile's own position alone.
    auto& animator = plate.Add<Animator>();
    // First and Second are one hop of 0.22 at different times: Second waits 0.12 s and leaves as
    // First is at its top, so two tiles triggered together, one with each, hop in turn.
    animator.StartIn(TileKey::Idle, {})
        .OnTrigger(TileKey::First, Clip{}.Y({{0, 0}, {0.12f, 0.22f}, {0.3f, 0}}), {.fade = 0})
        .OnTrigger(TileKey::Second, Clip{}.Y({{0, 0}, {0.12f, 0}, {0.24f, 0.22f}, {0.42f, 0}}), {.fade = 0})
        .OnTrigger(TileKey::Idle, Clip{}.Y(0), {.fade = 0.05f});

    // A child of the grid rather than of the tile, so that it stays put when the tile moves. It is
    // at 1.4 - 3.2 = -1.8, well under the pit's floor at -0.7.
    SceneObject& fall = grid.AddChild("FallPoint", {rest - Vec3{0, FallDepth, 0}});
    tile.SetActive(false);
    return tile.Add<HopScotchTile>({.Coordinate = {float(x), float(y)},
                                    .TileShape = shape,
                                    .ChoiceState = safe ? ChoiceState::True : ChoiceState::False,
                                    .Tiles = {{shape, drawn.Object(), drawn}},
                                    ._trueStateMat = Material{Palette::Sun}.Glow(0.8f).NoShadow(),
                                    ._normalMat = chalk,
                                    ._blackTrans = Material{Darker(slate, 0.15f).WithAlpha(0.9f)}.Gloss(0.3f),
                                    ._planeRend = slab,
                                    ._animator = animator,
                                    ._fallTransform = fall,
                                    ._mark = star,
                                    ._initPos = rest,
                                    ._tileAnimTime = TileAnimSeconds});
}

// The tiles are listed row by row from the nearest, so column x of row y is at y * Columns + x:
// column 1 of row 2 is tile 7.
HopScotchGridManager& BuildGrid(SceneObject& level, const Course& course) {
    const std::vector<std::string_view> rows = RowsOf(course);
    SceneObject& grid = level.AddChild("HopScotchGrid");
    std::vector<Ref<HopScotchTile>> tiles;
    for (int y = 0; y < int(rows.size()); ++y) {
        // Checked before the marks are read, since indexing a view has no bounds check of its own,
        // and a row that is too long would silently lose its last marks.
        if (rows[std::size_t(y)].size() != std::size_t(Columns))
            throw std::logic_error("a course's row has the wrong number of tiles");
        for (int x = 0; x < Columns; ++x)
            tiles.emplace_back(BuildTile(grid, x, y, rows[std::size_t(y)][std::size_t(x)]));
    }
    // The size must agree with the list: four rows give 3 by 4 and twelve tiles. Its y is what the
    // level returns as MaxStepSize.
    return grid.Add<HopScotchGridManager>({._size = {Columns, int(rows.size())},
                                           ._distance = Spacing,
                                           ._hopScotchTiles = std::move(tiles),
                                           ._previewSeconds = course.previewSeconds});
}

/// The frame the tiles rest in, on posts over a pit of soft balls that a hopper falls into unhurt.
void BuildDeck(SceneObject& level, int rows) {
    // Half a spacing beyond the first and last rows' middles, and 0.1 more at each end: four rows
    // give 6.2, centred on z 2.25.
    const float length = float(rows) * Spacing + 0.2f;
    const float middle = (float(rows) - 1) * Spacing / 2;
    SceneObject& deck = level.AddChild("Deck", {{0, DeckHeight, middle}});
    const Material rail = Art::Timber(Lighter(Wood, 0.05f), 0.2f);
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(deck, Box{{0.3f, 0.35f, length}, 0.06f}, Material{Coral, Pattern::Stripes(Cream, 0.5f, Axis::Forward)},
                 {{side * RailX, -0.12f, 0}});
        // Every second row line gets a pair of posts, so the last pair meets the far end only if
        // the number of rows is even, as it is in each course of the table.
        for (int post = 0; post <= rows; post += 2) {
            // Taking off the middle turns the course's z into the deck's own, and the half spacing
            // moves the post from a tile's middle to its edge. Four rows put the posts at -3, 0
            // and 3.
            const float z = float(post) * Spacing - middle - Spacing / 2;
            // A post is 2.1 long with its top 0.2 under the deck's origin, so its foot ends 0.2
            // below the pit's floor.
            Art::Add(deck, Cylinder{0.09f, DeckHeight + PitDepth, 0.02f}, rail,
                     {{side * RailX, -(DeckHeight + PitDepth) / 2 - 0.2f, z}});
        }
    }
    for (int row = 0; row <= rows; ++row) {
        const float z = float(row) * Spacing - middle - Spacing / 2;
        // The bar's top is at -0.23 and the slabs' underside at -0.22, so a resting tile doesn't
        // cut into it.
        Art::Add(deck, Box{{2 * RailX, 0.08f, 0.1f}, 0.02f}, rail, {{0, -TileDepth - 0.05f, z}});
    }

    // The pit, and its balls.
    SceneObject& pit = level.AddChild("BallPit", {{0, -PitDepth, middle}});
    // The pit reaches 0.3 past the rails' line on each side and 0.6 past the frame at each end.
    // BuildYard repeats these sums for the hole in the lawn, so change both together.
    const Vec2 size{2 * RailX + 0.6f, length + 1.2f};
    Art::Add(pit, Sheet{size}, Material{Lighter(Blue, 0.25f), Pattern::Dots(Coral, 0.45f, 0.16f)}.Matte().NoShadow());
    // The seed depends only on the number of rows, so a course has the same scatter of balls each
    // time it is built.
    Dice dice{7u + std::uint64_t(rows)};
    const Color colors[] = {Coral, Palette::Sun, Blue, Mint};
    for (int i = 0; i < 60; ++i) {
        const Vec3 at{dice.Range(-size.x / 2 + 0.2f, size.x / 2 - 0.2f), 0.05f,
                      dice.Range(-size.y / 2 + 0.2f, size.y / 2 - 0.2f)};
        Art::Add(pit, Ball{0.22f}, Material{colors[i % 4]}.Gloss(0.9f).NoShadow(), {at});
    }
    for (const float side : {-1.0f, 1.0f}) {
        // The walls are 1 high and run from 0.1 under the pit's floor to 0.2 above the lawn, which
        // hides the lawn's cut edge.
        Art::Add(pit, Box{{0.25f, PitDepth + 0.3f, size.y + 0.25f}, 0.05f}, Material{Cream}.Matte(),
                 {{side * (size.x / 2 + 0.12f), PitDepth / 2 + 0.05f, 0}});
        Art::Add(pit, Box{{size.x + 0.5f, PitDepth + 0.3f, 0.25f}, 0.05f}, Material{Cream}.Matte(),
                 {{0, PitDepth / 2 + 0.05f, side * (size.y / 2 + 0.12f)}});
    }
}

/// The chalked pad that the hopper starts on, and the podium at the far end.
SceneObject& BuildEnds(SceneObject& level, int rows) {
    // The pad covers z from -3 to -0.8, so it reaches over both the lawn's near edge and the pit's
    // near wall.
    SceneObject& pad = level.AddChild("StartPad", {{0, DeckHeight, StartZ - 0.4f}});
    Art::Add(pad, Box{{2 * RailX + 0.3f, 0.3f, 2.2f}, 0.08f}, Art::Timber(Wood, 0.2f, 0.6f), {{0, -0.15f, 0}});
    Art::Add(pad, Box{{2 * RailX + 0.3f, DeckHeight, 0.3f}, 0.05f}, Material{Cream, Pattern::Stripes(Coral, 0.3f)},
             {{0, -0.3f - DeckHeight / 2, -1}});

    // Measured from the last row's middle: with four rows that is 4.5, and the finish stands at
    // 6.9.
    const float endZ = float(rows - 1) * Spacing + EndDistance;
    SceneObject& finish = level.AddChild("Finish", {{0, 0, endZ}});
    Art::AddPodium(finish, 1.2f, DeckHeight, {});
    Art::AddBalloons(finish, {Coral, Palette::Sun, Blue}, {{-2.2f, 0, 0.6f}});
    Art::AddBalloons(finish, {Mint, Plum, Coral}, {{2.2f, 0, 0.6f}});
    Art::AddBunting(finish, {-2.4f, 3.2f, 0.8f}, {2.4f, 3.2f, 0.8f}, 0.4f);
    for (const float x : {-1.0f, 1.0f}) Art::AddPole(finish, 3.4f, Coral, {{x * 2.4f, 0, 0.8f}});
    // The level gets this point and not the finish itself, whose origin is on the ground: the last
    // hop has to end at the height of the tiles.
    return finish.AddChild("EndPoint", {{0, DeckHeight, 0}});
}

HopScotchCharacter& BuildHopper(SceneObject& level) {
    SceneObject& hopper = level.AddChild("Hopper", {{0, DeckHeight, StartZ}});
    Art::Peg& peg = Art::AddPeg(hopper, "Peg", Art::PegLook::Player());
    // The clip takes the same turn and flight times as the character below, so that the hop in the
    // animation lands when the movement ends.
    peg.OnTrigger(Art::PegKey::Hop, Art::PegMoves::Hop(RotateSeconds, MoveSeconds, HopHeight),
                  {.next = NameOf(Art::PegKey::Land), .fade = 0.05f});
    // Down into the balls, up to its middle, where its mark can't follow.
    Art::PegMove fall = Art::PegMoves::FallThrough(DeckHeight + PitDepth + 0.3f);
    fall.clip.On("PlayerMark").Active({{0, 1}, {0.25f, 0}});
    peg.OnTrigger(Art::PegKey::FallThrough, fall, {.fade = 0.05f, .final = true});
    Art::MarkAsPlayer(peg);
    auto& detector = peg.Object().Add<AnimEventTriggerDetector>();
    // The character sits on the hopper and the animator on the peg under it, so the clips play
    // within an object that the character can move as a whole.
    return hopper.Add<HopScotchCharacter>({._moveTime = MoveSeconds,
                                           ._animator = peg.GetAnimator(),
                                           ._detector = detector,
                                           ._rotateTime = RotateSeconds});
}

constexpr float ButtonsHeight = Art::BannerHeight + 300;  ///< Of the middle of the row of shape buttons.
// The buttons reach 115 above their middle, so 190 clears them.
constexpr float HintAboveButtons = ButtonsHeight + 190;

HopScotchButtonManager& BuildButtons(Canvas& canvas) {
    SceneObject& panel = AddRect(canvas.Object(), "ShapeButtons");
    std::vector<Ref<HopScotchButton>> buttons;
    const Shape shapes[] = {Shape::Triangle, Shape::Sphere, Shape::Square};
    // The middles are at -300, 0 and 300 and each button is 230 wide, which leaves gaps of 70.
    for (int i = 0; i < 3; ++i) {
        const Shape shape = shapes[i];
        Button& look =
            Art::AddButton(panel, NameOf(shape) + "Button", {.icon = ButtonIcon(shape), .color = ButtonColorOf(shape)},
                           {Anchor::Bottom, {float(i - 1) * 300, ButtonsHeight}, {230, 230}});
        // Only the face is animated, so the pop and the shake leave the button's own rectangle
        // where it is.
        SceneObject& face = look.Object().GetChild("Face");
        auto& animator = face.Add<Animator>();
        animator.StartIn(HopScotchButtonKey::Still, {})
            .OnTrigger(HopScotchButtonKey::True, Clip{}.Scale({{0, 1}, {0.1f, 1.18f}, {0.3f, 1}}), {.fade = 0})
            .OnTrigger(HopScotchButtonKey::False,
                       Clip{}.Roll({{0, 0}, {0.06f, 14}, {0.18f, -14}, {0.3f, 8}, {0.4f, 0}}), {.fade = 0});
        buttons.emplace_back(look.Object().Add<HopScotchButton>({._buttonType = shape, ._animator = animator}));
    }
    // The whole row slides in from 420 below, passes its place by 20 at 0.35 s and settles at 0.45
    // s; Shown then holds it at 0.
    auto& animator = panel.Add<Animator>();
    animator
        .StartIn(HopScotchPanelKey::Enter, Clip{}.Y({{0, -420}, {0.35f, 20}, {0.45f, 0}}).At(0.45f),
                 {.next = NameOf(HopScotchPanelKey::Shown)})
        .AddState(HopScotchPanelKey::Shown, Clip{}.Y(0));
    auto& detector = panel.Add<AnimEventTriggerDetector>();
    return panel.Add<HopScotchButtonManager>(
        {._buttons = std::move(buttons), ._animEventDetector = detector, ._animator = animator});
}

HopScotchStageTimer& BuildStageTimer(Canvas& canvas) {
    Label& text = Art::AddPill(canvas.Object(), "StageTimer", HopScotchStageTimer::Format(0),
                               {Anchor::Top, {0, -Art::HudHeight - 80}, {260, 120}});
    // The label sits inside the pill. The timer goes on the pill, since it switches its own object
    // on and off and the background has to go with the text.
    SceneObject& pill = *text.Object().Parent();
    text.size = 80;
    pill.SetActive(false);
    return pill.Add<HopScotchStageTimer>({._timerText = text});
}

/// The school yard round the course: a picket fence, trees and tents, and the fair's wheel beyond.
constexpr Art::Prop Yard[] = {
    {Art::Prop::Kind::Tree, Palette::Grass, {{-7, 0, 6}}},
    {Art::Prop::Kind::Tree, Palette::Mint, {{7.5f, 0, 10}}},
    {Art::Prop::Kind::Bush, Palette::Grass, {{-5, 0, -1}}},
    {Art::Prop::Kind::Bush, Palette::Mint, {{5.2f, 0, 2}}},
    {Art::Prop::Kind::Lollipop, Palette::Coral, {{-4.6f, 0, 12}}},
    {Art::Prop::Kind::Tent, Palette::Coral, {{-9, 0, 22}}},
    {Art::Prop::Kind::Tent, Palette::Blue, {{10, 0, 24}}},
    {Art::Prop::Kind::BigWheel, {}, {{2, 0, 40}, {}, 1.4f}},
    {Art::Prop::Kind::Tree, Palette::Grass, {{-13, 0, 30}}},
    {Art::Prop::Kind::Tree, Palette::Grass, {{14, 0, 32}}},
    Art::MintHill({-30, -1, 70}, 30, 9),
    Art::GrassHill({30, -1, 75}, 34, 11),
    Art::CloudAt({-12, 22, 60}, 1.6f),
    Art::CloudAt({14, 25, 65}, 1.3f),
};

void BuildYard(SceneObject& level, int rows) {
    SceneObject& yard = level.AddChild("Yard");
    const float far = float(rows) * Spacing + 60;
    // Matches the outer face of the pit's side walls, so the lawn meets them without a gap.
    const float pitHalf = RailX + 0.3f + 0.25f;
    const Material lawn =
        Material{Palette::Grass, Pattern::Stripes(Lighter(Palette::Grass, 0.12f), 1.5f, Axis::Forward)}
            .Matte()
            .NoShadow();
    // The hole's ends. The far one, 5.95 for four rows, is the pit's far edge. The near one stays
    // at -2.05 whatever the length, 0.6 before the pit's near edge, where the start pad stands
    // over the gap.
    const float pitFrom = -0.7f - Spacing / 2 - 0.6f, pitTo = float(rows) * Spacing - Spacing / 2 + 0.1f + 0.6f;
    // The lawn, in four pieces round the pit.
    Art::Add(yard, Sheet{{120, pitFrom + 40}}, lawn, {{0, 0, (pitFrom - 40) / 2}});
    // Each piece's depth is the difference of its two edges and its place their mean, so an edge
    // can move without opening a seam.
    Art::Add(yard, Sheet{{120, far - pitTo}}, lawn, {{0, 0, (far + pitTo) / 2}});
    for (const float side : {-1.0f, 1.0f}) {
        // The side pieces run from pitHalf out to 60, half the width of the front and back ones,
        // so their outer edges line up.
        Art::Add(yard, Sheet{{60 - pitHalf, pitTo - pitFrom}}, lawn,
                 {{side * (pitHalf + (60 - pitHalf) / 2), 0, (pitFrom + pitTo) / 2}});
    }
    // A path of paving up to the start.
    Art::Add(yard, Sheet{{3, 8}}, Material{Cream, Pattern::Checks(Lighter(Wood, 0.3f), 1)}.Matte().NoShadow(),
             {{0, 0.01f, pitFrom - 4}});
    // The picket fence behind the far end.
    SceneObject& fence = yard.AddChild("Fence", {{0, 0, float(rows) * Spacing + 6}});
    Art::Add(fence, Box{{26, 0.16f, 0.1f}, 0.03f}, Material{Cream}.NoShadow(), {{0, 0.9f, 0}});
    // 33 pickets, 0.8 apart, run from -12.8 to 12.8, just within the rail's 26.
    for (int i = -16; i <= 16; ++i) {
        // For an odd negative number the remainder is -1, so comparing with 0 keeps the colours
        // alternating on both sides of the middle.
        Art::Add(fence, Box{{0.28f, 1.4f, 0.08f}, 0.04f},
                 Material{i % 2 == 0 ? Cream : Lighter(Coral, 0.4f)}.NoShadow(), {{float(i) * 0.8f, 0.7f, 0}});
    }
    // The props move back with the far end, so a longer course doesn't run into the tents and the
    // wheel.
    SceneObject& props = yard.AddChild("Props", {{0, 0, float(rows) * Spacing}});
    Art::AddProps(props, Yard);
}

HopScotchLevel& BuildLevel(SceneObject& parent, const Course& course) {
    SceneObject& level = parent.AddChild("Level");
    const int rows = int(RowsOf(course).size());
    // Starts 7.5 behind the hopper and 13 up, looking at z 2.7, between rows 1 and 2.
    Camera& camera = AddGameCamera(level, {0, 13, StartZ - 7.5f}, {0, 0, StartZ + 4.2f}, 50);
    Canvas& canvas = AddGameCanvas(level);
    SceneObject& previewHint = AddHint(canvas, "Remember the tiles with a star", "PreviewHint");
    SceneObject& playHint = AddHint(canvas, "Press the shape of the starred tile", "PlayHint");
    // Over the row of shape buttons, which wait below them from the start.
    for (SceneObject* hint : {&previewHint, &playHint}) hint->Get<UiRect>().SetPosition({0, HintAboveButtons});

    HopScotchGridManager& grid = BuildGrid(level, course);
    BuildDeck(level, rows);
    SceneObject& end = BuildEnds(level, rows);
    HopScotchCharacter& hopper = BuildHopper(level);
    BuildYard(level, rows);

    Emitter& confetti = Art::AddEffect(end, Art::Effect::Confetti, {{0, 1.5f, 0}});
    // The burst plays when its object is switched on, so it is kept off until the win.
    confetti.Rules().playsOnEnable = true;
    confetti.Object().SetActive(false);

    // Braced initialisers run in the order written, so the buttons join the canvas before the
    // timer. The hopper has to exist by now, as the camera takes it for its target.
    auto& rules = level.Add<HopScotchLevel>(
        {._gridManager = grid,
         ._buttonManager = BuildButtons(canvas),
         ._character = hopper,
         ._cameraController =
             camera.Object().Add<HopScotchCamera>({._target = hopper.Object(), ._cameraMoveTime = CameraMoveSeconds}),
         ._stageTimer = BuildStageTimer(canvas),
         ._levelStepWaitTimer = course.stepSeconds,
         ._endPosition = end,
         ._previewHint = previewHint,
         ._playHint = playHint},
        {._camera = camera, ._canvas = canvas, ._winSeconds = WinSeconds, ._lossSeconds = LossSeconds});
    // The callback outlives this function, so it holds copies of these references and nothing
    // local.
    Ref<Emitter> burst{confetti};
    // The name must stay the one that BuildHopper gives the peg.
    Ref<Animator> peg{hopper.Object().GetChild("Peg").Get<Animator>()};
    rules.OnFinished.Add(&level, [burst, peg](bool won) {
        if (!won) return;
        burst->Object().SetActive(true);
        peg->SetTrigger(Art::PegKey::Victory);
    });
    return rules;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("HopScotch");
    return root.Add<HopScotchMinigameManager>(
        {._levels = LevelsFor(Courses, BuildLevel)},
        {.render = OpenAirLight(root, {.shadowReach = 30, .fogFrom = 40, .fogTo = 110}),
         .hasFailScreen = true,
         .hideRestartButton = true});
}

}  // namespace
}  // namespace HopScotch

// The count comes from the same table that BuildGame builds from, so a course added there needs no
// change here.
template <>
MiniGamePrefab PrefabOf<MiniGameTypes::HopScotch>() {
    return {.LevelCount = std::size(HopScotch::Courses), .Build = HopScotch::BuildGame};
}
