/*
 * Builds the whole stall in code and wires it into a playable game. PrefabOf hands out BuildGame,
 * which makes the booth, the hoop, the scoreboard and the rack first, because the rules component
 * is then given references to their parts. In play, the swipe on the touch surface feeds the
 * rules, the hoop's triggers report baskets through OnScored, and the worker's animator answers
 * them. The constants at the top are shared by several builders, so moving the rim or the counter
 * shifts what is placed from them.
 */
#include "art/Peg.h"
#include "minigames/common/Stage.h"
#include "minigames/set1/basket_shoot/Levels.h"
#include "minigames/set1/basket_shoot/Looks.h"
#include "minigames/set1/basket_shoot/ShootOut.h"

namespace BasketShoot {
namespace {

using namespace Palette;

constexpr float BallRadius = 0.24f;
// A little over three times the ball's radius, which leaves a shot some room for error. The
// backboard, net and scoreboard are placed from it.
constexpr float RimRadius = 0.78f;
constexpr float RimTube = 0.045f;
// In the root's space. The ball's lowest point is at 2.2 - 0.24 = 1.96, just over the tee's centre
// at 1.85 + 0.1 = 1.95. The height is not derived from CounterTop or BallRadius, so a change to
// either needs a new one here.
const Vec3 BallSpot{0, 2.2f, 0.6f};
// Also the origin of everything under the hoop, where a height of -RimCentre.y is therefore the
// floor.
const Vec3 RimCentre{0, 1.9f, 4.4f};
constexpr float CounterTop = 1.85f;

Material Paint(Color color, Pattern pattern = {}) { return Material{color, std::move(pattern)}.Gloss(0.35f); }

/// A bucket of spare balls on one side of the counter, and the prize cup on the other.
void BuildCounterTop(SceneObject& counter) {
    // The counter's plank is 0.12 thick and centred on CounterTop, so things stand on it at
    // CounterTop + 0.06.
    SceneObject& bucket = counter.AddChild("Bucket", {{-0.72f, CounterTop + 0.06f, 0.4f}, {}, 0.5f});
    Art::Add(bucket, Art::Lathe{{{0, 0}, {0.42f, 0}, {0.5f, 0.45f}, {0.46f, 0.45f}, {0.38f, 0.04f}, {0, 0.04f}}},
             Paint(Blue, Pattern::Stripes(Lighter(Blue, 0.3f), 0.08f, Axis::Up)));
    constexpr Color Spares[] = {Mint, Palette::Sky, Coral};
    for (int i = 0; i < 3; ++i) {
        // The spares sit a third of a turn apart, at 20, 140 and 260 degrees, each 0.06 higher
        // than the last so that they look heaped.
        const float angle = Radians(120.0f * float(i) + 20);
        Art::Add(bucket, Art::Ball{0.2f}, Material{Spares[i], Pattern::Wedges(Cream, 6)}.Gloss(0.7f),
                 {{0.2f * std::cos(angle), 0.42f + 0.06f * float(i), 0.2f * std::sin(angle)}, {float(40 * i), 0, 20}});
    }
    SceneObject& cup = counter.AddChild("Cup", {{0.74f, CounterTop + 0.06f, 0.45f}, {}, 0.42f});
    Art::Add(cup,
             Art::Lathe{{{0, 0},
                         {0.24f, 0},
                         {0.24f, 0.08f},
                         {0.07f, 0.14f},
                         {0.06f, 0.36f},
                         {0.3f, 0.62f},
                         {0.34f, 0.8f},
                         {0.3f, 0.8f},
                         {0, 0.7f}},
                        true},
             Material{Brass}.Gloss(0.95f));
    Art::AddPair(cup, Art::Ring{0.12f, 0.03f}, Brass, {{0.32f, 0.62f, 0}, {90, 0, 0}});
    // Linear keys keep the turn even, at 60 degrees a second, and it ends facing the way it began.
    Art::Animate(cup, Clip{}.Yaw(Curve::Linear({{0, 0}, {6, 360}})));
}

/// The stall's boards, the mat under the hoop, and the wall behind with its rows of lights.
void BuildStallBack(SceneObject& booth) {
    // Centred 0.2 below zero and 0.4 thick, so the top of the boards is the floor at y = 0.
    Art::Add(booth, Art::Box{{12, 0.4f, 14}, 0.1f}, Art::Timber(Lighter(Wood, 0.05f), 0.3f, 0.9f), {{0, -0.2f, 4}});
    // Raised 0.02 off the boards, since two surfaces in the same plane would flicker.
    Art::Add(booth, Art::Sheet{{4.4f, 5}}, Material{Mint, Pattern::Checks(Lighter(Mint, 0.25f), 0.6f)}.Matte(),
             {{0, 0.02f, 4.2f}});
    Art::Add(booth, Art::Box{{12, 9, 0.5f}, 0}, Paint(Darker(Plum, 0.15f), Pattern::Stripes(Plum, 0.5f)),
             {{0, 4.5f, 7.2f}});
    // Rows at heights 3.3, 4.0 and 4.7. The wall's front face is at 7.2 - 0.25 = 6.95, so bulbs at
    // 6.9 sit just in front of it.
    for (int row = 0; row < 3; ++row) {
        const float y = 3.3f + 0.7f * float(row);
        Art::AddBulbs(booth, {-2.6f, y, 6.9f}, {2.6f, y, 6.9f}, 9, 0.07f);
    }
}

/// A striped curtain, a pole and balloons on each side.
void BuildStallSides(SceneObject& booth) {
    // The sign mirrors each x, so both sides stay the same distance from the middle.
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(booth, Art::Box{{0.4f, 9, 9}, 0.1f},
                 Paint(Palette::Sky, Pattern::Stripes(Cream, 0.45f, Axis::Forward)), {{side * 2.7f, 4.5f, 3.2f}});
        Art::AddPole(booth, 4.6f, Coral, {{side * 2.35f, 0, 1.3f}});
        Art::AddBalloons(booth, {Palette::Sun, Coral, Mint}, {{side * 2.1f, 3.6f, 6.4f}, {}, 0.8f});
    }
}

/// The scalloped pelmet across the top of the opening.
void BuildValance(SceneObject& booth) {
    SceneObject& valance = booth.AddChild("Valance", {{0, 5.3f, 1.4f}});
    Art::Add(valance, Art::Box{{6, 0.7f, 0.3f}, 0.08f}, Paint(Coral, Pattern::Stripes(Cream, 0.5f)));
    // Nine scallops 0.675 apart run from -2.7 to -2.7 + 8 * 0.675 = 2.7, so the row is centred.
    // Count, step and start have to change together.
    Art::AddScallops(valance, {-2.7f, -0.38f, 0}, 0.675f, 9, 0.34f, {1, 0.7f, 0.5f}, Coral, Cream);
}

/// The striped counter in front, with the tee that the balls wait on.
void BuildCounter(SceneObject& booth) {
    // Set at the depth of BallSpot, which is why the tee below can use a z of 0 and still be under
    // the ball.
    SceneObject& counter = booth.AddChild("Counter", {{0, 0, 0.6f}});
    Art::Add(counter, Art::Box{{6, CounterTop, 1.1f}, 0.1f}, Paint(Cream, Pattern::Stripes(Coral, 0.4f)),
             {{0, CounterTop / 2, 0}});
    Art::Add(counter, Art::Box{{6.2f, 0.12f, 1.3f}, 0.05f}, Art::Timber(Darker(Wood, 0.1f)), {{0, CounterTop, 0}});
    BuildCounterTop(counter);
    Art::Add(counter, "Tee", Art::Ring{0.16f, 0.04f}, Brass, {{BallSpot.x, CounterTop + 0.1f, 0}});
    Art::Add(counter, Art::Cylinder{0.05f, 0.1f}, Brass, {{BallSpot.x, CounterTop + 0.08f, 0}});
}

/// A fairground stall: a striped counter in front, curtains at the sides, a wall of lights behind.
void BuildBooth(SceneObject& root) {
    SceneObject& booth = root.AddChild("Booth");
    BuildStallBack(booth);
    BuildStallSides(booth);
    BuildValance(booth);
    BuildCounter(booth);
}

// Makes one ball, held still on the tee: its body is kinematic, has no gravity, and its constant
// push is off until something enables it. Only ball 0 starts active.
BasketballBehaviour& BuildBall(SceneObject& parent, int number) {
    SceneObject& ball = parent.AddChild("Ball", {BallSpot});
    // BallBounce finds this child by the name "Look" and squashes it alone; the collider is on the
    // parent, so the ball's physical shape stays round.
    Art::Add(ball, "Look", Art::Ball{BallRadius},
             Material{Coral, Pattern::Wedges(Lighter(Palette::Sun, 0.2f), 6)}.Gloss(0.7f));
    auto& body = ball.Add<Body>({.kinematic = true, .mass = BallMass, .drag = 0.05f, .gravity = false});
    auto& collider = ball.Add<Collider>({.volume = Volume::Sphere(BallRadius), .friction = 0.5f, .bounce = 0.55f});
    auto& push = ball.Add<ConstantForce>();
    push.SetEnabled(false);
    ball.Add<BallBounce>();
    ball.SetActive(number == 0);
    // A force held for one physics step changes speed by force * step / mass, so these are speeds
    // turned into forces. Dividing the lift by MostLift makes a full push of MostLift worth
    // LiftSpeed, and half of it worth half that speed.
    return ball.Add<BasketballBehaviour>({.Physics = {._zForce = ForwardSpeed * BallMass / Time::Step,
                                                      ._acceleration = LiftSpeed * BallMass / Time::Step / MostLift,
                                                      .Rigidbody = body,
                                                      .Collider = collider,
                                                      .ConstantForce = push},
                                          ._gestureFactor = SwipeFactor,
                                          ._mostLift = MostLift,
                                          ._mostSpin = MostSpin,
                                          ._shootSeconds = ShootSeconds,
                                          ._putAwaySeconds = PutAwaySeconds});
}

// Gives the figure its two moves: First is a dizzy sway of 0.55 seconds, Second a joyful spinning
// hop of 0.42. Both fall back to Idle. A ball that hits him picks either at random, while a basket
// plays Second.
Animator& AddWorkerMoves(Art::Peg& peg) {
    const Clip ouch = Clip{}
                          .On("Body")
                          .Roll({{0, 0}, {0.1f, -20}, {0.3f, 12}, {0.55f, 0}})
                          .On("ArmL")
                          .Roll({{0, 0}, {0.15f, 120}, {0.55f, 0}})
                          .On("ArmR")
                          .Roll({{0, 0}, {0.15f, -120}, {0.55f, 0}});
    const Clip hop = Clip{}
                         .On("Body")
                         .Y({{0, 0}, {0.2f, 0.6f}, {0.42f, 0}})
                         .Yaw({{0, 0}, {0.42f, 360}})
                         .On("ArmR")
                         .Roll({{0, 0}, {0.1f, 150}, {0.42f, 0}});
    // The triggers are registered under the names of the same WorkerKey values that are passed to
    // SetTrigger, so the two cannot drift apart.
    peg.OnTrigger(NameOf(WorkerKey::First), {ouch, Art::Mood::Dizzy},
                  {.next = NameOf(Art::PegKey::Idle), .fade = 0.05f})
        .OnTrigger(NameOf(WorkerKey::Second), {hop, Art::Mood::Joy},
                   {.next = NameOf(Art::PegKey::Idle), .fade = 0.05f});
    return peg.GetAnimator();
}

/// A peg in a striped shirt who stands by the hoop, ducks when a ball hits him and hops at every basket.
HoopWorkerBehaviour& BuildWorker(SceneObject& hoop) {
    Art::Peg& peg =
        Art::AddPeg(hoop, "Worker", {Cream, Art::Hat::Cap, Coral}, {{1.25f, -RimCentre.y, 0.35f}, {0, 205, 0}, 0.8f});
    SceneObject& worker = peg.Object();
    // The centre is half the capsule's height, 2.3 / 2 = 1.15, which puts its lower end at the
    // figure's feet.
    worker.Add<Collider>({.volume = Volume::Capsule(0.55f, 2.3f), .centre = {0, 1.15f, 0}, .bounce = 0.4f});
    return worker.Add<HoopWorkerBehaviour>({._animator = AddWorkerMoves(peg)});
}

// The parts of the hoop that BuildGame connects to the rules and to the worker's reactions. The
// scene objects own them; these are references.
struct Hoop {
    Ref<DownScoreTrigger> down;
    Ref<Cloth> net;
    Ref<Emitter> sparks;
    Ref<HoopWorkerBehaviour> worker;
};

/// The backboard on its post, the rim that shakes, its net and its two triggers.
Hoop BuildHoop(SceneObject& root) {
    SceneObject& hoop = root.AddChild("Hoop", {RimCentre});
    // Measured from the rim's centre: 0.78 + 0.3 = 1.08, so the face of the 0.14 thick board is at
    // 1.01, clear of the rim.
    const float boardZ = RimRadius + 0.3f;
    SceneObject& board = hoop.AddChild("Backboard", {{0, 0.75f, boardZ}});
    Art::Add(board, Art::Box{{2.5f, 1.7f, 0.14f}, 0.06f}, Paint(Cream));
    // Four strips make the target square. The uprights span -0.64 to 0.14, exactly the outer edges
    // of the two bars, so the corners close. At z -0.08 they stand 0.03 proud of the board's face.
    for (const auto& [size, place] : {std::pair{Vec3{1.1f, 0.08f, 0.04f}, Vec3{0, 0.1f, -0.08f}},
                                      {Vec3{1.1f, 0.08f, 0.04f}, Vec3{0, -0.6f, -0.08f}},
                                      {Vec3{0.08f, 0.78f, 0.04f}, Vec3{-0.51f, -0.25f, -0.08f}},
                                      {Vec3{0.08f, 0.78f, 0.04f}, Vec3{0.51f, -0.25f, -0.08f}}}) {
        Art::Add(board, Art::Box{size, 0.02f}, Coral, {place});
    }
    Art::Add(board, Art::Box{{2.62f, 0.12f, 0.2f}, 0.05f}, Blue, {{0, 0.86f, 0}});
    board.Add<Collider>({.volume = Volume::Box({2.5f, 1.7f, 0.14f}), .bounce = 0.45f});
    board.Add<PanyeTriggerBehaviour>();
    Art::AddRod(hoop, {0, -RimCentre.y, boardZ + 0.2f}, {0, 0.6f, boardZ + 0.2f}, 0.09f, Paint(Blue));

    // What hangs from the pivot shakes together: rim, bracket and net. The backboard, the triggers
    // and the worker are children of the hoop itself and stay still, so a shake never moves the
    // scoring zones.
    SceneObject& pivot = hoop.AddChild("Pivot");
    SceneObject& rim = pivot.AddChild("Rim");
    const Art::Ring ring{RimRadius, RimTube};
    rim.Add<Model>(ring, Material{Coral}.Gloss(0.8f));
    // A mesh volume keeps the ring's hole open for the ball; a box or a sphere would close it.
    // Sharing one ring with the model keeps what is seen and what is hit alike.
    rim.Add<Collider>({.volume = Volume::Mesh(ring), .bounce = 0.4f});
    rim.Add<HoopTriggerBehaviour>({._pivot = pivot});
    Art::Add(pivot, Art::Box{{0.16f, 0.06f, 0.34f}, 0.02f}, Coral, {{0, 0, RimRadius + 0.15f}});

    auto& net = pivot.AddChild("Net").Add<Cloth>({.pattern = ClothPattern::Net(RimRadius - 0.01f, 0.44f, 0.85f, 18, 6),
                                                  .damping = 0.06f,
                                                  .thickness = 0.035f,
                                                  .knotMass = 0.004f,
                                                  .threadWidth = 0.04f,
                                                  .material = Material{Cream}.Gloss(0.2f)});

    // The lower box spans -0.24 to -0.04 from the rim's plane and the upper one 0.01 to 0.51. A
    // falling ball of radius 0.24 touches the lower from a centre height of 0.2 and leaves the
    // upper only at -0.23, so it is still holding the lower one on when it arrives there.
    SceneObject& downObject = hoop.AddChild("DownTrigger", {{0, -0.14f, 0}});
    downObject.Add<Collider>({.volume = Volume::Box({1.0f, 0.2f, 1.0f}), .trigger = true});
    auto& down = downObject.Add<DownScoreTrigger>();
    // Starts off; the upper trigger switches it on when something enters.
    downObject.SetActive(false);
    SceneObject& upObject = hoop.AddChild("UpTrigger", {{0, 0.26f, 0}});
    upObject.Add<Collider>({.volume = Volume::Box({1.4f, 0.5f, 1.4f}), .trigger = true});
    upObject.Add<UpScoreTrigger>({._down = down});

    Emitter& sparks = Art::AddEffect(hoop, Art::Effect::Sparks, {{0, -0.3f, 0}, {}, 1.4f});
    return {down, net, sparks, BuildWorker(hoop)};
}

struct Board {
    Ref<Label> score;
    Ref<Label> ballsLeft;
    Ref<Label> caption;
};

/// The sign over the backboard: baskets so far, and balls to go.
Board BuildScoreboard(SceneObject& root, int balls) {
    // A child of the root rather than of the hoop, hence the added RimCentre: it lands at height
    // 1.9 + 1.72 = 3.62.
    SceneObject& sign = root.AddChild("Scoreboard", {RimCentre + Vec3{0, 1.72f, RimRadius + 0.2f}, {}, 0.8f});
    Art::Add(sign, Art::Box{{2.9f, 0.95f, 0.12f}, 0.1f}, Paint(Darker(Plum, 0.35f)));
    // Larger than the dark panel by 0.075 on each side and set further back, so only its edge
    // shows, as a frame.
    Art::Add(sign, Art::Box{{3.05f, 1.1f, 0.08f}, 0.12f}, Paint(Brass), {{0, 0, 0.04f}});
    // The panel's face is at -0.06, so the canvas at -0.08 is drawn just in front of it.
    SceneObject& face = AddWorldCanvas(sign, "Face", {{0, 0, -0.08f}}, {280, 90}).Object();
    // The opening text is fixed here, unlike the ball count, which comes from the stall; a
    // different goal needs this text changed too.
    Label& score = Art::AddTitle(face, "Score", "0/5", 70, {Anchor::Left, {70, 0}, {130, 90}});
    Label& caption = Art::AddTitle(face, "Caption", "Balls", 36, {Anchor::Right, {-90, 14}, {120, 40}});
    Label& left =
        Art::AddTitle(face, "BallsLeft", fmt::format(" {}", balls), 44, {Anchor::Right, {-90, -22}, {120, 46}});
    return {score, left, caption};
}

// The list's order is the throwing order. All the balls are made at the same BallSpot, so those
// after the first have to start inactive or they would overlap on the tee.
std::vector<Ref<BasketballBehaviour>> BuildRack(SceneObject& root, int count) {
    SceneObject& rack = root.AddChild("Balls");
    std::vector<Ref<BasketballBehaviour>> balls;
    for (int i = 0; i < count; ++i) balls.emplace_back(BuildBall(rack, i));
    return balls;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    const Stall& stall = Levels[0];
    SceneObject& root = parent.AddChild("BasketShoot");
    BuildBooth(root);
    const Hoop hoop = BuildHoop(root);
    const Board board = BuildScoreboard(root, stall.balls);
    const auto balls = BuildRack(root, stall.balls);

    Canvas& canvas = AddGameCanvas(root);
    SceneObject& court = AddTouchSurface(canvas);
    court.Add<BasketBossInputManager>({._multiTouch = true, ._hint = AddHint(canvas, "Swipe up to shoot")});

    SceneObject& play = root.AddChild("Gameplay");
    // Only swipes on the court's touch surface are meant for the shot, so the surface has to exist
    // before this.
    auto& swipe = play.Add<FingerSwipe>({.minDistance = SwipeMinPixels, .area = court});
    auto& rules = play.Add<BasketBossGameplayManager>({._hoopParticleSystem = hoop.sparks,
                                                       ._scoreTrigger = hoop.down,
                                                       ._scoreText = board.score,
                                                       ._ballsLeftText = board.ballsLeft,
                                                       ._ballsLeftCaption = board.caption,
                                                       ._balls = balls,
                                                       ._swipe = swipe,
                                                       ._cloth = hoop.net});

    Animator& worker = *hoop.worker->Object().Find<Animator>();
    // The capture binds to the animator itself and not to the local name, so the handler still
    // works after BuildGame returns, for as long as the animator lives.
    hoop.down->OnScored.Add(&worker, [&worker] { worker.SetTrigger(WorkerKey::Second); });
    Camera& camera = AddGameCamera(root, {0, 3.4f, -2.0f}, {0, 1.75f, 4.6f}, 55);
    // Comes last because it takes the rules, the camera and the canvas that were made above.
    auto& manager = root.Add<BasketBossMinigameManager>(
        {._rules = rules}, {.camera = camera, .canvas = canvas, .render = OpenAirLight(root, {.shadowReach = 14})});
    manager.RewardedPopupOpening.Add(&worker, [&worker] { worker.SetTrigger(Art::PegKey::Sulk); });
    return manager;
}

}  // namespace
}  // namespace BasketShoot

// The level count follows the Levels table, which has one stall, the one that BuildGame reads.
template <>
MiniGamePrefab PrefabOf<MiniGameTypes::BasketShoot>() {
    return {.LevelCount = std::size(BasketShoot::Levels), .Build = BasketShoot::BuildGame};
}
