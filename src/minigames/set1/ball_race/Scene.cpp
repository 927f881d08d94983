/*
 * Builds the whole booth in code and wires it together: scenery, lane, horses' board, bulbs,
 * balls, camera, touch and rules. The builders hand back references, which BuildGame passes to the
 * components that need them, so parts are built before whatever refers to them. The lane's pieces
 * share its tilted space, with z running up the lane and y 0 at the deck's top. Balls roll on
 * solid colliders, while the holes and the pool are triggers below the deck. Some lists are
 * matched by position alone, such as the balls with their colliders and the rivals with their
 * horses.
 */
#include "minigames/common/Stage.h"
#include "minigames/common/Touch.h"
#include "minigames/set1/ball_race/Race.h"
#include "minigames/set1/ball_race/SpentBall.h"
#include "minigames/set1/ball_race/Spotlight.h"
#include "minigames/set1/ball_race/Tuning.h"

namespace BallRace {
namespace {

using namespace Palette;
namespace Lane = Tuning::Lane;

// The race takes these in turn, so a thrown ball has three other turns to pass before it is needed
// again.
constexpr int BallCount = 4;
constexpr float LaneX = -5.65f;  ///< The middle of the track, where the lane points.
const Vec3 LaneStart{LaneX, 0.7f, -6.1f};
constexpr float BoardZ = 6.8f;
constexpr float RailHeights[] = {3.9f, 5.45f, 7.0f};  ///< The player's rail is the lowest.
constexpr float TrackFrom = 1.4f;
constexpr float TrackTo = -13.0f;
constexpr float LaneThickness = 0.3f;
const Vec3 RigPosition{-7.2f, -3.6f, -4.5f};

Material Paint(Color color, Pattern pattern = {}) { return Material{color, std::move(pattern)}.Gloss(0.35f); }

// Indexed by HoleColor, so the order must stay yellow, blue, red.
constexpr Color HoleColors[] = {Palette::Sun, Blue, Coral};

/// A solid piece of the lane's top that the balls roll on.
void AddDeck(SceneObject& lane, Vec3 size, Vec3 centre, const Material& material, std::string name = "Deck") {
    Model& deck = Art::Add(lane, std::move(name), Art::Box{size, 0.02f}, material, {centre});
    deck.Object().Add<Collider>({.volume = Volume::Box(size), .friction = 0.4f});
}

/// One hole: its coloured frame and painted number on the lane, its well, its trigger and its burst.
void BuildHole(SceneObject& lane, HoleColor color, Vec3 centre) {
    const Color paint = HoleColors[int(color)];
    SceneObject& hole = lane.AddChild("Hole", {centre});
    const float h = Lane::HoleSize;
    // The well's top lies at -0.32 + 0.3 = -0.02, just under the deck's surface, and it is given
    // no collider, so a ball can drop into it.
    Art::Add(hole, Art::Box{{h, 0.6f, h}, 0}, Material{Darker(paint, 0.45f)}.Matte().NoShadow(), {{0, -0.32f, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(hole, Art::Box{{h + 0.16f, 0.04f, 0.08f}, 0.02f}, Paint(paint), {{0, 0.01f, side * (h / 2 + 0.04f)}});
        Art::Add(hole, Art::Box{{0.08f, 0.04f, h}, 0.02f}, Paint(paint), {{side * (h / 2 + 0.04f), 0.01f, 0}});
    }
    SceneObject& number = AddWorldCanvas(hole, "Mark", {{0, 0.02f, h / 2 + 0.3f}, {90, 0, 0}}, {60, 60}).Object();
    // The number is the step a score gives in OnScoreEvent, HoleColor plus one: 1 for yellow, 2
    // for blue, 3 for red. The two must change together.
    Art::AddTitle(number, "Number", std::to_string(int(color) + 1), 48);
    // The trigger spans y -0.4 to -0.2. A ball rolling past on the deck stays above 0 and misses
    // it; one that sinks into the hole reaches it.
    SceneObject& trigger = hole.AddChild("Trigger", {{0, -0.3f, 0}});
    trigger.SetLayer(HoleLayer);
    trigger.Add<Collider>({.volume = Volume::Box({h, 0.2f, h}), .trigger = true});
    Emitter& burst = Art::AddEffect(hole, Art::Effect::Sparks, {{0, 0.1f, 0}, {}, 0.8f});
    trigger.Add<BallHole>({.Color = color, ._scoreEffect = burst});
}

/// The lane's top between the holes of one row.
void BuildRow(SceneObject& lane, HoleColor color, float z, const Material& deck) {
    const float h = Lane::HoleSize;
    // This holds the right edge of the last hole, so each piece fills the gap up to the next. On a
    // lane 3 wide with one hole of 0.8 at x 0, say, the pieces would run from -1.5 to -0.4 and
    // from 0.4 to 1.5. The columns must go from left to right without overlapping, or a piece gets
    // a negative width.
    float from = -Lane::Width / 2;
    for (const float x : Lane::HoleColumns) {
        const float to = x - h / 2;
        AddDeck(lane, {to - from, LaneThickness, h}, {(from + to) / 2, -LaneThickness / 2, z}, deck);
        BuildHole(lane, color, {x, 0, z});
        from = x + h / 2;
    }
    const float to = Lane::Width / 2;
    AddDeck(lane, {to - from, LaneThickness, h}, {(from + to) / 2, -LaneThickness / 2, z}, deck);
}

struct LaneParts {
    Ref<SceneObject> lane;
    Ref<SceneObject> pool;
};

/// The sloped lane: a shelf for the ball, a trough, the deck with its three rows of holes, rails and a back wall.
LaneParts BuildLane(SceneObject& root) {
    SceneObject& lane = root.AddChild("Lane", {LaneStart, {-Lane::Slope, 0, 0}});
    const Material deck = Art::Timber(Lighter(Wood, 0.1f), 0.3f, 0.6f);
    // The deck between the rows.
    float from = 0;
    // The rows must be listed from near to far, for the same reason as the columns in BuildRow.
    // These strips stop at the holes' edges, and BuildRow fills the bands left open.
    for (const float row : Lane::HoleRows) {
        const float to = row - Lane::HoleSize / 2;
        AddDeck(lane, {Lane::Width, LaneThickness, to - from}, {0, -LaneThickness / 2, (from + to) / 2}, deck);
        from = row + Lane::HoleSize / 2;
    }
    AddDeck(lane, {Lane::Width, LaneThickness, Lane::Length - from}, {0, -LaneThickness / 2, (from + Lane::Length) / 2},
            deck);
    // The row's index becomes its colour, so the nearest row is yellow and worth 1, the farthest
    // red and worth 3.
    for (int row = 0; row < 3; ++row) BuildRow(lane, HoleColor(row), Lane::HoleRows[row], deck);

    // The shelf where the next ball waits, above the trough.
    const float shelfDepth = 1.2f;
    // Centred 0.3 below ShelfRise and 0.6 thick, so its top is exactly at ShelfRise, the height
    // BuildBall rests the balls on.
    AddDeck(lane, {Lane::Width, 0.6f, shelfDepth}, {0, Lane::ShelfRise - 0.3f, -Lane::TroughWidth - shelfDepth / 2},
            Paint(Coral, Pattern::Stripes(Cream, 0.3f)), "Shelf");
    const Vec3 lipSize{Lane::Width, 0.25f, 0.12f};
    AddDeck(lane, lipSize, {0, Lane::ShelfRise + 0.1f, -Lane::TroughWidth - shelfDepth + 0.06f}, Paint(Cream));
    // This floor is only for show and gets no collider; its top at -0.7 is where the pool's
    // trigger begins.
    Art::Add(lane, Art::Box{{Lane::Width, 0.1f, Lane::TroughWidth + 0.1f}, 0}, Material{Darker(Plum, 0.3f)}.Matte(),
             {{0, -0.75f, -Lane::TroughWidth / 2}});

    // Rails along both sides, and the wall at the top that sends the balls back.
    for (const float side : {-1.0f, 1.0f}) {
        // Long enough for deck, trough and shelf together. The centre lies half a length back from
        // the lane's top end, so the rail ends flush with the shelf.
        const float length = Lane::Length + Lane::TroughWidth + shelfDepth;
        const Vec3 size{0.16f, 0.4f, length};
        Model& rail = Art::Add(lane, Art::Box{size, 0.05f},
                               Paint(Blue, Pattern::Stripes(Lighter(Blue, 0.3f), 0.4f, Axis::Forward)),
                               {{side * (Lane::Width / 2 + 0.08f), 0.1f, Lane::Length - length / 2}});
        rail.Object().Add<Collider>({.volume = Volume::Box(size), .bounce = 0.3f});
    }
    // The extra 0.32 covers the ends of both rails, 0.16 each. The wall reaches 0.6 above the
    // deck, twice the rails' 0.3.
    const Vec3 wallSize{Lane::Width + 0.32f, 0.7f, 0.2f};
    Model& wall = Art::Add(lane, Art::Box{wallSize, 0.05f}, Paint(Blue), {{0, 0.25f, Lane::Length + 0.1f}});
    wall.Object().Add<Collider>({.volume = Volume::Box(wallSize), .bounce = Lane::WallBounce});

    // Under the trough, and under everything for a ball that jumps the rails.
    SceneObject& pool = lane.AddChild("Pool");
    // Both triggers sit on one object, so the single PoolBehaviour that BuildGame adds serves them
    // both.
    pool.Add<Collider>({.volume = Volume::Box({Lane::Width, 0.3f, Lane::TroughWidth}),
                        .centre = {0, -0.55f, -Lane::TroughWidth / 2},
                        .trigger = true});
    pool.Add<Collider>({.volume = Volume::Box({30, 1, 40}), .centre = {0, -4, 5}, .trigger = true});
    return {lane, pool};
}

/// A ball that waits on the shelf.
RaceBallBehaviour& BuildBall(SceneObject& lane, int number) {
    const float shelfZ = -Lane::TroughWidth - 0.45f;
    SceneObject& ball = lane.AddChild("Ball", {{0, Lane::ShelfRise + Lane::BallRadius + 0.005f, shelfZ}});
    ball.SetLayer(BallLayer);
    Model& look =
        Art::Add(ball, "Look", Art::Ball{Lane::BallRadius}, Material{Cream, Pattern::Wedges(Coral, 6)}.Gloss(0.8f));
    // InPlay reads the kinematic flag, so a ball that did not start with it set would count as
    // already thrown.
    auto& body = ball.Add<Body>({.kinematic = true, .mass = Tuning::BallMass, .drag = 0.05f, .gravity = false});
    auto& collider = ball.Add<Collider>({.volume = Volume::Sphere(Lane::BallRadius), .friction = 0.5f, .bounce = 0.2f});
    // Scaled by the mass, so the pull adds the same acceleration, ExtraSlope, whatever the ball
    // weighs. It is off while the ball waits.
    auto& pull = ball.Add<ConstantForce>({.force = {0, 0, -Tuning::ExtraSlope * Tuning::BallMass}});
    pull.SetEnabled(false);
    // Begin takes the first ball without activating it, so that one has to start visible; Iterate
    // activates the others as their turns come.
    ball.SetActive(number == 0);
    // A force held for one physics step changes speed by force * step / mass, so this factor turns
    // each unit of swipe into SpeedPerUnit of speed. With a mass of 2, a step of 0.02 and 0.01 of
    // speed per unit, say, it is 1, and 1 * 0.02 / 2 gives the 0.01 back.
    const float acceleration = Tuning::SpeedPerUnit * Tuning::BallMass / Time::Step;
    auto& race = ball.Add<RaceBallBehaviour>(
        {._ballPhysics = {
             ._acceleration = acceleration, .Rigidbody = body, .Collider = collider, .ConstantForce = pull}});
    ball.Add<SpentBall>({._ball = race, ._body = body, ._look = look.Object()});
    return race;
}

/// A wooden horse that faces the finish, its pivot at its hind hooves; a glow behind it while it moves.
HorseController& BuildHorse(SceneObject& track, std::string name, float rail, Color coat, Color saddle) {
    // HorseController slides this parent but tilts only the horse under it, so whatever else hangs
    // on the parent, such as the glow and the rod, stays upright when the horse rears.
    SceneObject& parent = track.AddChild(name, {{0, rail, BoardZ - 0.35f}});
    SceneObject& glow = parent.AddChild("Spotlight", {{-0.35f, 0.55f, 0.25f}});
    Art::Add(glow, Art::Ball{0.75f}, Material{Lighter(Palette::Sun, 0.4f)}.Glow(1).NoShadow(),
             {{}, {}, {1.2f, 0.9f, 0.1f}});
    // The horse is modelled with its head toward -z; the quarter turn points it toward -x, where
    // the finish is. Its hind legs stand almost at the pivot, so rearing lifts the front.
    SceneObject& horse = parent.AddChild("Horse", {{0.45f, 0, 0}, {0, 90, 0}});
    const Material wood = Paint(coat, Pattern::Stripes(Lighter(coat, 0.15f), 0.12f));
    const Material dark = Paint(Darker(coat, 0.35f));
    Art::Add(horse, Art::Capsule{0.26f, 1.05f}, wood, {{0, 0.62f, -0.42f}, {90, 0, 0}});
    Art::Add(horse, Art::Capsule{0.14f, 0.55f}, wood, {{0, 0.92f, -0.86f}, {-35, 0, 0}});
    Art::Add(horse, Art::Box{{0.22f, 0.24f, 0.44f}, 0.1f}, wood, {{0, 1.14f, -1.08f}, {20, 0, 0}});
    Art::Add(horse, Art::Box{{0.08f, 0.34f, 0.3f}, 0.04f}, dark, {{0, 1.05f, -0.78f}, {-35, 0, 0}});
    Art::AddPair(horse, Art::Ball{0.04f}, Ink, {{0.11f, 1.2f, -1.18f}});
    Art::AddPair(horse, Art::Cone{0.05f, 0.14f}, dark, {{0.07f, 1.3f, -0.98f}});
    for (const float z : {-0.02f, -0.78f}) Art::AddPair(horse, Art::Capsule{0.06f, 0.5f}, dark, {{0.13f, 0.27f, z}});
    Art::Add(horse, Art::Capsule{0.06f, 0.4f}, dark, {{0, 0.72f, 0.2f}, {-50, 0, 0}});
    Art::Add(horse, "Saddle", Art::Box{{0.58f, 0.1f, 0.36f}, 0.04f}, Paint(saddle), {{0, 0.86f, -0.38f}});
    Art::AddRod(parent, {0, -0.05f, 0.12f}, {0, -0.55f, 0.12f}, 0.05f, Paint(Brass));
    return horse.Add<HorseController>({._horseParent = parent});
}

struct Horses {
    Ref<HorseController> player;
    std::vector<Ref<HorseController>> rivals;
};

/// The board behind the lane, with the horses' rails, the start and the chequered finish.
Horses BuildTrack(SceneObject& root) {
    SceneObject& track = root.AddChild("Track");
    const float width = TrackFrom - TrackTo;
    const float middle = (TrackFrom + TrackTo) / 2;
    Art::Add(track, Art::Box{{width + 0.6f, 6.4f, 0.3f}, 0.1f}, Paint(Darker(Plum, 0.1f), Pattern::Stripes(Plum, 0.6f)),
             {{middle, 5.5f, BoardZ + 0.2f}});
    for (const float rail : RailHeights) {
        Art::Add(track, Art::Box{{width, 0.14f, 0.2f}, 0.04f}, Paint(Brass), {{middle, rail - 0.55f, BoardZ - 0.1f}});
        Art::Add(track, Art::Box{{width, 1.3f, 0.05f}, 0}, Material{Lighter(Grass, 0.05f)}.Matte(),
                 {{middle, rail + 0.05f, BoardZ + 0.04f}});
    }
    // The parent stops at FinishX with the head at 0.45 - 1.08 = -0.63 from it, so the strip is
    // set 0.6 further on, behind the head of a horse that has arrived.
    Art::Add(track, "Finish", Art::Box{{0.5f, 4.9f, 0.06f}, 0}, Material{Cream, Pattern::Checks(Ink, 0.25f)}.Matte(),
             {{Tuning::FinishX - 0.6f, 5.5f, BoardZ}});
    Art::Add(track, Art::Box{{0.12f, 4.9f, 0.06f}, 0}, Paint(Cream), {{0.55f, 5.5f, BoardZ}});
    Horses horses;
    horses.player = BuildHorse(track, "PlayerHorse", RailHeights[0], Palette::Sun, Blue);
    const Color coats[] = {Coral, Mint};
    for (int i = 0; i < int(std::size(Rivals)); ++i) {
        // Rail 0 is the player's, so rival i takes rail i + 1. RailHeights needs one entry more
        // than Rivals, or this reads past its end.
        horses.rivals.emplace_back(
            BuildHorse(track, "RivalHorse", RailHeights[std::size_t(i + 1)], coats[i % 2], Cream));
    }
    // A pointer over the player's own, which rides along with it, so that it is in every view of the race.
    SceneObject& you = horses.player->Object().Parent()->AddChild("You", {{0.1f, 1.55f, 0}});
    SceneObject& tip = you.AddChild("Tip");
    Art::Add(tip, Art::Cone{0.22f, 0.44f}, Paint(Blue), {{}, {0, 0, 180}});
    // The bob moves the tip inside its holder, so the holder keeps its own offset above the horse.
    Art::Animate(you, Clip{}.On("Tip").Y(Curve::Swing(0, 0.12f, 0.8f)));
    return horses;
}

/// Bulbs along the board's top, bottom and both sides, for the score's flashes and the win's blink.
std::vector<Ref<Model>> BuildBulbs(SceneObject& root) {
    std::vector<Ref<Model>> lights;
    const float z = BoardZ - 0.1f;
    for (SceneObject* row : {&Art::AddBulbs(root, {TrackFrom + 0.1f, 8.55f, z}, {TrackTo - 0.1f, 8.55f, z}, 24, 0.1f),
                             &Art::AddBulbs(root, {TrackFrom + 0.1f, 2.75f, z}, {TrackTo - 0.1f, 2.75f, z}, 24, 0.12f),
                             &Art::AddBulbs(root, {TrackFrom + 0.1f, 2.55f, z}, {TrackFrom + 0.1f, 8.2f, z}, 7, 0.1f),
                             &Art::AddBulbs(root, {TrackTo - 0.1f, 2.55f, z}, {TrackTo - 0.1f, 8.2f, z}, 7, 0.1f)}) {
        // A bulb's place in this one list, even or odd, decides its colour in SetLightsDivided, so
        // the rows are added one after another and not mixed.
        for (const auto& model : row->FindAllInChildren<Model>()) lights.emplace_back(model);
    }
    return lights;
}

/// The booth round it all: a counter in front, the back wall, posts, side curtains and a striped canopy.
void BuildBooth(SceneObject& root) {
    // Scenery alone: no collider is added to any of it, so the booth does not hold up a ball that
    // leaves the lane, and the pool's large trigger has to catch it.
    SceneObject& booth = root.AddChild("Booth");
    Art::Add(booth, Art::Box{{30, 0.4f, 30}, 0.1f}, Art::Timber(Darker(Wood, 0.05f), 0.3f, 0.9f), {{LaneX, -0.2f, 2}});
    Art::Add(booth, Art::Box{{22, 14, 0.4f}, 0}, Paint(Darker(Blue, 0.25f), Pattern::Stripes(Darker(Blue, 0.1f), 0.8f)),
             {{LaneX, 7, BoardZ + 0.6f}});
    SceneObject& counter = booth.AddChild("Counter", {{LaneX, 0, LaneStart.z - 2.4f}});
    Art::Add(counter, Art::Box{{7, 1.0f, 1.2f}, 0.1f}, Paint(Cream, Pattern::Stripes(Coral, 0.45f)), {{0, 0.5f, 0}});
    Art::Add(counter, Art::Box{{7.2f, 0.12f, 1.4f}, 0.05f}, Art::Timber(Darker(Wood, 0.1f)), {{0, 1.02f, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(booth, Art::Box{{0.5f, 9, 0.5f}, 0.1f}, Paint(Coral, Pattern::Stripes(Cream, 0.4f, Axis::Up)),
                 {{LaneX + side * 7.6f, 4.5f, BoardZ - 0.5f}});
        Art::Add(booth, Art::Box{{0.4f, 11, 12}, 0.1f},
                 Paint(Palette::Sky, Pattern::Stripes(Cream, 0.5f, Axis::Forward)),
                 {{LaneX + side * 8.4f, 5.5f, 0.5f}});
        Art::AddBalloons(booth, {Palette::Sun, Coral, Mint}, {{LaneX + side * 5.2f, 0.9f, -3.0f}, {}, 0.9f});
    }
    SceneObject& canopy = booth.AddChild("Canopy", {{LaneX, 9.6f, BoardZ - 1.2f}});
    Art::Add(canopy, Art::Box{{16, 1.2f, 2.6f}, 0.1f}, Paint(Coral, Pattern::Stripes(Cream, 0.8f)));
    Art::AddScallops(canopy, {-7.5f, -0.65f, -1.3f}, 0.75f, 21, 0.38f, {1, 0.7f, 0.5f}, Coral, Cream);
    Art::AddBunting(booth, {LaneX - 7.4f, 8.7f, BoardZ - 2.4f}, {LaneX + 7.4f, 8.7f, BoardZ - 2.4f}, 0.6f, 0.45f);
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("BallRace");
    BuildBooth(root);
    const LaneParts lane = BuildLane(root);
    const Horses horses = BuildTrack(root);
    std::vector<Ref<Model>> lights = BuildBulbs(root);

    std::vector<Ref<RaceBallBehaviour>> balls;
    std::vector<Ref<Collider>> colliders;
    for (int i = 0; i < BallCount; ++i) {
        RaceBallBehaviour& ball = BuildBall(*lane.lane, i);
        balls.emplace_back(ball);
        // PoolBehaviour pairs the two lists by place, so each ball must add one entry to both.
        colliders.emplace_back(*ball.Object().Find<Collider>());
    }
    lane.pool->Add<PoolBehaviour>({._colliders = colliders, ._raceBalls = balls});

    // The rules move the camera in this rig's space, so shifting the rig shifts every view of the
    // race, the win's included.
    SceneObject& rig = root.AddChild("CameraRig", {RigPosition});
    Camera& camera = AddGameCamera(rig, {1.55f, 12.2f, -12}, {1.55f, 6.2f, 3.5f}, 52);
    Canvas& canvas = AddGameCanvas(root);
    Art::AddRibbon(canvas.Object(), "Goal", "Race your horse home first", Plum,
                   {Anchor::Top, {0, -Art::HudHeight - 70}, {820, 120}});
    SceneObject& lawn = AddTouchSurface(canvas);
    SceneObject& hint = AddHint(canvas, "Swipe up: a longer swipe rolls further");
    lawn.Add<Touch>({._hint = hint});

    SceneObject& play = root.AddChild("Gameplay");
    auto& swipe = play.Add<FingerSwipe>({.minDistance = 40, .area = lawn});
    SceneObject& rivals = play.AddChild("Rivals");
    std::vector<Ref<AIBehaviour>> ais;
    for (std::size_t i = 0; i < horses.rivals.size(); ++i) {
        // Rival i drives horse i: BuildTrack made the horses in the order of Rivals, and this loop
        // must keep to it.
        ais.emplace_back(rivals.AddChild("Rival").Add<AIBehaviour>(AIBehaviour::For(Rivals[i], *horses.rivals[i])));
    }
    auto& aiManager = rivals.Add<AIManager>({._aiBehaviours = ais});
    for (const auto& horse : horses.rivals) {
        horse->Object().Add<SpotLightAddition>(
            {._horseController = horse, .SpotLight = horse->Object().Parent()->GetChild("Spotlight")});
    }
    horses.player->Object().Add<SpotLightAddition>(
        {._horseController = horses.player, .SpotLight = horses.player->Object().Parent()->GetChild("Spotlight")});
    // The flashes have their own tones: the blue and red holes are painted Blue and Coral, but
    // light the bulbs in Sky and Red.
    auto& bulbs = play.Add<BulbManager>(
        {._lights = lights,
         ._default = Lighter(Palette::Sun, 0.25f),
         ._bulbColor = {.Yellow = Palette::Sun, .Blue = Palette::Sky, .Red = Red, .White = White}});
    auto& rules = play.Add<BallRaceGameplayManager>({._aiManager = aiManager,
                                                     ._horseController = horses.player,
                                                     ._balls = balls,
                                                     ._fingerSwipe = swipe,
                                                     ._camera = camera.Object(),
                                                     ._bulbManager = bulbs});
    return root.Add<BallRaceMinigameManager>(
        {._rules = rules}, {.camera = camera, .canvas = canvas, .render = OpenAirLight(root, {.shadowReach = 26})});
}

}  // namespace
}  // namespace BallRace

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::BallRace>() {
    // One level, as there is a single field of rivals to race against.
    return {.LevelCount = 1, .Build = BallRace::BuildGame};
}
