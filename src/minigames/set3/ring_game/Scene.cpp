/*
 * Builds the ring tank's whole scene in code and wires it to the rules. BuildGame lays down the
 * scenery, then the tank with its walls, pegs, nozzles and rings, then the desk and the score, and
 * hands references to them to RingsGameplay, so those parts must exist before the rules do. The
 * tank's parts are placed in its own space, where y is 0 at the floor's corners, the player looks
 * in from negative z, and the rings move in the plane z = 0. What is drawn and what collides are
 * added separately, so a change of size has to reach both.
 */
#include "engine/physics/ConstantForce.h"
#include "minigames/common/Loop.h"
#include "minigames/common/Stage.h"
#include "minigames/set3/ring_game/Looks.h"
#include "minigames/set3/ring_game/Rules.h"
#include "minigames/set3/ring_game/Tuning.h"

namespace Rings {
namespace {

using namespace Palette;
using namespace Tuning;

const Vec3 CameraAt{0, 4.4f, -9.6f};
const Vec3 CameraAim{0, 0.95f, 0};

constexpr float FrameWidth = 0.38f;  ///< Of the plastic case round the glass.
constexpr float CaseDepth = 1.0f;
constexpr float ButtonRadius = 0.46f;
constexpr float DeskTilt = -38;  ///< Degrees that the button desk leans back toward the player.
const Vec3 DeskAt{0, -1.05f, -0.55f};
constexpr float ButtonX = 1.05f;
constexpr float CounterTop = -1.75f;

const Color Plastic = Coral;
const Color Water = Mix(Palette::Sky, Blue, 0.25f);
// Rings wrap round this list, but the case's trim reads the first five entries directly and the
// huts the first four, so it must keep at least five.
const Color RingColors[] = {Palette::Sun, Mint, Coral, Blue, Plum, Cream};

/// The floor's height at x, in the tank's space: it rises from each corner to the middle.
float FloorAt(float x) { return FloorRise * (1 - std::abs(x) / TankHalfWidth); }

// Adds a collider and nothing to see: the look of the tank is drawn separately. The low friction
// lets a ring slide along the sloping floor instead of sticking where it lands. The roll is in
// degrees about z.
void AddWall(SceneObject& tank, std::string name, Vec3 size, Vec3 centre, float roll = 0) {
    SceneObject& wall = tank.AddChild(std::move(name), {centre, {0, 0, roll}});
    wall.Add<Collider>({.volume = Volume::Box(size), .friction = 0.2f});
}

/// The closed water space: walls, a lid, glass before and behind, and a floor that slopes to the nozzles.
void BuildTankWalls(SceneObject& tank) {
    constexpr float W = WallThickness;
    // Centred on half the tank's height, the upright walls run one thickness past the water at top
    // and bottom, so that no gap opens where they meet the lid and the floor. Each wall's centre
    // lies half a thickness outside the water, which puts its inner face exactly on the water's
    // edge.
    const float tall = TankHeight + 2 * W;
    AddWall(tank, "WallL", {W, tall, 2 * TankHalfDepth + 2 * W}, {-TankHalfWidth - W / 2, TankHeight / 2, 0});
    AddWall(tank, "WallR", {W, tall, 2 * TankHalfDepth + 2 * W}, {TankHalfWidth + W / 2, TankHeight / 2, 0});
    AddWall(tank, "Lid", {2 * TankHalfWidth + 2 * W, W, 2 * TankHalfDepth + 2 * W}, {0, TankHeight + W / 2, 0});
    AddWall(tank, "Back", {2 * TankHalfWidth, tall, W}, {0, TankHeight / 2, TankHalfDepth + W / 2});
    AddWall(tank, "Front", {2 * TankHalfWidth, tall, W}, {0, TankHeight / 2, -TankHalfDepth - W / 2});
    const float slope = Degrees(std::atan2(FloorRise, TankHalfWidth));
    // The slanted side of the floor's triangle, and 0.1 more, so that the two halves overlap at
    // the ridge and run into the side walls: a ring finds no slit to catch in.
    const float length = std::hypot(TankHalfWidth, FloorRise) + 0.1f;
    for (const float side : {-1.0f, 1.0f}) {
        // The left half climbs toward positive x and the right half falls, so their rolls are
        // opposite.
        const float roll = side < 0 ? slope : -slope;
        const Vec3 up = FromEuler({0, 0, roll}) * Axis::Up;
        const Vec3 middle{side * TankHalfWidth / 2, FloorRise / 2, 0};
        // The middle of the slope is a point on the floor's surface. Moving the slab down its own
        // normal by half its thickness brings its top face, not its centre, to that surface, so it
        // agrees with FloorAt; the drawn board below does the same with its 0.06.
        AddWall(tank, side < 0 ? "FloorL" : "FloorR", {length, W, 2 * TankHalfDepth}, middle - up * (W / 2), roll);
        Art::Add(tank, Art::Box{{length, 0.06f, 2 * TankHalfDepth}, 0.02f},
                 Material{Lighter(Palette::Sun, 0.2f), Pattern::Stripes(Cream, 0.12f)}.Gloss(0.3f).NoShadow(),
                 {middle - up * 0.03f, {0, 0, roll}});
    }
}

/// The water behind the rings, a bright back wall, and the glass in front with its tint and shine.
void BuildWaterAndGlass(SceneObject& tank) {
    Art::Add(tank, Art::Box{{2 * TankHalfWidth, TankHeight, 0.05f}, 0},
             Material{Water, Pattern::Gradient(Lighter(Palette::Sky, 0.35f), 0, 3)}.Matte().NoShadow(),
             {{0, TankHeight / 2, TankHalfDepth + 0.03f}});
    for (int i = 0; i < 7; ++i) {
        const float x = -1.2f + 0.4f * float(i);
        // Multiplying by 5 before the remainder shuffles the heights: the seven weeds come out at
        // 0.3, 0.8, 0.55, 0.3, 0.8, 0.55 and 0.3.
        const float height = 0.3f + 0.25f * float((i * 5) % 3);
        // Weed that sways in the water, rooted at the floor.
        SceneObject& weed = tank.AddChild("Weed" + std::to_string(i), {{x, FloorAt(x), TankHalfDepth - 0.02f}});
        // Raised by half its height, the stalk has its foot at the parent's origin, so the
        // parent's roll swings it about the root and not about its middle.
        Art::Add(weed, Art::Capsule{0.05f, height}, Material{Mint}.Matte().NoShadow(), {{0, height / 2, 0}});
        Art::Animate(weed, Clip{}.Roll(Curve::Swing(-9, 9, 2.2f + 0.3f * float(i % 3))), float(i) / 7);
    }
    Art::Add(tank, "Glass", Art::Box{{2 * TankHalfWidth, TankHeight, 0.04f}, 0},
             Material{Lighter(Palette::Sky, 0.3f).WithAlpha(0.16f)}.Gloss(1).NoShadow(),
             {{0, TankHeight / 2, -TankHalfDepth - 0.02f}});
    // Three slanted streaks of shine, each given as x, y, length and width. The glass's outer face
    // is 0.04 in front of the water and the streaks start at 0.045, so the two don't flicker
    // through each other.
    for (const auto& [x, y, length, width] :
         {std::array{-0.85f, 2.4f, 1.8f, 0.12f}, std::array{-0.45f, 2.6f, 1.1f, 0.05f},
          std::array{1.0f, 1.0f, 0.9f, 0.07f}}) {
        Art::Add(tank, Art::Box{{width, length, 0.01f}, 0}, Material{White.WithAlpha(0.3f)}.Glow(0.6f).NoShadow(),
                 {{x, y, -TankHalfDepth - 0.05f}, {0, 0, -28}});
    }
}

/// The plastic case round the glass.
void BuildCase(SceneObject& tank) {
    const Material plastic = Material{Plastic}.Gloss(0.8f);
    const float outer = TankHalfWidth + FrameWidth;
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(tank, Art::Box{{FrameWidth, TankHeight + 2 * FrameWidth, CaseDepth}, 0.12f}, plastic,
                 {{side * (TankHalfWidth + FrameWidth / 2), TankHeight / 2, 0}});
    }
    Art::Add(tank, Art::Box{{2 * outer, FrameWidth, CaseDepth}, 0.12f}, plastic, {{0, TankHeight + FrameWidth / 2, 0}});
    // The base is 0.5 high and centred at -0.25, so its top is level with the floor's corners at y
    // = 0.
    Art::Add(tank, Art::Box{{2 * outer, 0.5f, CaseDepth}, 0.12f}, plastic, {{0, -0.25f, 0}});
    // Rings set into the top of the case, as on the toy's box.
    for (int i = 0; i < 5; ++i) {
        Art::Add(tank, Art::Ring{0.11f, 0.035f}, Material{RingColors[i]}.Gloss(0.9f).NoShadow(),
                 {{-0.9f + 0.45f * float(i), TankHeight + FrameWidth / 2, -CaseDepth / 2 - 0.01f}, {90, 0, 0}});
    }
}

// The rate chooses between two kinds of emitter. At 0 it is a single burst that waits for Play;
// above 0 it loops and starts by itself when enabled. The gravity points up, so the bubbles rise,
// while the drag takes the speed off their start.
Emitter& AddBubbles(SceneObject& parent, std::string name, int burst, float rate, Between speed) {
    SceneObject& holder = parent.AddChild(std::move(name));
    return holder.Add<Emitter>(
        ParticleRules{.burst = burst,
                      .rate = rate,
                      .duration = rate > 0 ? 1.0f : 0.0f,
                      .loops = rate > 0,
                      .playsOnEnable = rate > 0,
                      .area = {0.25f, 0.02f, 0.2f},
                      .spread = 14,
                      .life = {0.6f, 1.3f},
                      .speed = speed,
                      .size = {0.05f, 0.13f},
                      .gravity = {0, 1.2f, 0},
                      .drag = 2.2f,
                      .colors = {White, Lighter(Palette::Sky, 0.6f), Lighter(Palette::Sky, 0.3f)}},
        Art::Ball{0.5f}, 0.5f);
}

/// A nozzle in the floor's corner, turned along its jet, that blows a burst of bubbles and a trickle between.
BlowZoneBehaviour& BuildNozzle(SceneObject& tank, std::string name, float side) {
    const float x = side * (TankHalfWidth - NozzleInset);
    const Vec3 at{x, FloorAt(x), 0};
    // The jet crosses the tank: the left nozzle, with side -1, aims at x = +JetAimX under the lid.
    // BuildGame places AimL and AimR at these same points for the push itself, so change both
    // together, or the bubbles will go one way and the rings another.
    const Vec3 aim = Vec3{-side * JetAimX, TankHeight, 0} - at;
    // A roll of t degrees carries up to (-sin t, cos t), hence the minus sign: an aim of equal
    // parts right and up gives -45.
    SceneObject& nozzle = tank.AddChild(std::move(name), {at, {0, 0, Degrees(std::atan2(-aim.x, aim.y))}});
    Art::Add(nozzle, Art::Cylinder{0.16f, 0.08f, 0.03f}, Material{Cream}.Gloss(0.8f).NoShadow());
    Art::Add(nozzle, Art::Ring{0.12f, 0.03f}, Material{Darker(Palette::Sky, 0.3f)}.NoShadow(), {{0, 0.05f, 0}});
    // Only the burst goes to the behaviour, to be played at each press; the trickle needs no one
    // to start it.
    Emitter& burst = AddBubbles(nozzle, "Burst", 28, 0, {1.5f, 3.6f});
    AddBubbles(nozzle, "Trickle", 0, 2.5f, {0.3f, 0.6f});
    return nozzle.Add<BlowZoneBehaviour>({._particle = burst});
}

/// A peg on the floor, with a trigger round its foot that catches rings, and a bob of its knob when it does.
void BuildPeg(SceneObject& tank, std::string name, float x, Color color) {
    SceneObject& peg = tank.AddChild(std::move(name), {{x, FloorAt(x), 0}});
    Art::Add(peg, Art::Cylinder{0.16f, 0.1f, 0.04f}, Material{color}.Gloss(0.8f).NoShadow(), {{0, 0.03f, 0}});
    Art::Add(peg, Art::Cylinder{PegRadius, PegHeight, 0.02f}, Material{Cream, Pattern::Helix(color, 0.3f)}.Gloss(0.8f),
             {{0, PegHeight / 2, 0}});
    // The knob is its own object so that the bob scales and lifts it alone, and the peg's shaft
    // stays still. It is half as wide again as the shaft, and a ring's hole must stay wider than
    // that for the ring to pass.
    SceneObject& knob = peg.AddChild("Knob", {{0, PegHeight, 0}});
    Art::Add(knob, Art::Ball{PegRadius * 1.5f}, Material{color}.Gloss(0.9f));
    // Smooth, so that a ring that lands on the knob slides off it: a level ring could balance there for ever.
    peg.Add<Collider>(
        {.volume = Volume::Cylinder(PegRadius, PegHeight), .centre = {0, PegHeight / 2, 0}, .friction = 0});
    knob.Add<Collider>({.volume = Volume::Sphere(PegRadius * 1.5f), .friction = 0});
    auto& animator = knob.Add<Animator>();
    // The clip swells to 1.9 at 0.12 s and is back to its start by 0.4 s, then returns to Still,
    // ready for the next ring.
    animator.StartIn(StickKey::Still, Clip{})
        .OnTrigger(StickKey::Check,
                   Clip{}.Scale({{0, 1}, {0.12f, 1.9f}, {0.4f, 1}}).Y({{0, 0}, {0.12f, 0.08f}, {0.4f, 0}}),
                   {.next = NameOf(StickKey::Still), .fade = 0});
    const float catchHeight = PegHeight * PegCatchHeight;
    SceneObject& foot = peg.AddChild("Catch");
    // As wide as a whole ring, the trigger meets rings well before they are centred; the catch
    // radius then decides. It meets RingLayer only, and CheckStick moves a counted ring's pieces
    // off that layer.
    foot.Add<Collider>({.volume = Volume::Cylinder(RingRadius + RingTube, catchHeight),
                        .centre = {0, catchHeight / 2, 0},
                        .trigger = true,
                        .meets = RingLayer});
    // The hole's radius less the peg's: the furthest that a ring's middle can be from the axis
    // with the peg still inside the hole. With, say, a ring of 0.3, a tube of 0.05 and a peg of
    // 0.06, that is 0.19.
    foot.Add<RingStickDetection>({._animator = animator, ._catchRadius = RingRadius - RingTube - PegRadius});
}

/// A ring that lies flat in the water, its collider a loop of straight pieces round an open middle.
RingsController& BuildRing(SceneObject& tank, int index, Vec3 at, const Bounds& inside) {
    SceneObject& ring = tank.AddChild("Ring" + std::to_string(index + 1), {at, {0, 36.0f * float(index), 0}});
    // The layer is set on each piece, not on the ring's root, because the peg's test reads the
    // layer of the collider's own object before it looks up the body.
    AddLoopCollider(ring,
                    {.radius = RingRadius, .thickness = 2 * RingTube, .height = 2 * RingTube, .pieces = RingSegments},
                    {.friction = RingFriction}, [](SceneObject& part) { part.SetLayer(RingLayer); });
    const Color color = RingColors[index % std::size(RingColors)];
    // The model hangs on a child so that RingDrift can tip it without turning the colliders.
    SceneObject& look = ring.AddChild("Look");
    Art::Add(look, Art::Ring{RingRadius, RingTube},
             Material{color, Pattern::Wedges(Lighter(color, 0.45f), 8)}.Gloss(0.9f));
    // With z locked and only the turn about y left free, a ring stays level and in the plane of
    // the pegs, so it can drop over one. Gravity is off because the sinking below takes its place.
    Body& body = ring.Add<Body>({.mass = RingMass,
                                 .drag = WaterDrag,
                                 .angularDrag = WaterSpinDrag,
                                 .gravity = false,
                                 .lockedPosition = {false, false, true},
                                 .lockedRotation = {true, false, true}});
    // Multiplied by the mass, the force makes an uncounted ring sink at SinkAcceleration whatever
    // RingMass is. It is fixed here: once CheckStick sets another mass, the same force gives a
    // different acceleration.
    ring.Add<ConstantForce>({.force = {0, -SinkAcceleration * RingMass, 0}});
    look.Add<RingDrift>({._body = body});
    auto& rest = ring.Add<RestWatch>({._body = body, ._slowest = SettledSpeed, ._stillSeconds = SettledSeconds});
    return ring.Add<RingsController>({._body = body, ._inside = inside, ._rest = rest});
}

std::vector<Ref<RingsController>> BuildRings(SceneObject& tank) {
    // The bounds are in world space, as RingsController compares them with world positions, and
    // they are taken once: moving the tank afterwards would leave them behind.
    const Vec3 lowest = tank.Position();
    // Limits for a ring's middle, so the sides draw in by its outer radius and the top by its
    // tube. The depth needs no such margin, since a ring's z is locked.
    const Vec3 room{TankHalfWidth - RingRadius - RingTube, TankHeight - RingTube, TankHalfDepth};
    const Bounds inside{lowest + Vec3{-room.x, RingTube, -room.z}, lowest + room};
    std::vector<Ref<RingsController>> rings;
    for (int i = 0; i < RingCount; ++i) {
        // Half in each corner, over the nozzles, stacked: nothing lands on a peg before a jet is fired.
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        const float x = side * (TankHalfWidth - RingRadius - RingTube - 0.02f);
        // Whole-number division pairs the rings, one to each corner at the same height: rings 0
        // and 1 start 0.15 above the floor, 2 and 3 at 0.31, 4 and 5 at 0.47. The x keeps 0.02
        // clear of the wall, so that no ring starts inside it.
        const Vec3 at{x, FloorAt(x) + 0.15f + 0.16f * float(i / 2), 0};
        rings.push_back(BuildRing(tank, i, at, inside));
    }
    return rings;
}

// Draws a slanted arrow for a button. The factor s mirrors it: the left button's arrow leans up to
// the right, the way its jet blows across the tank.
TexturePtr JetArrow(bool left) {
    return Sketch::Shared(left ? "RingJetLeft" : "RingJetRight", 128, [left](Sketch& sketch) {
        const float s = left ? 1.0f : -1.0f;
        const Figure shaft = Figure::Stroke({{-0.3f * s, -0.45f}, {0.12f * s, 0.25f}}, 0.2f);
        const Figure head = Figure::Polygon({{0.32f * s, 0.6f}, {-0.08f * s, 0.42f}, {0.3f * s, 0.1f}});
        sketch.Fill(shaft | head, White);
    });
}

/// The desk below the tank that leans toward the player, with a button for each jet.
std::pair<Ref<ButtonsBehaviour>, Ref<ButtonsBehaviour>> BuildDesk(SceneObject& root, SceneObject& hint) {
    SceneObject& desk = root.AddChild("Desk", {DeskAt, {DeskTilt, 0, 0}});
    Art::Add(desk, Art::Box{{2 * (TankHalfWidth + FrameWidth), 0.35f, 1.5f}, 0.14f}, Material{Plastic}.Gloss(0.8f),
             {{0, -0.2f, 0}});
    Art::Add(desk, Art::Box{{2 * TankHalfWidth, 0.04f, 1.1f}, 0.1f}, Material{Lighter(Plastic, 0.35f)}.Gloss(0.5f),
             {{0, -0.02f, 0}});
    // The side sets both the button's place and its arrow, and both buttons share the one hint.
    const auto button = [&](std::string name, float side, Color color) {
        PushButton& push = AddPushButton(
            desk, std::move(name),
            {.color = color, .radius = ButtonRadius, .mark = JetArrow(side < 0), .hint = hint, .taps = false},
            {{side * ButtonX, 0, 0}});
        return Ref<ButtonsBehaviour>{push.Object().Add<ButtonsBehaviour>({._button = push})};
    };
    // Left first: BuildGame unpacks the pair in this order, and a swap would cross the jets.
    return {button("LeftButton", -1, Blue), button("RightButton", 1, Mint)};
}

/// A seaside arcade's stall: a counter of planks, posts, an awning and bulbs, the beach and the sea behind.
void BuildSeaside(SceneObject& root) {
    SceneObject& stall = root.AddChild("Stall");
    // The top face lies at CounterTop, where the posts below stand.
    Art::Add(stall, Art::Box{{14, 0.3f, 5}, 0.05f}, Art::Timber(Wood, 0.2f, 0.7f), {{0, CounterTop - 0.15f, 0.5f}});
    Art::Add(stall, Art::Box{{14, 2.5f, 0.2f}, 0.05f}, Material{Cream, Pattern::Stripes(Palette::Sky, 0.45f)}.Matte(),
             {{0, CounterTop - 1.5f, -2.0f}});
    for (const float side : {-1.0f, 1.0f}) Art::AddPole(stall, 9, Coral, {{side * 3.4f, CounterTop, 1.2f}});
    const Material canvas = Material{Cream}.Matte();
    const Material stripe = Material{Palette::Sky}.Matte();
    Art::Add(stall, Art::Box{{8, 0.08f, 2.6f}, 0}, Material{Cream, Pattern::Stripes(Palette::Sky, 0.5f)}.Matte(),
             {{0, 6.6f, -0.2f}, {-14, 0, 0}});
    Art::AddScallops(stall, {-3.8f, 6.2f, -1.45f}, 0.5f, 16, 0.28f, {1, 0.6f, 0.5f}, canvas, stripe);
    Art::AddBulbs(stall, {-3.4f, 5.7f, -0.9f}, {3.4f, 5.7f, -0.9f}, 12);

    SceneObject& beach = root.AddChild("Beach");
    // The sand's top is at -3.1, which is where the huts stand. It reaches z = 38 and the sea
    // begins at 36, 0.1 lower, so the sand covers the sea's near edge.
    Art::Add(beach, Art::Box{{120, 0.2f, 40}, 0},
             Material{Lighter(Wood, 0.35f), Pattern::Dots(Wood, 0.6f, 0.05f)}.Matte().NoShadow(), {{0, -3.2f, 18}});
    // Its far edge, at z = 156, lies beyond the 110 at which BuildGame's fog ends, so no hard edge
    // shows at the horizon.
    Art::Add(beach, Art::Box{{200, 0.2f, 120}, 0},
             Material{Mix(Palette::Sky, Blue, 0.4f), Pattern::Stripes(Lighter(Palette::Sky, 0.2f), 2.5f, Axis::Forward)}
                 .Matte()
                 .NoShadow(),
             {{0, -3.3f, 96}});
    const float hutsZ = 30;
    for (int i = 0; i < 4; ++i) {
        // Starts two along, so that the huts run coral, blue, sun, mint.
        const Color color = RingColors[(i + 2) % 4];
        SceneObject& hut = beach.AddChild("Hut" + std::to_string(i), {{-14 + 3.2f * float(i), -3.1f, hutsZ}});
        Art::Add(hut, Art::Box{{2.4f, 3, 2.4f}, 0.1f}, Material{Cream, Pattern::Stripes(color, 0.3f)}.Matte(),
                 {{0, 1.5f, 0}});
        Art::Add(hut, Art::Cone{1.9f, 1.3f}, Material{color}.Matte(), {{0, 3, 0}, {0, 45, 0}});
    }
    SceneObject& lighthouse = beach.AddChild("Lighthouse", {{16, -3.1f, 46}});
    // The outline is pairs of radius and height; it begins and ends at radius 0 to close the
    // bottom and the top. The lamp fills 12 to 13.6, and the roof sits on it.
    Art::Add(lighthouse, Art::Lathe{{{0, 0}, {2.2f, 0}, {1.4f, 12}, {0, 12}}},
             Material{Cream, Pattern::Band(Coral, 4, 8)}.Matte());
    Art::Add(lighthouse, Art::Cylinder{1.2f, 1.6f}, Material{Palette::Sun}.Glow(0.6f), {{0, 12.8f, 0}});
    Art::Add(lighthouse, Art::Cone{1.5f, 1.4f}, Material{Coral}.Matte(), {{0, 13.6f, 0}});
    const Art::Prop sky[] = {Art::CloudAt({-9, 12, 50}, 2.2f), Art::CloudAt({6, 15, 60}, 2.6f),
                             Art::CloudAt({-18, 9, 70}, 2), Art::CloudAt({22, 10, 70}, 2.4f)};
    Art::AddProps(beach, sky);
}

/// The score under the goal, which jumps at each ring and at the last, and the countdown beside it.
std::pair<Ref<Label>, Ref<Animator>> BuildScore(Canvas& canvas) {
    constexpr float Top = -Art::HudHeight - 200;
    // The text is a stand-by until the rules begin and write the real score.
    Label& text = Art::AddPill(canvas.Object(), "Score", "0/0", {Anchor::Top, {-150, Top}, {240, 100}}, Palette::Sun);
    // The animator goes on the label's parent, so that the whole pill jumps and not the text
    // alone.
    SceneObject& holder = *text.Object().Parent();
    auto& animator = holder.Add<Animator>();
    // Check falls back to Shown, so each ring can play it again. Finish names no next state, and
    // its clip ends at 1.25, a little larger than before.
    animator.StartIn(ScoreKey::Shown, Clip{})
        .OnTrigger(
            ScoreKey::Check,
            Clip{}.Scale({{0, 1}, {0.12f, 1.35f}, {0.35f, 1}}).Roll({{0, 0}, {0.1f, -8}, {0.25f, 5}, {0.35f, 0}}),
            {.next = NameOf(ScoreKey::Shown), .fade = 0})
        .OnTrigger(ScoreKey::Finish, Clip{}.Scale({{0, 1}, {0.15f, 1.6f}, {0.5f, 1.25f}}), {.fade = 0});
    return {text, animator};
}

/// The loss's sign over the tank: a coral ribbon that drops in with a wobble.
SceneObject& BuildTimeUp(Canvas& canvas) {
    // TimeUpSign only ever switches this on, so it has to start switched off.
    return Art::AddDropInRibbon(canvas.Object(), "TimeUp", "Time's up!", Coral, {Anchor::Centre, {0, 260}, {700, 150}});
}

// Puts the game together under one root and returns its manager. The hint comes before the desk
// because the buttons take it, and the tank's parts, the score and the timer come before the rules
// that refer to them.
MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("RingGame");
    Canvas& canvas = AddGameCanvas(root);
    // The goal's number and the rules' winning score both come from WinnerScore, so they can't
    // disagree.
    Art::AddRibbon(canvas.Object(), "Goal", "Land " + std::to_string(WinnerScore) + " rings on the pegs", Plum,
                   {Anchor::Top, {0, -Art::HudHeight - 70}, {860, 120}});
    SceneObject& hint = AddHint(canvas, "Tap a button to fire its jet");
    Camera& camera = AddGameCamera(root, CameraAt, CameraAim, 50);

    BuildSeaside(root);
    SceneObject& tank = root.AddChild("Tank");
    BuildTankWalls(tank);
    BuildWaterAndGlass(tank);
    BuildCase(tank);
    BuildPeg(tank, "PegL", -PegX, Coral);
    BuildPeg(tank, "PegR", PegX, Blue);
    BlowZoneBehaviour& left = BuildNozzle(tank, "NozzleL", -1);
    BlowZoneBehaviour& right = BuildNozzle(tank, "NozzleR", 1);
    // Empty markers whose positions alone matter: the rules take each jet's direction as the line
    // from its nozzle to its marker.
    SceneObject& leftAim = tank.AddChild("AimL", {{JetAimX, TankHeight, 0}});
    SceneObject& rightAim = tank.AddChild("AimR", {{-JetAimX, TankHeight, 0}});
    auto rings = BuildRings(tank);
    const auto [leftButton, rightButton] = BuildDesk(root, hint);
    const auto [score, scoreLook] = BuildScore(canvas);
    RingGame_Timer& timer = AddClockTimeLimit(canvas, {Anchor::Top, {150, -Art::HudHeight - 200}, {240, 100}});
    Emitter& confetti = Art::AddEffect(root, Art::Effect::Confetti, {{0, TankHeight + 0.6f, -0.8f}, {}, 1.3f});
    // Set to play when enabled and then switched off, the confetti waits until the winning ring
    // makes the rules switch it on.
    confetti.Rules().playsOnEnable = true;
    confetti.Object().SetActive(false);

    // The first braces fill this game's own setup, the second the shared level rules', which hold
    // the waits after a win and a loss.
    auto& rules = root.Add<RingsGameplay>({._leftButton = leftButton,
                                           ._rightButton = rightButton,
                                           ._rings = std::move(rings),
                                           ._LForceOrigin = left,
                                           ._RForceOrigin = right,
                                           ._LForceDirection = leftAim,
                                           ._RForceDirection = rightAim,
                                           ._maxDistanceForceEffect = MaxDistanceForceEffect,
                                           ._forceMultiplier = ForceMultiplier,
                                           ._nearestForceDistance = NearestForceDistance,
                                           ._scoreText = score,
                                           ._timer = timer,
                                           ._initialTimeInSeconds = TimeLimitSeconds,
                                           ._uiAnimator = scoreLook,
                                           ._finishConfetti = confetti.Object(),
                                           ._winnerScore = WinnerScore},
                                          {._winSeconds = WinSeconds, ._lossSeconds = LossSeconds});
    root.Add<TimeUpSign>({._rules = rules, ._sign = BuildTimeUp(canvas)});
    return root.Add<RingsMinigameManager>(
        {._rules = rules},
        {.camera = camera,
         .canvas = canvas,
         .render = OpenAirLight(root, {.skyHeight = 0.5f, .shadowReach = 20, .fogFrom = 40, .fogTo = 110}),
         .hideRestartButton = true});
}

}  // namespace
}  // namespace Rings

// Ties this game's type to its builder; there is one level, and BuildGame takes no level number.
template <>
MiniGamePrefab PrefabOf<MiniGameTypes::RingGame>() {
    return {.LevelCount = 1, .Build = Rings::BuildGame};
}
