/*
 * Builds the one scene of the marble game: a schoolyard, a lane with solid rails and back stop,
 * the buddy, the player's glove, the marks and the camera's two places. BuildGame is the entry; it
 * hangs everything under one root and hands the rules the components that the other builders
 * return. A throw runs through names shared by clips and code: the throwers set ThrowKey triggers,
 * the clips built here raise the cue Release, and the marble is let go on that cue. The listeners
 * at the end turn the rules' events into words, confetti and the buddy's mood.
 */
#include "art/Hand.h"
#include "minigames/common/Callout.h"
#include "minigames/common/CameraFollower.h"
#include "minigames/common/Stage.h"
#include "minigames/set1/closest_marble/Rules.h"
#include "minigames/set1/closest_marble/Tuning.h"

namespace ClosestMarble {
namespace {

using namespace Palette;
using namespace Tuning;

// Each view is a place and the point it looks at. NormalView looks 11.2 metres on and 4.3 down, a
// tilt of about 21 degrees; ZoomView looks 6.2 on and 5.2 down, about 40 degrees, and so sees the
// far half of the lane more from above.
const Vec3 NormalView{0, 4.3f, -6.6f};
const Vec3 NormalAim{0, 0, 4.6f};
const Vec3 ZoomView{0, 5.2f, 0.2f};
const Vec3 ZoomAim{0, 0, 6.4f};
const Vec3 IntroFrom{0, 2.6f, -3.5f};  ///< Of the camera's way in, from where it ends: high behind the lane.
constexpr float IntroPitch = -12;
// Has to stay under FirstStageSeconds: at 0.9 against 1, the glide ends a tenth of a second before
// the buddy begins to aim.
constexpr float IntroSeconds = 0.9f;

constexpr float RailHeight = 0.22f;
constexpr float RailWidth = 0.16f;
constexpr float StopHeight = 0.9f;
constexpr float LaneLength = BackStop - LaneStart;

constexpr float SignLead = 1.1f;  ///< Metres of the sign before its line.

constexpr float BuddyScale = 0.7f;
const Vec3 BuddyPlace{-0.9f, 0, -0.3f};
constexpr float GloveScale = 0.45f;
const Pose GlovePose{{0.42f, 2.3f, -3.7f}, {70, 0, 0}, GloveScale};

const Color Asphalt = Mix(Palette::Sky, Ink, 0.45f);
const Color Chalk = Lighter(Cream, 0.3f);
const Color LanePaint = Mix(Palette::Sky, Blue, 0.5f);
const Material MarbleGlass = Material{Palette::Sun, Pattern::Swirl(Blue, 0.08f, 2)}.Gloss(0.95f);
const Material BuddyGlass = Material{Coral, Pattern::Swirl(Cream, 0.08f, 2)}.Gloss(0.95f);
const Art::PegLook BuddyLook{Mint, Art::Hat::Beanie, Coral};

Pose ViewPose(Vec3 position, Vec3 aim) { return {position, ToEuler(Facing(aim - position))}; }

// Adds a part of the lane that marbles can strike. The drawn box and the collider take the same
// size, so what is seen and what is hit stay alike, and the part goes on LaneLayer. Chalk and
// target are added with Art::Add alone and get neither. The back stop is the one part that passes
// a bounce.
void AddSolid(SceneObject& lane, std::string name, Vec3 size, Vec3 centre, const Material& look, float bounce = 0) {
    SceneObject& part = lane.AddChild(std::move(name), {centre});
    part.SetLayer(LaneLayer);
    Art::Add(part, Art::Box{size, 0.03f}, look);
    part.Add<Collider>({.volume = Volume::Box(size), .friction = 0.5f, .bounce = bounce});
}

/// The chalk lane on the yard, its wooden rails, and the back stop with a target painted on it.
void BuildLane(SceneObject& root) {
    SceneObject& lane = root.AddChild("Lane");
    // The lane reaches from -4.5 to 9, so its long parts are centred on 2.25; half of their 13.5
    // metres is 6.75, which ends them right at the back stop's face.
    const float middle = (LaneStart + BackStop) / 2;
    // A painted lane, banded each metre across, so that how far a marble went reads at a glance.
    AddSolid(lane, "Floor", {2 * LaneHalfWidth + 0.1f, 0.2f, LaneLength}, {0, -0.1f, middle},
             Material{LanePaint, Pattern::Stripes(Lighter(LanePaint, 0.1f), 0.5f, Axis::Forward)}.Matte().NoShadow());
    // Half a rail's width is added to the lane's half width, so that the inner faces stand at 1.25
    // metres and the full 2.5 between them stays free. The floor is 2.6 wide and runs 5
    // centimetres under each rail, which leaves no gap at the joint.
    for (const float side : {-1.0f, 1.0f}) {
        AddSolid(lane, side < 0 ? "RailL" : "RailR", {RailWidth, RailHeight, LaneLength},
                 {side * (LaneHalfWidth + RailWidth / 2), RailHeight / 2, middle}, Art::Timber(Coral, 0.2f));
        Art::Add(lane, Art::Box{{0.05f, 0.004f, LaneLength - 0.2f}, 0}, Material{Chalk}.Matte().NoShadow(),
                 {{side * (LaneHalfWidth - 0.08f), 0.002f, middle}});
    }
    // The box is 0.2 deep and centred 0.1 past BackStop, which puts its near face at z = 9
    // exactly. Its width of 2.82 metres also closes off the ends of both rails.
    AddSolid(lane, "BackStop", {2 * LaneHalfWidth + 2 * RailWidth, StopHeight, 0.2f},
             {0, StopHeight / 2, BackStop + 0.1f}, Art::Timber(Palette::Sun, 0.2f), BackStopBounce);
    Art::Add(lane, Art::Cylinder{0.36f, 0.03f}, Material{Cream, Pattern::Swirl(Coral, 0.12f)}.Matte(),
             {{0, 0.48f, BackStop - 0.01f}, {90, 0, 0}});
    // The throwing line.
    Art::Add(lane, Art::Box{{2 * LaneHalfWidth - 0.1f, 0.004f, 0.07f}, 0}, Material{Chalk}.Matte().NoShadow(),
             {{0, 0.002f, 0}});
    // Ticks beside the right rail at 1.8, 3.6, 5.4 and 7.2 metres from the throwing line. Like the
    // other chalk they are 4 millimetres thick and centred 2 up, so they lie on the floor's top at
    // height 0.
    for (int i = 1; i <= 4; ++i) {
        const float z = 1.8f * float(i);
        Art::Add(lane, Art::Box{{0.3f, 0.004f, 0.04f}, 0}, Material{Chalk.WithAlpha(0.7f)}.Matte().NoShadow(),
                 {{LaneHalfWidth - 0.3f, 0.002f, z}});
    }
}

/// What children left about the yard: a ball, a bench with a satchel, and a jump rope.
void BuildPlayThings(SceneObject& yard) {
    Art::Add(yard, Art::Ball{0.28f}, Material{Coral, Pattern::Stripes(Cream, 0.12f)}.Gloss(0.6f),
             {{2.2f, 0.28f, 2.6f}, {20, 30, 0}});
    SceneObject& bench = yard.AddChild("Bench", {{2.7f, 0, 6.8f}, {0, -80, 0}});
    Art::Add(bench, Art::Box{{1.8f, 0.1f, 0.5f}, 0.03f}, Art::Timber(Palette::Wood), {{0, 0.45f, 0}});
    Art::Add(bench, Art::Box{{1.8f, 0.35f, 0.08f}, 0.03f}, Art::Timber(Palette::Wood), {{0, 0.75f, 0.22f}});
    for (const float x : {-0.75f, 0.75f})
        Art::Add(bench, Art::Box{{0.1f, 0.45f, 0.45f}, 0.02f}, Material{Blue}.NoShadow(), {{x, 0.22f, 0}});
    Art::Add(bench, Art::Box{{0.5f, 0.4f, 0.25f}, 0.1f}, Material{Plum, Pattern::Band(Palette::Sun, 0.55f, 0.7f)},
             {{-0.3f, 0.7f, -0.02f}});
    // The handles below repeat the rope's two end points, so a change to one needs the same change
    // to the other.
    Art::AddRod(yard, {-2.2f, 0.02f, 7.6f}, {-3.4f, 0.02f, 8.8f}, 0.025f, Material{Mint}.NoShadow());
    for (const Vec3 end : {Vec3{-2.2f, 0.05f, 7.6f}, Vec3{-3.4f, 0.05f, 8.8f}})
        Art::Add(yard, Art::Capsule{0.05f, 0.3f}, Art::Timber(Coral), {end, {0, 0, 90}});
}

/// A red-brick school behind a fence, trees and bushes at the yard's edge, and chalk games on the ground.
void BuildSchoolyard(SceneObject& root) {
    SceneObject& yard = root.AddChild("Schoolyard");
    // The ground's top comes to -0.02, a little under the lane and the grass, whose tops are at 0.
    // Faces in the same plane would flicker against each other.
    Art::Add(yard, Art::Box{{60, 0.2f, 60}, 0},
             Material{Asphalt, Pattern::Dots(Darker(Asphalt, 0.1f), 0.5f, 0.06f)}.Matte().NoShadow(),
             {{0, -0.12f, 16}});
    // Grass beyond the court, either side.
    for (const float side : {-1.0f, 1.0f})
        Art::Add(yard, Art::Box{{20, 0.2f, 60}, 0},
                 Material{Grass, Pattern::Dots(Lighter(Grass, 0.12f), 0.6f, 0.1f)}.Matte().NoShadow(),
                 {{side * 15, -0.1f, 16}});
    // Painted hopscotch squares beside the lane: one, two, one, two, one.
    const Color squares[] = {Coral, Palette::Sun, Mint, Palette::Sky, Plum, Coral, Palette::Sun};
    int square = 0;
    // Even rows lay one square and odd rows two, 1 + 2 + 1 + 2 + 1 = 7, which is the number of
    // colours above. The index runs on across the rows, so a further row needs further colours, or
    // it reads past the array.
    for (int row = 0; row < 5; ++row) {
        const float z = 1.6f + 0.5f * float(row);
        for (const float x : row % 2 == 0 ? std::vector{-2.2f} : std::vector{-2.45f, -1.95f})
            Art::Add(yard, Art::Box{{0.45f, 0.01f, 0.45f}, 0}, Material{squares[square++]}.Matte().NoShadow(),
                     {{x, 0.005f, z}});
    }
    Art::Add(yard, Art::Ring{0.5f, 0.03f}, Material{Palette::Sun}.Matte().NoShadow(),
             {{2.9f, 0, 2.5f}, {}, {1, 0.1f, 1}});
    BuildPlayThings(yard);

    SceneObject& school = yard.AddChild("School", {{0, 0, 27}});
    Art::Add(school, Art::Box{{26, 8, 3}, 0.1f}, Material{Coral, Pattern::Checks(Darker(Coral, 0.12f), 0.35f)}.Matte(),
             {{0, 4, 0}});
    Art::Add(school, Art::Box{{27, 0.6f, 3.6f}, 0.1f}, Cream, {{0, 8.2f, 0}});
    Art::Add(school, Art::Box{{8, 3, 3.2f}, 0.1f}, Plum, {{0, 9.9f, 0}});
    Art::Add(school, Art::Cylinder{1, 0.2f}, Cream, {{0, 9.9f, -1.7f}, {90, 0, 0}});
    Art::Add(school, Art::Ring{1, 0.1f}, Brass, {{0, 9.9f, -1.8f}, {90, 0, 0}});
    for (int row = 0; row < 2; ++row) {
        for (int column = -3; column <= 3; ++column) {
            // The door stands here: it fills the wall from 0 to 3.2 metres, and this window would
            // span 1.45 to 3.15.
            if (row == 0 && column == 0) continue;
            Art::Add(school, Art::Box{{1.8f, 1.7f, 0.2f}, 0.08f}, Material{Palette::Sky, Pattern::Gingham(Cream, 0.9f)},
                     {{3.2f * float(column), 2.3f + 3 * float(row), -1.55f}});
        }
    }
    Art::Add(school, Art::Box{{2.4f, 3.2f, 0.3f}, 0.1f}, Art::Timber(Blue), {{0, 1.6f, -1.5f}});

    SceneObject& fence = yard.AddChild("Fence", {{0, 0, 15}});
    // Nineteen posts from -9.9 to 9.9. The 21-metre rails run 0.6 past the last post's centre at
    // either end, so a change of spacing or count needs a new rail length.
    for (int post = -9; post <= 9; ++post)
        Art::Add(fence, Art::Box{{0.18f, 1.4f, 0.12f}, 0.05f}, Cream, {{1.1f * float(post), 0.7f, 0}});
    for (const float y : {0.45f, 1.05f}) Art::Add(fence, Art::Box{{21, 0.16f, 0.08f}, 0.03f}, Mint, {{0, y, -0.08f}});

    const Art::Prop props[] = {
        {Art::Prop::Kind::Tree, Grass, {{-7, 0, 17}}},
        {Art::Prop::Kind::Tree, Mint, {{7.5f, 0, 18}}},
        {Art::Prop::Kind::Bush, Grass, {{-4.5f, 0, 14}}},
        {Art::Prop::Kind::Bush, Mint, {{5, 0, 14.2f}}},
        {Art::Prop::Kind::Tree, Grass, {{-11, 0, 12}, {}, 1.2f}},
        {Art::Prop::Kind::Tree, Mint, {{11, 0, 11}, {}, 1.2f}},
        {Art::Prop::Kind::Cloud, White, {{-6, 15, 40}, {}, 2}},
        {Art::Prop::Kind::Cloud, White, {{8, 17, 44}, {}, 2.4f}},
    };
    Art::AddProps(yard, props);
}

// Draws a tick on green or a cross on red. The layers go on from the back: an ink disc 0.12 larger
// than the coloured one leaves a rim, then come the disc and the mark. The cross joins its two
// strokes into one figure, so that a single fill paints it.
TexturePtr MarkSign(bool closer) {
    return Sketch::Shared(closer ? "MarbleCloser" : "MarbleFarther", 128, [closer](Sketch& sketch) {
        const Figure disc = Figure::Circle({}, 0.82f);
        const Color paint = closer ? Green : Red;
        sketch.Fill(disc.Grown(0.12f), Ink).Shade(disc, Lighter(paint, 0.2f), Darker(paint, 0.15f));
        const Figure mark = closer ? Figure::Stroke({{-0.42f, 0.02f}, {-0.12f, -0.3f}, {0.45f, 0.36f}}, 0.2f)
                                   : Figure::Stroke({{-0.36f, -0.36f}, {0.36f, 0.36f}}, 0.2f) |
                                         Figure::Stroke({{-0.36f, 0.36f}, {0.36f, -0.36f}}, 0.2f);
        sketch.Fill(mark, Cream);
    });
}

/// One of the line's two looks: a chalk line across the lane and, over the owner's side of it, a sign.
SceneObject& BuildMarkLook(SceneObject& mark, bool closer, float signSide) {
    SceneObject& look = mark.AddChild(closer ? "Closer" : "NotCloser");
    const Color paint = closer ? Green : Red;
    Art::Add(look, Art::Box{{2 * LaneHalfWidth, 0.012f, 0.07f}, 0}, Material{paint}.Glow(0.35f).NoShadow(),
             {{0, 0.006f, 0}});
    // The sign stands on the near side of its line, so that it is seen in front of the back stop too, and over the
    // rail, so that it hides no marble on the lane, even in the close-up.
    const float x = signSide * (LaneHalfWidth + RailWidth / 2);
    SceneObject& sign = look.AddChild("Sign", {{x, 0.62f, -SignLead}});
    // The stem's foot is 0.6 - 0.22 = 0.38 below the sign's origin, so at 0.24 with the sign at
    // 0.62: just clear of the rail's top at 0.22. The second rod lies along the rail and ties the
    // sign to its line, 1.1 metres farther on.
    Art::AddRod(sign, {0, -0.6f + RailHeight, 0}, {0, -0.2f, 0}, 0.025f, Material{Cream}.NoShadow());
    Art::AddRod(look, {x, RailHeight + 0.01f, -SignLead}, {x, RailHeight + 0.01f, 0}, 0.02f,
                Material{paint}.Glow(0.35f).NoShadow());
    Image& picture = Art::AddSprite(sign, "Mark", MarkSign(closer), Vec2{0.6f});
    picture.Object().Get<WorldCanvas>().facesCamera = true;
    // The swing's low end is the height at which the sign was placed, so the bobbing only lifts it
    // and the stem does not sink into the rail. A change to 0.62 has to be made in both places.
    Art::Animate(sign, Clip{}.Y(Curve::Swing(0.62f, 0.72f, 0.9f)));
    // Both looks start switched off, so a mark shows nothing until its line behaviour is told what
    // to show.
    look.SetActive(false);
    return look;
}

// Index 0 is the buddy's mark, with its sign over the left rail; 1 and 2 are the player's, over
// the right one. Signs of the two throwers therefore do not cover each other when their marbles
// rest at about the same distance.
ClosestMarble_LineBehaviour& BuildMark(SceneObject& root, int index) {
    SceneObject& mark = root.AddChild("Mark" + std::to_string(index));
    const float side = index == 0 ? -1.0f : 1.0f;
    return mark.Add<ClosestMarble_LineBehaviour>(
        {._greenLine = BuildMarkLook(mark, true, side), ._redLine = BuildMarkLook(mark, false, side)});
}

// Makes a marble that hangs in a hand. Its body starts kinematic, so that gravity leaves it alone
// and it follows the holder through the animation. The collider has the drawn ball's radius, and
// the caller's target becomes the point that the marble is shot at.
ClosestMarble_BallMovement& BuildMarble(SceneObject& parent, std::string name, const Material& glass,
                                        SceneObject& target) {
    SceneObject& marble = parent.AddChild(std::move(name));
    Art::Add(marble, Art::Ball{MarbleRadius}, glass);
    marble.Add<Collider>({.volume = Volume::Sphere(MarbleRadius), .friction = 0.6f});
    Body& body =
        marble.Add<Body>({.kinematic = true, .mass = MarbleMass, .drag = MarbleDrag, .angularDrag = MarbleSpinDrag});
    return marble.Add<ClosestMarble_BallMovement>({.shootTarget = target, ._body = body});
}

/// A holder under a scaled part, so that what is put in it at its own pose keeps its size.
SceneObject& AddHolder(SceneObject& part, std::string name, Vec3 at, float partScale) {
    // For the buddy 1 / 0.7 is about 1.43, which undoes the 0.7 above it, so its marble keeps a
    // radius of 0.11 metres; the glove's 1 / 0.45 does the same. The place is still measured in
    // the part's scale: 0.1 at the buddy's hand is 0.07 metres.
    return part.AddChild(std::move(name), {at, {}, 1 / partScale});
}

ClosestMarble_BuddyBehaviour& BuildBuddy(SceneObject& root, SceneObject& freeParent) {
    Art::Peg& peg = Art::AddPeg(root, "Buddy", BuddyLook, {BuddyPlace, {0, 180, 0}, BuddyScale});
    // It waits facing the player, and turns down the lane to aim and throw.
    Art::PegMove aim = Art::PegMoves::AimThrow();
    // The yaw adds to the peg's own 180 degrees, so reaching 180 here faces it down the lane. The
    // turn takes 0.35 seconds, well within the AimSeconds that pass before the throw.
    aim.clip.On("Body").Yaw({{0, 0}, {0.35f, 180}});
    Art::PegMove toss = Art::PegMoves::Throw(NameOf(ThrowKey::Release));
    // Starts at the 180 where the aim ended and goes on to 360 instead of back to 0. That is the
    // same facing as at rest, so the step into Idle shows no spin.
    toss.clip.On("Body").Yaw({{0, 180}, {0.7f, 180}, {1.2f, 360}});
    peg.OnTrigger(NameOf(ThrowKey::ReadyToThrow), aim, {.fade = 0.15f})
        .OnTrigger(NameOf(ThrowKey::Throw), toss, {.next = NameOf(Art::PegKey::Idle), .fade = 0.05f});
    // The path has to match the names of the peg's parts. The holder hangs from the hand, so the
    // marble follows the whole arm until it is let go.
    SceneObject& hand = peg.Object().GetChild("Body/Torso/ArmR/HandR");
    SceneObject& holder = AddHolder(hand, "Holding", {0, -0.1f, 0.06f}, BuddyScale);
    SceneObject& target = root.AddChild("BuddyAim", {{0, 1.1f, 3}});
    ClosestMarble_BallMovement& ball = BuildMarble(holder, "BuddyMarble", BuddyGlass, target);
    return peg.Object().Add<ClosestMarble_BuddyBehaviour>({._ball = ball,
                                                           ._ballFreeParent = freeParent,
                                                           ._buddyAnimator = peg.GetAnimator(),
                                                           .minPower = BuddyMinPower,
                                                           .maxPower = BuddyMaxPower});
}

// Builds the glove's cycle: Waiting below, a rise on ReadyToThrow, Holding in a loop, and a flick
// on Throw that ends in Waiting again. Each clip begins at the height where the one before it
// ends, so the hand does not jump between states.
Animator& AnimateGlove(SceneObject& glove) {
    constexpr float Low = -2.6f;
    constexpr float Release = 0.2f;
    const auto shape = [](const Art::HandShape& from, const Art::HandShape& to, float seconds) {
        return Art::HandClip(from, to, seconds);
    };
    Clip waiting = Art::HandClip(Art::HandShape::Cupped());
    waiting.On("Hand").Y(Low);
    Clip ready = Art::HandClip(Art::HandShape::Cupped());
    ready.On("Hand").Y({{0, Low}, {0.4f, 0}}).Pitch({{0, 20}, {0.4f, 0}});
    Clip holding = Art::HandClip(Art::HandShape::Cupped());
    holding.On("Hand").Y(Curve::Swing(0, 0.06f, 1.4f)).Roll(Curve::Swing(-3, 3, 2.1f));
    // The fingers open over the same 0.2 seconds that lead up to the release, so the hand is fully
    // spread at the moment the marble leaves it.
    Clip flick = shape(Art::HandShape::Cupped(), Art::HandShape::Spread(), Release);
    // The hand first draws back for 0.1 seconds, then swings up and forward to the release. It
    // follows through until 0.5 and has sunk back to Low at 0.9, where Waiting holds it.
    flick.On("Hand")
        .Y({{0, 0}, {0.1f, -0.15f}, {Release, 0.2f}, {0.5f, 0.3f}, {0.9f, Low}})
        .Z({{0, 0}, {0.1f, -0.2f}, {Release, 0.5f}, {0.5f, 0.7f}, {0.9f, 0}})
        .Pitch({{0, 0}, {0.1f, 15}, {Release, -35}, {0.5f, -45}, {0.9f, 0}});
    // This cue, not the trigger, is what throws the marble. Without it the hand would flick and
    // the marble would stay in the holder.
    flick.At(Release, NameOf(ThrowKey::Release));
    auto& animator = glove.Add<Animator>();
    animator.StartIn(ThrowKey::Waiting, waiting)
        .OnTrigger(ThrowKey::ReadyToThrow, ready, {.next = NameOf(ThrowKey::Holding), .fade = 0})
        .AddState(ThrowKey::Holding, holding.Loop())
        .OnTrigger(ThrowKey::Throw, flick, {.next = NameOf(ThrowKey::Waiting), .fade = 0.05f});
    return animator;
}

ClosestMarble_PlayerBehaviour& BuildPlayerHand(SceneObject& root, SceneObject& freeParent, Touch& touch) {
    SceneObject& glove = Art::AddHand(root, "PlayerHand", {.cuff = Blue, .sleeve = Palette::Sun}, GlovePose);
    Animator& animator = AnimateGlove(glove);
    SceneObject& holder = AddHolder(glove.GetChild("Hand"), "Holding", {0, 0.42f, -0.35f}, GloveScale);
    SceneObject& target = root.AddChild("PlayerAim", {{0, 2.4f, 3}});
    std::vector<Ref<ClosestMarble_BallMovement>> balls;
    // Both marbles share the holder and start switched off; the player's SetStage switches on the
    // one whose turn it is. Their order in the list is the order of the throws.
    for (const char* name : {"Marble1", "Marble2"}) {
        ClosestMarble_BallMovement& ball = BuildMarble(holder, name, MarbleGlass, target);
        ball.Object().SetActive(false);
        balls.push_back(ball);
    }
    auto& input = glove.Add<ClosestMarble_InputManager>(
        {._touch = touch, ._fingerToPowerMultiplier = FingerToPower, ._minPower = MinPower, ._maxPower = MaxPower});
    return glove.Add<ClosestMarble_PlayerBehaviour>({._inputController = input,
                                                     ._handAnimator = animator,
                                                     ._balls = balls,
                                                     ._ballHandParent = holder,
                                                     ._ballFreeParent = freeParent});
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("ClosestMarble");
    Canvas& canvas = AddGameCanvas(root);
    Art::AddRibbon(canvas.Object(), "Goal", "Roll closest to the wall", Plum,
                   {Anchor::Top, {0, -Art::HudHeight - 70}, {820, 120}});
    SceneObject& hint = AddHint(canvas, "Drag up to flick: too hard bounces back");
    // Hidden at first. The rules hold it as their tutorial, and an accepted flick puts it away
    // through CloseTutorial.
    hint.SetActive(false);
    Touch& touch = AddTouchSurface(canvas).Add<Touch>();

    // The two parents carry the poses and the camera sits under one of them, so changing the view
    // means changing its parent, as PutCameraUnder does.
    SceneObject& normal = root.AddChild("CameraNormal", ViewPose(NormalView, NormalAim));
    SceneObject& zoom = root.AddChild("CameraZoom", ViewPose(ZoomView, ZoomAim));
    Camera& camera = AddGameCamera(normal, {}, Axis::Forward, 50);
    // The camera comes down the yard onto the lane as the level shows; it is done before the buddy's turn.
    AddIntroGlide(camera, {.from = IntroFrom, .pitch = IntroPitch, .seconds = IntroSeconds})
        .SetTrigger(IntroGlideKey::Move);

    BuildSchoolyard(root);
    BuildLane(root);
    // Both throwers free their marbles into this one object. It has no scale and does not move, so
    // a rolling marble is no longer carried along by a hand.
    SceneObject& rolling = root.AddChild("Rolling");
    ClosestMarble_BuddyBehaviour& buddy = BuildBuddy(root, rolling);
    ClosestMarble_PlayerBehaviour& player = BuildPlayerHand(root, rolling, touch);
    std::vector<Ref<ClosestMarble_LineBehaviour>> lines;
    // One mark for each value of stageIndex, 0 to 2, in the order that the rules expect.
    for (int i = 0; i < 3; ++i) lines.push_back(BuildMark(root, i));

    auto& rules = root.Add<ClosestMarble_Gameplay>({._player = player,
                                                    ._buddy = buddy,
                                                    ._gameCamera = camera,
                                                    ._cameraNormalParent = normal,
                                                    ._cameraZoomInParent = zoom,
                                                    ._lines = lines,
                                                    ._tutorial = hint},
                                                   {._winSeconds = EndSeconds, ._lossSeconds = EndSeconds});
    Callout& say = AddCallout(canvas.Object(), "Say", {Anchor::Top, {0, -Art::HudHeight - 220}, {820, 110}});
    // Only the second marble is announced: it comes when the first fell short, while the first
    // needs no words.
    rules.MarbleReady.Add(&root, [&say](int marble) {
        if (marble == 2) say.Say("Not closer: one more marble!", Palette::Sun, SecondMarbleWordSeconds);
    });
    Emitter& confetti = Art::AddEffect(root, Art::Effect::Confetti, {{0, 0.3f, BackStop - 1.5f}, {}, 1.4f});
    Art::Peg& peg = buddy.Object().Get<Art::Peg>();
    // The listener keeps references to parts of the scene, so they must live as long as these
    // rules; all of them hang under root. The buddy's mood is the reverse of the player's result:
    // it sulks at a win and cheers at a loss.
    rules.Decided.Add(&root, [&confetti, &peg, &rules, &normal](bool won) {
        peg.GetAnimator().SetTrigger(won ? Art::PegKey::Sulk : Art::PegKey::Victory);
        // A loss goes back to the whole lane, where the short marks and the cheering buddy are.
        won ? confetti.Play() : rules.PutCameraUnder(normal);
    });
    return root.Add<ClosestMarble_MinigameManager>(
        {._rules = rules},
        {.camera = camera,
         .canvas = canvas,
         .render = OpenAirLight(root, {.skyHeight = 0.45f, .shadowReach = 24, .fogFrom = 30, .fogTo = 80}),
         .hideRestartButton = true});
}

}  // namespace
}  // namespace ClosestMarble

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::ClosestMarble>() {
    // One level, as the scene takes no level number. BuildGame has internal linkage, so this
    // specialization has to stay in the same source file.
    return {.LevelCount = 1, .Build = ClosestMarble::BuildGame};
}
