/*
 * Builds the whole scene in code under one root and wires it into XoXRules. BuildGame calls the
 * helpers in the order of their needs: the hands paint on an object that the board makes, and the
 * tutorial points at a cell and a button. The hands' clips are worked out from the size of a mark
 * and carry named events for the start and end of each stroke, so changing a clip's times also
 * moves those events. The camera's glide likewise carries the cue that opens the player's first
 * turn.
 */
#include "art/Glove.h"
#include "minigames/common/CameraFollower.h"
#include "minigames/common/Stage.h"
#include "minigames/set3/xox/Booth.h"
#include "minigames/set3/xox/Rules.h"

namespace XoX {
namespace {

using namespace Palette;

constexpr float Pitch = 1.25f;  ///< From one cell's middle to the next.
// Height of the tiles' upper faces above the board's origin, at which the paint lies too.
constexpr float TileTop = 0.2f;
constexpr float MarkSize = 0.36f;  ///< From a mark's middle to the end of its strokes.
constexpr float RestLift = 0.6f;   ///< How high the brush hovers while the hand waits.
const Color XColor = Coral;
const Color OColor = Blue;

const Vec3 BoardView{0, 7.2f, -7.6f};
const Vec3 BoardAim{0, 0, 3};
const Vec3 IntroView{0, 3.6f, -10.4f};
const Vec3 IntroAim{0, 1.3f, 2};

// Makes the hint picture of a mark: two crossing strokes for 'x', a full ring for anything else.
// The mark is part of the name, so the two pictures do not share one.
TexturePtr MarkPicture(char mark) {
    const std::string name = std::string("XoXHint") + mark;
    return Sketch::Shared(name, 128, [mark](Sketch& sketch) {
        const Figure shape = mark == 'x' ? Figure::Stroke({{-0.6f, -0.6f}, {0.6f, 0.6f}}, 0.3f) |
                                               Figure::Stroke({{-0.6f, 0.6f}, {0.6f, -0.6f}}, 0.3f)
                                         : Figure::Arc({}, 0.58f, 0, 360, 0.3f);
        sketch.Fill(shape, (mark == 'x' ? XColor : OColor).Faded(0.55f), 0.02f);
    });
}

XoXPiece& BuildPiece(SceneObject& board, int row, int col) {
    // Row 0 is farthest from the camera and column 0 is on the left: row 0, column 2 lies at x
    // 1.25, z 1.25, and the middle cell at 0, 0.
    SceneObject& cell = board.AddChild("Cell", {{(float(col) - 1) * Pitch, TileTop, (1 - float(row)) * Pitch}});
    // The box is 0.16 high and sunk by half of that, which puts its upper face at the cell's
    // origin.
    Model& tile = Art::Add(cell, Art::Box{{1.12f, 0.16f, 1.12f}, 0.07f},
                           Material{Lighter(Wood, 0.75f), Pattern::Wood(Lighter(Wood, 0.6f), 0.12f)}.Gloss(0.3f),
                           {{0, -0.08f, 0}});
    // Wider than the tile's 1.12 but narrower than the pitch of 1.25, so touches near an edge
    // still count and neighbours do not overlap.
    cell.Add<Collider>({.volume = Volume::Box({1.2f, 0.3f, 1.2f}), .centre = {0, -0.1f, 0}});
    auto& touch = cell.Add<Touch>();
    // Laid flat, and lifted a little so that it does not flicker against the tile's face.
    Image& hint = Art::AddSprite(cell, "Hint", MarkPicture('x'), Vec2{0.95f}, {{0, 0.02f, 0}, {90, 0, 0}});
    hint.Object().SetActive(false);
    return cell.Add<XoXPiece>({._renderer = hint.Object(),
                               ._hintImage = hint,
                               ._xSprite = MarkPicture('x'),
                               ._oSprite = MarkPicture('o'),
                               ._tile = tile,
                               ._touch = touch});
}

XoXBoard& BuildBoard(SceneObject& root) {
    SceneObject& board = root.AddChild("Board");
    Art::Add(board, Art::Box{{4.3f, 0.3f, 4.3f}, 0.14f}, Plum, {{0, -0.07f, 0}});
    // Its upper face is at 0.11, above the frame's 0.08. The tiles reach from 0.04 to 0.2, so they
    // look set into it.
    Art::Add(board, Art::Box{{4.0f, 0.1f, 4.0f}, 0.04f}, Darker(Plum, 0.25f), {{0, 0.06f, 0}});
    std::array<Row, 3> rows;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) rows[std::size_t(row)][std::size_t(col)] = BuildPiece(board, row, col);
    }
    // An empty holder for the strokes. BuildGame finds it by this name and gives it to both hands.
    board.AddChild("Paint", {{0, TileTop, 0}});
    return board.Add<XoXBoard>({._rowTop = rows[0], ._rowMid = rows[1], ._rowBot = rows[2]});
}

/// The glove's way through points of (x, z) on the board, each at a height of the brush over it. The points are
/// turned into the space of a hand that stands turned by `yaw`, so that its marks come out square with the board.
struct Path {
    float yaw = 0;
    std::vector<Curve::Key> x, y, z;
    // The sum of the legs so far. To takes the length of a leg, not a moment in the clip.
    float time = 0;

    void To(Vec2 point, float height, float seconds) {
        const float c = std::cos(Radians(yaw)), s = std::sin(Radians(yaw));
        time += seconds;
        // Turns the point back by yaw, with point.y standing for the board's z. At yaw 90, c is 0
        // and s is 1, so (1, 0) becomes x 0, z 1, which the hand's own turn brings back to (1, 0).
        x.push_back({time, point.x * c - point.y * s});
        y.push_back({time, height});
        z.push_back({time, point.x * s + point.y * c});
    }
};

Clip GloveClip(const Path& path) {
    return Clip{}.On("Glove").X(Curve{std::vector(path.x)}).Y(Curve{std::vector(path.y)}).Z(Curve{std::vector(path.z)});
}

// Sets the first key at time 0, above the middle of the cell at the waiting height. Both marks end
// at the same point, so the glove flows back into its hovering.
Path Start(float yaw) {
    Path path{yaw};
    path.To({0, 0}, RestLift, 0);
    return path;
}

Clip DrawX(float yaw) {
    Path path = Start(yaw);
    path.To({-MarkSize, MarkSize}, 0.3f, 0.22f);
    path.To({-MarkSize, MarkSize}, 0, 0.1f);
    const float first = path.time;
    path.To({MarkSize, -MarkSize}, 0, 0.36f);
    const float firstEnd = path.time;
    path.To({MarkSize, -MarkSize}, 0.3f, 0.1f);
    path.To({MarkSize, MarkSize}, 0.3f, 0.16f);
    path.To({MarkSize, MarkSize}, 0, 0.1f);
    const float second = path.time;
    path.To({-MarkSize, -MarkSize}, 0, 0.36f);
    const float secondEnd = path.time;
    path.To({0, 0}, RestLift, 0.25f);
    return GloveClip(path)
        .At(first, NameOf(HandCue::StartDraw))
        .At(firstEnd, NameOf(HandCue::StopDraw))
        .At(second, NameOf(HandCue::StartDraw))
        .At(secondEnd, NameOf(HandCue::StopDraw))
        .At(path.time, NameOf(HandCue::DrawFinished));
}

Clip DrawO(float yaw) {
    constexpr int Steps = 20;
    Path path = Start(yaw);
    path.To({0, MarkSize}, 0.3f, 0.2f);
    path.To({0, MarkSize}, 0, 0.1f);
    const float start = path.time;
    // Starts at the top and goes round by the left in steps of 18 degrees. The one extra step
    // takes it to 378 degrees, so the end overlaps the start and the ring closes. The 21 steps
    // take 0.735 seconds, a little over the 0.7 of a plain round.
    for (int i = 1; i <= Steps + 1; ++i) {
        const float angle = 2 * Pi * float(i) / Steps;
        path.To({-std::sin(angle) * MarkSize, std::cos(angle) * MarkSize}, 0, 0.7f / Steps);
    }
    const float end = path.time;
    path.To({0, 0}, RestLift, 0.3f);
    return GloveClip(path)
        .At(start, NameOf(HandCue::StartDraw))
        .At(end, NameOf(HandCue::StopDraw))
        .At(path.time, NameOf(HandCue::DrawFinished));
}

// Builds a hand with its clips, brush and event detector. The clips move the Glove child within
// the hand, so the hand object keeps a place and turn of its own.
Hand& BuildHand(SceneObject& root, SceneObject& paint, std::string name, Color cuff, Color sleeve, const Pose& rest) {
    SceneObject& hand = Art::AddBrushGlove(root, std::move(name), cuff, sleeve, rest);
    // The marks are drawn for this one turn; a hand turned otherwise later would draw them askew.
    const float yaw = rest.rotation.y;
    const Vec3 away{1.5f, 2.5f, -4};
    // Starts from the same point as the Away state, so with no fade the glove does not jump.
    Clip opening = Clip{}
                       .On("Glove")
                       .X({{0, away.x}, {0.7f, 0}})
                       .Y({{0, away.y}, {0.7f, RestLift}})
                       .Z({{0, away.z}, {0.7f, 0}})
                       .At(0.75f, NameOf(HandCue::OpenFinished));
    Clip waiting =
        Clip{}.On("Glove").Y(Curve::Swing(RestLift, RestLift + 0.12f, 2.2f)).Roll(Curve::Swing(-3, 3, 3.1f)).Loop();
    // Only lowers and lifts the glove; the travel along the line is not in this clip. LineFinished
    // comes at 0.3, while the glove stays down until 0.85.
    Clip line = Clip{}
                    .On("Glove")
                    .Y({{0, RestLift}, {0.25f, 0}, {0.85f, 0}, {1.1f, RestLift}})
                    .At(0.25f, NameOf(HandCue::StartDraw))
                    .At(0.3f, NameOf(HandCue::LineFinished));
    auto& animator = hand.Add<Animator>();
    const std::string afterwards = NameOf(HandKey::Waiting);
    animator.StartIn(HandKey::Away, Clip{}.On("Glove").X(away.x).Y(away.y).Z(away.z))
        .OnTrigger(HandKey::Open, opening, {.next = afterwards, .fade = 0})
        .AddState(HandKey::Waiting, waiting)
        .OnTrigger(HandKey::x, DrawX(yaw), {.next = afterwards})
        .OnTrigger(HandKey::o, DrawO(yaw), {.next = afterwards})
        .OnTrigger(HandKey::Line, line, {.fade = 0.05f});
    auto& detector = hand.Add<AnimEventTriggerDetector>();
    auto& brush = hand.Add<Brush>(
        {._tip = hand.GetChild("Tip"), ._canvas = paint, ._paint = Material{XColor}.Gloss(0.8f).NoShadow()});
    brush.SetEnabled(false);
    return hand.Add<Hand>({._animator = animator,
                           ._animEventTriggerDetector = detector,
                           ._painter = brush,
                           ._bristles = hand.GetChild("Bristles").Get<Model>(),
                           ._xColor = XColor,
                           ._oColor = OColor});
}

SceneObject& BuildToken(SceneObject& group, const std::string& mark, float x, SceneObject& hint) {
    // The names matter: the opening clip scales "X" and "O", and the tutorial looks up "X".
    SceneObject& token = group.AddChild(mark == "x" ? "X" : "O", {{x, 0, 0}});
    // The idle swing moves this face alone, so it does not disturb the token's scaling or its
    // collider.
    SceneObject& face = token.AddChild("Face", {{}, {-75, 0, 0}});
    Art::Add(face, Art::Cylinder{0.74f, 0.18f, 0.08f}, Cream);
    Art::Add(face, Art::Ring{0.74f, 0.07f}, Brass);
    if (mark == "x") {
        for (const float turn : {45.0f, -45.0f})
            Art::Add(face, Art::Box{{1.05f, 0.2f, 0.28f}, 0.12f}, XColor, {{0, 0.12f, 0}, {0, turn, 0}});
    } else {
        Art::Add(face, Art::Ring{0.38f, 0.14f}, OColor, {{0, 0.12f, 0}});
    }
    Art::Animate(face, Clip{}.Y(Curve::Swing(0, 0.15f, 1.6f)).Roll(Curve::Swing(-6, 6, 2.3f)), x > 0 ? 0.5f : 0);
    token.Add<Collider>({.volume = Volume::Sphere(0.85f)});
    token.Add<XOSymbol>({mark, token.Add<Touch>({._hint = hint})});
    return token;
}

XOSelectButtonGroup& BuildSymbolButtons(SceneObject& root, SceneObject& hint) {
    SceneObject& group = root.AddChild("SymbolButtons", {{0, 1.05f, -0.7f}});
    SceneObject& x = BuildToken(group, "x", -0.95f, hint);
    SceneObject& o = BuildToken(group, "o", 0.95f, hint);
    // O stays at 0 for the first 0.1 seconds, then repeats X's pop with its overshoot. The whole
    // lasts 0.5 seconds, so played backwards it is over before ButtonsGoneSeconds, 0.6, switches
    // the group off.
    Clip opening = Clip{}
                       .On("X")
                       .Scale({{0, 0}, {0.25f, 1.15f}, {0.4f, 1}})
                       .On("O")
                       .Scale({{0, 0}, {0.1f, 0}, {0.35f, 1.15f}, {0.5f, 1}});
    auto& animator = group.Add<Animator>();
    animator.StartIn(ButtonsKey::Closed, Clip{}.On("X").Scale(0).On("O").Scale(0))
        .OnTrigger(ButtonsKey::Open, opening, {.fade = 0, .speedFloat = NameOf(ButtonsKey::Speed)});
    return group.Add<XOSelectButtonGroup>(
        {._animator = animator, ._xButton = x.Get<XOSymbol>(), ._oButton = o.Get<XOSymbol>()});
}

Camera& BuildCamera(SceneObject& root) {
    Camera& camera = AddGameCamera(root, BoardView, BoardAim, 51);
    const Vec3 board = ToEuler(Facing(BoardAim - BoardView));
    const Vec3 intro = ToEuler(Facing(IntroAim - IntroView));
    // The glide starts from an offset to the final view, here (0, -3.6, -2.8). Both views look
    // straight ahead from x 0, so pitch is the only angle that differs: about 10.5 degrees
    // downwards at first, 34 at the end.
    AddIntroGlide(camera,
                  {.from = IntroView - BoardView, .pitch = intro.x - board.x, .cue = NameOf(CameraCue::CameraSet)});
    camera.Object().Add<AnimEventTriggerDetector>();
    return camera;
}

SceneObject& BuildTurnSign(Canvas& canvas) {
    // What AddPill returns sits inside the pill, so its parent is taken to swing and hide the sign
    // as a whole.
    SceneObject& sign = *Art::AddPill(canvas.Object(), "YourTurn", "Your turn",
                                      {Anchor::Bottom, {0, Art::BannerHeight + 70}, {330, 96}}, Palette::Sun)
                             .Object()
                             .Parent();
    Art::Animate(sign, Clip{}.Scale(Curve::Swing(1, 1.06f, 1)));
    sign.SetActive(false);
    return sign;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("XoX");
    Canvas& canvas = AddGameCanvas(root);
    Art::AddRibbon(canvas.Object(), "Goal", "Get three in a row", Plum,
                   {Anchor::Top, {0, -Art::HudHeight - 70}, {760, 120}});
    SceneObject& pick = AddHint(canvas, "Pick X or O");

    Camera& camera = BuildCamera(root);
    Art::Peg& host = BuildBooth(root);
    XoXBoard& board = BuildBoard(root);
    SceneObject& paint = board.Object().GetChild("Paint");
    Hand& player = BuildHand(root, paint, "PlayerHand", Blue, Palette::Sun, {{2.0f, 1.9f, -1.1f}, {0, -25, 0}});
    // Stands on the far side, turned nearly round to face the player, and paints on the same
    // object as the player's hand.
    Hand& opponent = BuildHand(root, paint, "OpponentHand", Plum, Mint, {{-2.6f, 1.9f, 3.4f}, {0, 168, 0}});
    XOSelectButtonGroup& buttons = BuildSymbolButtons(root, pick);
    buttons.SymbolSelected.Add(&pick, [&pick, &buttons](const std::string&) {
        // Once closed, the buttons must not catch the touches meant for the cells below them.
        Tween::After(pick, Tuning::ButtonsGoneSeconds, [&buttons] { buttons.Object().SetActive(false); });
    });

    // XoXRules shows these steps by index, so their order must stay. From and To are the same
    // object, as each step points at one place.
    auto& tutorial = root.Add<EasyTutorialHandler>({{{.RenderingCamera = camera,
                                                      .FromObject = board.GetPiece({1, 1}).Object(),
                                                      .ToObject = board.GetPiece({1, 1}).Object()},
                                                     {.RenderingCamera = camera,
                                                      .FromObject = buttons.Object().GetChild("X"),
                                                      .ToObject = buttons.Object().GetChild("X")}}});
    Emitter& confetti = Art::AddEffect(root, Art::Effect::Confetti, {{0, 0.5f, 1}, {}, 1.6f});

    auto& rules =
        root.Add<XoXRules>({._cameraAnimator = camera.Object().Get<Animator>(),
                            ._cameraAnimEventTriggerDetector = camera.Object().Get<AnimEventTriggerDetector>(),
                            ._opponent = host.Object(),
                            ._xoSelectButtonGroup = buttons,
                            ._board = board,
                            ._playerHand = player,
                            ._aiHand = opponent,
                            ._tutorial = tutorial,
                            ._host = host,
                            ._turnSign = BuildTurnSign(canvas),
                            ._confetti = confetti});
    return root.Add<XoXMinigameManager>(
        {._rules = rules},
        {.camera = camera,
         .canvas = canvas,
         .render = OpenAirLight(root, {.skyHeight = 0.4f, .shadowReach = 30, .fogFrom = 30, .fogTo = 90}),
         .hideRestartButton = true});
}

}  // namespace
}  // namespace XoX

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::XoX>() {
    return {.LevelCount = 1, .Build = XoX::BuildGame};
}
