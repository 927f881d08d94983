/*
 * Builds the minigame from code: the yard, the doll with her gaze, radar and lasers, the camera
 * and canvas, and then the rules, which are given BuildLevel to make their floors. BuildLevel
 * turns a floor's drawing into tiles, and from the tiles come the pieces, the player's start and
 * the runners' places. The parts hold references to one another, so whatever is referred to must
 * be built first. The animation clips find their targets by child name, so a child renamed here
 * must be renamed in its clip as well.
 */
#include "art/Keeper.h"
#include "engine/navigation/NavAgent.h"
#include "minigames/common/Stage.h"
#include "minigames/common/arena/JoystickLook.h"
#include "minigames/contest/hide_arena/Controller.h"
#include "minigames/contest/hide_arena/Levels.h"
#include "minigames/contest/hide_arena/Looks.h"

namespace HideArena {
namespace {

using namespace Palette;

using namespace Tuning;

// BuildPiece picks by piece number and wraps round, so a ninth piece would look like the first.
const Color PieceColours[] = {
    Lighter(Palette::Sky, 0.25f), Lighter(Mint, 0.25f), Lighter(Palette::Sun, 0.3f), Lighter(Plum, 0.55f), Cream,
    Lighter(Blue, 0.5f),          Lighter(Grass, 0.3f), Lighter(Wood, 0.3f)};

// The centre lies at walking height, y 0; BuildPiece hangs the slab below it and lays the warning
// just above it.
struct TileSpot {
    int piece;
    Vec3 centre;
};

// Works in two passes, because a tile's x depends on the widest row. The first pass stops at the
// first empty row, so a floor with fewer than seven rows leaves the rest of its array empty: the
// first floor has six.
std::vector<TileSpot> TilesOf(const Floor& floor) {
    int rows = 0;
    std::size_t columns = 0;
    for (const auto row : floor.rows) {
        if (row.empty()) break;
        ++rows;
        columns = std::max(columns, row.size());
    }
    std::vector<TileSpot> tiles;
    for (int r = 0; r < rows; ++r) {
        const auto row = floor.rows[std::size_t(r)];
        for (std::size_t c = 0; c < row.size(); ++c) {
            // A gap makes no tile but still takes up its column, so the tiles after it keep their
            // place.
            if (row[c] < '0' || row[c] > '9') continue;
            // Centres the drawing on x 0: five columns run from -2 to 2 tiles, and six from -2.5
            // to 2.5. Short rows are not centred by themselves; they start at the same left edge.
            const float x = (float(c) - float(columns - 1) / 2) * Tile;
            const float z = NorthEdge - Tile / 2 - float(r) * Tile;
            tiles.push_back({row[c] - '0', {x, 0, z}});
        }
    }
    return tiles;
}

// The highest digit plus one, or 0 without tiles. A digit left out of the drawing still counts,
// and would get a piece with no ground.
int PieceCount(const std::vector<TileSpot>& tiles) {
    int count = 0;
    for (const auto& tile : tiles) count = std::max(count, tile.piece + 1);
    return count;
}

Material Matte(Color color, Pattern pattern = {}) { return Material{color, std::move(pattern)}.Matte(); }

using enum Art::Prop::Kind;

/// The toy castle round the courtyard: turrets at the corners of its walls and either side of the gate behind the doll.
const Art::Prop CastleProps[] = {
    {Turret, Blue, {{-22, 0, 25}, {0, 20, 0}, 1.6f}}, {Turret, Coral, {{22, 0, 25}, {0, -25, 0}, 1.6f}},
    {Turret, Plum, {{-6, 0, 25.5f}, {}, 1.9f}},       {Turret, Plum, {{6, 0, 25.5f}, {}, 1.9f}},
    {Turret, Palette::Sun, {{-24, 0, -8}, {}, 1.4f}}, {Turret, Mint, {{24, 0, -12}, {}, 1.4f}},
};
constexpr Art::Prop Skyline[] = {
    Art::MintHill({-60, -1, 220}, 120, 30),
    Art::GrassHill({70, -1, 200}, 100, 22),
    Art::CloudAt({-40, 50, 180}, 8),
    Art::CloudAt({45, 60, 200}, 9),
};

/// A wall of the castle from `from` to `to`, cream under a sun-yellow walk with battlements along its top.
void AddCastleWall(SceneObject& parent, Vec3 from, Vec3 to) {
    constexpr float Height = 6;
    const Vec3 middle = (from + to) / 2.0f;
    const float length = Distance(from, to);
    // The wall is built along its own z axis and then turned to run from one end to the other.
    // From (-22, 25) to (-6, 25.5) in x and z, that is a yaw of about 88 degrees.
    SceneObject& wall =
        parent.AddChild("CastleWall", {middle, {0, Degrees(std::atan2(to.x - from.x, to.z - from.z)), 0}});
    // Laid in courses, as the turrets are, so that its face never reads as more of the cobbled ground.
    Art::Add(wall, Art::Box{{1.6f, Height, length}, 0.1f},
             Material{Cream, Pattern::Stripes(Lighter(Wood, 0.5f), 0.9f, Axis::Up)}.Matte().NoShadow(),
             {{0, Height / 2, 0}});
    Art::Add(wall, Art::Box{{1.9f, 0.5f, length}, 0.1f}, Material{Palette::Sun}.NoShadow(), {{0, Height, 0}});
    const Material crenel = Material{Lighter(Palette::Sun, 0.2f)}.NoShadow();
    // Blocks of 0.9 at steps of 1.8 leave gaps as wide as themselves. A wall 16 long gets nine,
    // from -7.4 to 7.
    for (float z = -length / 2 + 0.6f; z < length / 2; z += 1.8f)
        Art::Add(wall, Art::Box{{1.7f, 0.8f, 0.9f}, 0.08f}, crenel, {{0, Height + 0.6f, z}});
}

/// A long striped banner hung from a wall's walk down its face, with a pointed end, toward -z.
void AddWallBanner(SceneObject& parent, Color color, Vec3 top) {
    // The origin is the top edge, and the rest hangs below it: cloth down to -3.2 and the point to
    // -4.1. Hung at 5.7, its tip is 1.6 above the ground.
    SceneObject& banner = parent.AddChild("Banner", {top});
    Art::Add(banner, Art::Box{{1.4f, 3.2f, 0.08f}, 0.04f},
             Material{color, Pattern::Stripes(Cream, 0.35f)}.Matte().NoShadow(), {{0, -1.6f, 0}});
    Art::Add(banner, Art::Slab{{{-0.7f, 0}, {0.7f, 0}, {0, -0.9f}}, 0.08f, 0}, Material{color}.Matte().NoShadow(),
             {{0, -3.2f, 0}});
    Art::Add(banner, Art::Capsule{0.07f, 1.8f}, Material{Brass}.NoShadow(), {{0, 0, -0.06f}, {0, 0, 90}});
}

/// The castle's walls round the courtyard, with an arched gate in the far one behind the doll, and banners down the
/// far walls, which fill the top of the picture.
void BuildCastleWalls(SceneObject& yard) {
    AddCastleWall(yard, {-22, 0, 25}, {-6, 0, 25.5f});
    AddCastleWall(yard, {6, 0, 25.5f}, {22, 0, 25});
    for (int i = 0; i < 3; ++i) {
        // Three banners on each side of the gate, at 9.3, 13.3 and 17.3 from the middle.
        const float x = 9.3f + 4.0f * float(i);
        for (const float side : {-1.0f, 1.0f}) {
            // The face of the far wall, which leans from z 25 at a corner to 25.5 at the gate.
            const float face = 25 + 0.5f * (22 - x) / 16 - 0.86f;
            // The left side takes colours 0, 1 and 2 and the right side 2, 3 and 0, so that a
            // mirrored pair never shares an entry.
            AddWallBanner(yard, Festive[(i + (side > 0 ? 2 : 0)) % 4], {side * x, 5.7f, face});
        }
    }
    for (const float side : {-1.0f, 1.0f}) AddCastleWall(yard, {side * 22, 0, 25}, {side * 22, 0, -10});
    SceneObject& gate = yard.AddChild("Gate", {{0, 0, 25.6f}});
    Art::Add(gate, Art::Box{{10, 7, 1.4f}, 0.1f}, Material{Lighter(Plum, 0.6f)}.Matte().NoShadow(), {{0, 3.5f, 0}});
    Art::Add(gate, Art::Box{{4, 4.5f, 0.4f}, 1}, Art::Timber(Darker(Wood, 0.1f), 0.25f, 0.8f).NoShadow(),
             {{0, 2, -0.6f}});
    Art::Add(gate, Art::Ring{0.35f, 0.06f}, Material{Brass}.NoShadow(), {{0.8f, 2, -0.85f}, {90, 0, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(gate, Art::Box{{1.4f, 3, 0.1f}, 0.05f},
                 Material{side < 0 ? Coral : Blue, Pattern::Stripes(Cream, 0.35f)}.NoShadow(),
                 {{side * 3.6f, 4.5f, -0.75f}});
    }
}

// The yard round the pit: soft balls below, padded walls, and a castle's courtyard beyond.
void BuildYard(SceneObject& root) {
    constexpr float HalfWidth = 17, HalfDepth = 22, Wall = 1.6f, Lawn = 200;
    SceneObject& yard = root.AddChild("Yard");
    Art::Add(yard, "Pit", Art::Sheet{{2 * HalfWidth, 2 * HalfDepth}},
             Matte(Plum, Pattern::Dots(Palette::Sun, 0.9f, 0.33f)).NoShadow(), {{0, -PitDepth, 0}});
    Art::Add(yard, Art::Sheet{{2 * HalfWidth, 2 * HalfDepth}},
             Matte(Lighter(Plum, 0.2f), Pattern::Dots(Coral, 1.3f, 0.35f)).NoShadow(),
             {{0.4f, -PitDepth + 0.02f, 0.5f}});
    const Material padding = Matte(Coral, Pattern::Stripes(Cream, 2, Axis::Up));
    for (const float side : {-1.0f, 1.0f}) {
        // Centred so that the padding stands on the pit's floor and rises 0.6 above the yard,
        // whatever PitDepth is. The side walls are longer by two wall widths, which closes the
        // corners.
        Art::Add(yard, Art::Box{{Wall, PitDepth + 0.6f, 2 * HalfDepth + 2 * Wall}, 0.5f}, padding,
                 {{side * (HalfWidth + Wall / 2), -PitDepth / 2 + 0.3f, 0}});
        Art::Add(yard, Art::Box{{2 * HalfWidth, PitDepth + 0.6f, Wall}, 0.5f}, padding,
                 {{0, -PitDepth / 2 + 0.3f, side * (HalfDepth + Wall / 2)}});
    }
    const Material cobbles = Matte(Lighter(Wood, 0.45f), Pattern::Checks(Lighter(Wood, 0.3f), 1.5f)).NoShadow();
    const float reach = HalfWidth + Wall;
    // Four sheets surround the pit, since a single one would cover it. The far and near ones run
    // the full width from z 23.6 and -23.6 outward; the two at the sides fill the strip between
    // them, starting 18.6 from the middle.
    Art::Add(yard, Art::Sheet{{Lawn, Lawn}}, cobbles, {{0, 0, HalfDepth + Wall + Lawn / 2}});
    Art::Add(yard, Art::Sheet{{Lawn, Lawn}}, cobbles, {{0, 0, -HalfDepth - Wall - Lawn / 2}});
    Art::Add(yard, Art::Sheet{{Lawn, 2 * (HalfDepth + Wall)}}, cobbles, {{reach + Lawn / 2, 0, 0}});
    Art::Add(yard, Art::Sheet{{Lawn, 2 * (HalfDepth + Wall)}}, cobbles, {{-reach - Lawn / 2, 0, 0}});
    // Beyond the far wall the castle stands in its moat, which is what shows over the wall as the player goes north.
    constexpr float Moat = 26.4f;
    // Raised by 0.02 so that it does not flicker against the cobbles it overlaps. It starts just
    // behind the gate, whose back is at 26.3.
    Art::Add(yard, Art::Sheet{{Lawn, Lawn}},
             Matte(Palette::Sky, Pattern::Stripes(Lighter(Palette::Sky, 0.2f), 3, Axis::Forward)).NoShadow(),
             {{0, 0.02f, Moat + Lawn / 2}});
    BuildCastleWalls(yard);
    Art::AddProps(yard, CastleProps);
    Art::AddBunting(yard, {-19, 9, 24}, {19, 9, 24}, 2.5f, 1.3f);
    Art::AddProps(yard, Skyline);
}

/// The gaze point, a warm spot on the floor that trails the player.
SceneObject& BuildGaze(SceneObject& root) {
    SceneObject& gaze = root.AddChild("Gaze", {{0, 0.06f, NorthEdge + 1.2f}});
    Art::Add(gaze, Art::Cylinder{0.95f, 0.04f, 0.02f}, Material{Lighter(Palette::Sun, 0.3f)}.Glow(0.6f).NoShadow());
    Art::Add(gaze, Art::Ring{0.95f, 0.07f}, Material{Palette::Sun}.Glow(0.4f).NoShadow());
    // Hidden until Doll::Patrol_Start; by then SetTargetPoint has moved it onto the player.
    gaze.SetActive(false);
    return gaze;
}

struct Lasers {
    SceneObject& warning;
    SceneObject& rays;
    SceneObject& burn;
};

/// Where the radar's alarm finds the gaze, a red ring locks on; a second later the lasers strike inside it.
Lasers BuildLasers(SceneObject& root, SceneObject& gaze, SceneObject& eyes) {
    SceneObject& warning = root.AddChild("LaserWarning");
    // The ring takes the gaze's place when it is switched on and then stays there, while the gaze
    // goes on trailing the player. That gives the player the warning time to walk out of it.
    warning.Add<StayUnder>(gaze);
    SceneObject& ring = warning.AddChild("Ring");
    Art::Add(ring, Art::Ring{LaserRadius, 0.12f}, Material{Red}.Glow(0.8f).NoShadow(), {{0, 0.08f, 0}});
    Art::Add(ring, Art::Cylinder{LaserRadius, 0.03f, 0}, Material{Lighter(Red, 0.4f)}.Glow(0.5f).NoShadow());
    Art::Animate(ring, Clip{}.Scale(Curve::Swing(0.9f, 1.08f, 0.25f)).Loop());
    warning.SetActive(false);

    SceneObject& rays = warning.AddChild("Laser");
    const Material beam = Material{Lighter(Red, 0.25f)}.Glow().NoShadow();
    std::vector<Ref<Line>> beams;
    for (int i = 0; i < 2; ++i) beams.emplace_back(rays.AddChild("Beam").Add<Line>({.width = 0.22f, .material = beam}));
    Art::Add(rays, Art::Cylinder{LaserRadius, 0.05f, 0}, Material{Red}.Glow().NoShadow(), {{0, 0.05f, 0}});
    // The beams aim at the ring and not at the gaze, so they land where the warning was given.
    rays.Add<LaserBeams>(eyes, warning, beams);
    rays.SetActive(false);

    SceneObject& burn = warning.AddChild("LaserTrigger");
    burn.Add<Body>({.kinematic = true});
    // The same radius as the ring, so that the area shown is the area that burns. The marker added
    // next must be on this object, because Controller::OnPlayerEntered looks for it on the
    // collider that was touched.
    burn.Add<Collider>({.volume = Volume::Cylinder(LaserRadius, 3), .centre = {0, 1.5f, 0}, .trigger = true});
    burn.Add<Triggers::RayTrigger>();
    burn.SetActive(false);
    return {warning, rays, burn};
}

struct Radar {
    SceneObject& radar;
    SceneObject& seeing;
};

/// The radar: a beam on the ground that swings from side to side and flashes red when it finds someone.
Radar BuildRadar(SceneObject& stand) {
    // Turned to face the floor. Doll::OnFirstFrame takes this yaw as straight ahead and swings to
    // either side of it, so a sweep angle of 40 would run from 140 to 220 degrees.
    SceneObject& radar = stand.AddChild("Radar", {{0, 0.1f, 0}, {0, 180, 0}});
    // The beam starts 2 from the pivot and ends at RadarLength + 2. The contact volume below
    // repeats these numbers and the width of 1.1; change them together, or the radar will find
    // players outside its light.
    SceneObject& sweep = radar.AddChild("Sweep", {{0, 0, RadarLength / 2 + 2}});
    Art::Add(sweep, Art::Sheet{{1.1f, RadarLength}},
             Material{Lighter(Palette::Sky, 0.2f), Pattern::Stripes(White, 1.2f, Axis::Forward)}.Glow(0.5f).NoShadow());
    SceneObject& alarm = sweep.AddChild("Alarm", {{0, 0.02f, 0}});
    Art::Add(alarm, Art::Sheet{{1.2f, RadarLength}}, Material{Lighter(Red, 0.2f)}.Glow(0.8f).NoShadow());
    alarm.SetActive(false);
    radar.Add<Body>({.kinematic = true});
    SceneObject& seeing = radar.AddChild("Seeing");
    seeing.Add<Collider>(
        {.volume = Volume::Box({1.1f, 3, RadarLength}), .centre = {0, 1.5f, RadarLength / 2 + 2}, .trigger = true});
    seeing.Add<Triggers::RadarTrigger>();
    // Off until Doll::Patrol_Start, though the beam already sweeps before play.
    seeing.SetActive(false);
    return {radar, seeing};
}

/// A cue that sets the doll's face.
auto MoodCue(Ref<Art::Keeper> doll, Art::Mood mood) {
    // The clip's value is ignored; being called is what sets the mood.
    return [doll, mood](float) { doll->SetMood(mood); };
}

/// The alarm blinks while the doll scowls through the warning and the strike, then the sweep calms and she smiles.
Animator& AnimateRadar(SceneObject& radar, Ref<Art::Keeper> doll) {
    // The sum of the two waits in Doll::Strike, so that the blinking and the scowl end as the
    // lasers go out. The alarm blinks twice, then stays lit from 0.7 seconds to the end.
    constexpr float Strike = Doll::WarningSeconds + Doll::LaserSeconds;
    Animator& animator = radar.Add<Animator>();
    animator.StartIn(RadarMove::Sweeping, Clip{})
        .OnTrigger(RadarMove::Alarm, Clip{}
                                         .On("Sweep/Alarm")
                                         .Active({{0, 1}, {0.2f, 0}, {0.35f, 1}, {0.55f, 0}, {0.7f, 1}, {Strike, 0}})
                                         .Drive({{0, 0}, {Strike, 1}}, MoodCue(doll, Art::Mood::Cross))
                                         .At(Strike, "Calm"));
    // The handler does not look at which cue was raised. It works because "Calm" is the one cue in
    // these clips; a second cue would make her smile too.
    animator.Cued.Add(&radar, [doll] { doll->SetMood(Art::Mood::Smile); });
    return animator;
}

/// She sways as she watches, throws her arms up to fire, and spins and loses her head when she is broken.
Animator& AnimateDoll(Art::Keeper& keeper) {
    Animator& animator = keeper.Object().Add<Animator>();
    // When she breaks, the moves overlap: two full turns in 1.2 seconds, the topple from 0.9 to
    // 1.4, and the head leaving at 1.1, highest at 1.4 and down again at 1.8.
    animator.StartIn(DollMove::Watching, Clip{}.On("Body").Roll(Curve::Swing(-2, 2, 1.8f)).Loop())
        .OnTrigger(DollMove::BurnRay, Clip{}
                                          .On("ArmL")
                                          .Roll({{0, -24}, {0.2f, -70}})
                                          .On("ArmR")
                                          .Roll({{0, 24}, {0.2f, 70}})
                                          .On("Body")
                                          .Pitch({{0, 0}, {0.1f, -6}, {0.3f, 0}}))
        .OnTrigger(DollMove::Broke,
                   Clip{}
                       .Drive(0, MoodCue(keeper, Art::Mood::Dizzy))
                       .On("Body")
                       .Yaw({{0, 0}, {1.2f, 720}})
                       .Roll({{0, 0}, {0.9f, 0}, {1.4f, 75}})
                       .On("Head")
                       .Y({{0, 2.26f}, {1.1f, 2.26f}, {1.4f, 2.9f}, {1.8f, 2.3f}}),
                   {.final = true});
    return animator;
}

Doll& BuildDoll(SceneObject& root) {
    SceneObject& stand = root.AddChild("DollStand", {{0, 0, DollZ}});
    Art::AddPodium(stand, 2.6f, 1.2f, {{0, -0.9f, 0}});
    stand.Add<Collider>({.volume = Volume::Cylinder(2.6f, 2.4f), .centre = {0, -0.6f, 0}});
    Art::Keeper& keeper = Art::AddKeeper(stand, "Doll", {{0, 0.3f, 0}, {0, 180, 0}, DollScale});
    SceneObject& head = keeper.Object().GetChild("Body").GetChild("Head");

    // The gaze comes before the lasers, which lock on to it. Both hang from the root and not from
    // the stand, as they move about the floor.
    SceneObject& gaze = BuildGaze(root);
    const Lasers lasers = BuildLasers(root, gaze, head.GetChild("Eyes"));
    const Radar radar = BuildRadar(stand);
    Animator& radarAnimator = AnimateRadar(radar.radar, keeper);
    Animator& dollAnimator = AnimateDoll(keeper);
    return stand.Add<Doll>({._head = head,
                            ._radar = radar.radar,
                            ._radarTrigger = radar.seeing,
                            ._laserRay = lasers.rays,
                            ._laserTrigger = lasers.burn,
                            ._laserIndicator = lasers.warning,
                            ._targetLookAt = gaze,
                            ._dollAnimator = dollAnimator,
                            ._radarAnimator = radarAnimator});
}

Art::Peg& AddCharacter(SceneObject& owner, const Art::PegLook& look) { return Art::AddPeg(owner, "Peg", look); }

Player::PlayerController& BuildPlayer(SceneObject& level, Vec3 start, Controller& rules) {
    SceneObject& object = level.AddChild("Player", {start});
    auto& mover = object.Add<CharacterMover>({.radius = 0.42f, .height = 2});
    Art::Peg& peg = AddCharacter(object, Art::PegLook::Player());
    Art::MarkAsPlayer(peg);
    // One handler gets the player's contacts and tells a hole, a laser and the radar apart by the
    // marker component on the object touched.
    object.Add<Triggers::PlayerTrigger>().Entered.Add(&rules, &Controller::OnPlayerEntered);
    auto& animation = object.Add<Player::AnimationController>();
    auto& movement = object.Add<Player::MovementController>({._gravityOn = true});
    return object.Add<Player::PlayerController>({._movementController = movement,
                                                 ._animationController = animation,
                                                 ._characterController = mover,
                                                 ._characterAnimator = peg.GetAnimator()});
}

Ai::AiPlayer& BuildRunner(SceneObject& parent, int number, Vec3 start, Controller& rules) {
    SceneObject& object = parent.AddChild("Runner", {start, {0, 180, 0}});
    object.Add<Body>({.kinematic = true});
    Art::Peg& peg = AddCharacter(object, Art::PegLook::Rival(number));
    auto& animation = object.Add<Player::AnimationController>();
    animation.CharacterAnimator = peg.GetAnimator();
    auto& agent = object.Add<NavAgent>({.speed = RunnerSpeed, .radius = 0.45f, .stoppingDistance = 0.3f});
    SceneObject& trigger = object.AddChild("Trigger");
    trigger.Add<Collider>({.volume = Volume::Sphere(0.35f), .centre = {0, 0.6f, 0}, .trigger = true});
    auto& runner = object.Add<Ai::AiPlayer>({._agent = agent,
                                             ._characterAnimator = peg.GetAnimator(),
                                             ._animationController = animation,
                                             ._trigger = trigger,
                                             ._surfaceSpeed = RunnerSpeed});
    trigger.Add<Ai::HideArenaAiTrigger>({._aiPlayer = runner, ._rules = rules});
    return runner;
}

GroundPiece& BuildPiece(SceneObject& floor, int number, const Floor& level, const std::vector<TileSpot>& tiles) {
    SceneObject& piece = floor.AddChild("Piece" + std::to_string(number));
    SceneObject& ground = piece.AddChild("Ground");
    SceneObject& slabs = ground.AddChild("Slabs");
    SceneObject& warning = ground.AddChild("Warning");
    SceneObject& flash = warning.AddChild("Flash");
    // A child of the piece and not of the ground, so that it stays at floor height to catch
    // runners while the ground drops away.
    SceneObject& aiFall = piece.AddChild("AiFall");
    std::vector<Ref<SceneObject>> points;
    const Color colour = PieceColours[std::size_t(number) % std::size(PieceColours)];
    const Material top = Matte(colour, Pattern::Checks(Darker(colour, 0.06f), Tile / 2));
    for (const TileSpot& tile : tiles) {
        if (tile.piece != number) continue;
        SceneObject& slab = slabs.AddChild("Tile", {tile.centre - Vec3{0, SlabDepth / 2, 0}});
        Art::Add(slab, Art::Box{{Tile - 0.08f, SlabDepth, Tile - 0.08f}, 0.12f}, top);
        // The collider fills the whole tile, although the slab is drawn 0.08 smaller to show a
        // seam, so neighbouring tiles leave no crack underfoot.
        slab.Add<Collider>({.volume = Volume::Box({Tile, SlabDepth, Tile})});
        // Red over the whole of the tile, whatever the piece's own colour: the hint says so.
        Art::Add(warning, Art::Sheet{{Tile - 0.08f, Tile - 0.08f}},
                 Material{Red, Pattern::Stripes(Lighter(Coral, 0.1f), 0.5f, Normalized(Vec3{1, 0, 1}))}.NoShadow(),
                 {tile.centre + Vec3{0, 0.03f, 0}});
        Art::Add(flash, Art::Sheet{{Tile - 0.08f, Tile - 0.08f}}, Material{Lighter(Red, 0.35f)}.Glow(0.5f).NoShadow(),
                 {tile.centre + Vec3{0, 0.04f, 0}});
        SceneObject& volume = aiFall.AddChild("Volume", {tile.centre + Vec3{0, 0.5f, 0}});
        // Drawn in by 0.45 on each side. A runner's trigger has a radius of 0.35, so one standing
        // on the very edge of a neighbouring tile still clears this volume by 0.1.
        volume.Add<Collider>({.volume = Volume::Box({Tile - 0.9f, 1.2f, Tile - 0.9f}), .trigger = true});
        volume.Add<Triggers::AiFallTrigger>();
        points.emplace_back(piece.AddChild("Point", {tile.centre}));
    }
    warning.SetActive(false);
    aiFall.SetActive(false);
    SceneObject& surface = piece.AddChild("Surface");
    // On an object of its own, so that GroundPiece::Fall can switch the runners' surface off while
    // the ground is still falling.
    auto& navSurface = surface.Add<NavSurface>({.source = ground});

    Animator& animator = ground.Add<Animator>();
    // The warning shakes Slabs, while GroundPiece::Fall moves their parent, so the two do not
    // fight over one height.
    animator.StartIn(PieceMove::Standing, Clip{})
        .OnTrigger(PieceMove::Beware, Clip{}
                                          .On("Warning")
                                          .Active(1)
                                          .On("Warning/Flash")
                                          .Opacity(Curve::Swing(0, 0.7f, 0.5f))
                                          .On("Slabs")
                                          .Y(Curve::Swing(0, -0.06f, 0.16f))
                                          .Loop());
    // The durations hold eight entries, so a floor's digits must stay within 0 to 7. Piece 0 has
    // an entry only to keep the numbering, as the first count belongs to piece 1.
    return piece.Add<GroundPiece>({._duration = level.durations[std::size_t(number)],
                                   ._groundObject = ground,
                                   ._cameraOffset = CameraOffset,
                                   ._patrolPoints = points,
                                   ._animator = animator,
                                   ._aiSurface = navSurface,
                                   ._aiFallTrigger = aiFall});
}

/// The tile of the piece that stands longest, nearest the south middle.
Vec3 StartOf(const std::vector<TileSpot>& tiles) {
    // The highest piece is never dropped, so the player starts on ground that lasts. On the first
    // floor that is piece 4, and the tile is in the bottom row at x 0. On the second, two tiles of
    // piece 6 are equally near, and the strict comparison keeps the left one. The starting value
    // of `best` is far to the north, so that a real tile beats it.
    const int last = PieceCount(tiles) - 1;
    const Vec3 south{0, 0, -100};
    Vec3 best{0, 0, 1000};
    for (const auto& tile : tiles) {
        if (tile.piece == last && Distance(tile.centre, south) < Distance(best, south)) best = tile.centre;
    }
    return best;
}

/// A level, built under the rules' object when the attempt begins: its pieces report to those rules.
Level& BuildLevel(SceneObject& parent, const Floor& floor) {
    // The rules must already be on the parent, because the player and the runners are wired to
    // them here.
    Controller& rules = parent.Get<Controller>();
    SceneObject& level = parent.AddChild("Level");
    const std::vector<TileSpot> tiles = TilesOf(floor);
    SceneObject& ground = level.AddChild("Floor");
    std::vector<Ref<GroundPiece>> pieces;
    // Built in digit order, which makes a piece's index its digit and its turn to fall.
    for (int i = 0; i < PieceCount(tiles); ++i) pieces.emplace_back(BuildPiece(ground, i, floor, tiles));

    // Lies between 1.3 and 2.3 below the floor and is wider than the pit, so a player who drops
    // through a hole meets it.
    SceneObject& drop = level.AddChild("FallVolume", {{0, -1.8f, 0}});
    drop.Add<Collider>({.volume = Volume::Box({80, 1, 80}), .trigger = true});
    drop.Add<Triggers::FallTrigger>();

    const Vec3 start = StartOf(tiles);
    auto& player = BuildPlayer(level, start, rules);

    // The runners start spread over the floor, on tiles that do not fall at the first touch.
    SceneObject& runners = level.AddChild("Runners");
    std::vector<Ref<Ai::AiPlayer>> roster;
    // Seeded from the runner count, so a floor places its runners alike at each attempt.
    Dice placing{std::uint64_t(floor.runners) * 977};
    std::vector<TileSpot> free;
    for (const auto& tile : tiles) {
        if (tile.piece != 0 && Distance(tile.centre, start) > 0.1f) free.push_back(tile);
    }
    placing.Shuffle(free);
    for (int i = 0; i < floor.runners; ++i) {
        // Runners take one shuffled tile each: the first floor has 25 for its 7. Beyond that the
        // tiles are used again, with a shift of 0.9 to part the runners who share one. At least
        // one tile must be free, or the remainder divides by zero.
        const TileSpot& tile = free[std::size_t(i) % free.size()];
        const Vec2 jitter = placing.InCircle() * 0.8f;
        const Vec3 at =
            tile.centre + Vec3{jitter.x, 0, jitter.y} + (i >= int(free.size()) ? Vec3{0.9f, 0, 0.9f} : Vec3{});
        roster.emplace_back(BuildRunner(runners, i, at, rules));
    }
    auto& ai = level.Add<Ai::AiController>({._aiPlayers = roster});
    return level.Add<Level>({._player = player,
                             ._pieces = pieces,
                             ._aiController = ai,
                             ._gazeSpeed = floor.gazeSpeed,
                             ._sweepSeconds = floor.sweepSeconds});
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("HideArena");
    BuildYard(root);
    Doll& doll = BuildDoll(root);
    // The camera starts over the first level's start; on a level that starts elsewhere, it glides there.
    const Vec3 start = StartOf(TilesOf(Floors[0]));
    const Vec3 eye = Vec3{start.x, CameraHeight, start.z} + CameraOffset;
    // The target is set from the eye and not from the floor, so the camera's tilt is the same
    // wherever the start lies.
    Camera& camera = AddGameCamera(root, eye, eye + Vec3{0, -CameraHeight, CameraReach}, CameraFieldOfView);
    camera.Object().SetName("GameCamera");

    Canvas& canvas = AddGameCanvas(root);
    auto& joystick = Arena::AddJoystick(canvas);
    auto& timer = AddCountdownTimer(canvas.Object(), {Anchor::TopRight, {-130, -Art::HudHeight - 110}, Vec2{180}});
    SceneObject& hint = AddHint(canvas, "Drag to move. Get off a floor when it turns red, and dodge the lasers!");

    auto& arena = root.Add<ArenaController>();
    auto& follow = camera.Object().Add<CameraController>(
        {._smoothnessNormal = FollowRate, ._smoothnessOnChange = FollowRateOnChange, ._changeDuration = ChangeSeconds});
    // Comes after the joystick, hint, timer, arena, camera and doll, since it is given all of
    // them. The second group of braces goes to the base class, with the floors and their builder.
    auto& controller = root.Add<Controller>({._joystick = joystick,
                                             ._tutorial = hint,
                                             ._arenaController = arena,
                                             ._cameraController = follow,
                                             ._countdownTimer = timer,
                                             ._doll = doll},
                                            {{._camera = camera, ._canvas = canvas}, TemplatesFor(Floors, BuildLevel)});
    return root.Add<Manager>(
        {._rules = controller},
        {.camera = camera,
         .canvas = canvas,
         .render = OpenAirLight(root, {.skyHeight = 0.25f, .shadowReach = 60, .fogFrom = 80, .fogTo = 400})});
}

}  // namespace
}  // namespace HideArena

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::HideArena>() {
    using namespace HideArena;
    // The count follows the Floors table, so adding a floor there adds a level.
    return {.LevelCount = std::size(Floors), .Build = BuildGame};
}
