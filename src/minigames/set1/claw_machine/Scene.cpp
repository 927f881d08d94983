/*
 * Builds the prize machine, its deck and the hall around it, and registers the game with one level
 * for each entry of Machines. BuildLevel sets the order: camera, canvas, touch and clock first,
 * then the scenery and the box, then the joystick and the claw, which refer to each other, then
 * the buttons, and near the end the manager that ties them together. The glass faces the player at
 * the low end of x, and z runs across with its positive side on the player's left. Several solid
 * parts get collider and picture in separate calls, so their sizes must change together.
 */
#include "art/Rewards.h"
#include "minigames/common/Stage.h"
#include "minigames/set1/claw_machine/Level.h"
#include "minigames/set1/claw_machine/Levels.h"
#include "minigames/set1/claw_machine/Tuning.h"

namespace ClawMachine {
namespace {

using namespace Palette;
using namespace Tuning;

// The camera stands 27 m before its aim and 17.5 m above it, so it looks down at about 33 degrees,
// along positive x. The joystick's mapping of finger travel to x and z relies on this direction.
const Vec3 CameraAt{-26, 19.5f, 0};
const Vec3 CameraAim{1, 2.0f, 0};

// The glass collider is 0.2 thick and centred here, so its inner face falls exactly on InsideMinX.
constexpr float GlassX = InsideMinX - 0.1f;
constexpr float BallRadius = 0.46f;
constexpr float CabinetFloor = -6.6f;  ///< The arcade's floor.
constexpr float PillarWidth = 0.9f;
const Color Cabinet = Coral;
const Color Trim = Palette::Sun;
const Color BallColors[] = {Mint, Palette::Sky, Cream, Lighter(Plum, 0.35f), Lighter(Blue, 0.3f), Lighter(Mint, 0.4f)};

/// Where the deck stands in front of the glass, leaning toward the player.
const Pose DeckPose{{GlassX - 1.7f, CabinetFloor + 5.0f, 0}, {0, 0, 34}};
// Places along the deck's own z. The two buttons are 2.7 apart, which leaves 1.14 between circles
// of ButtonRadius.
constexpr float StickZ = 3.6f;
constexpr float DropZ = -1.9f;
constexpr float LiftZ = -4.6f;
constexpr float ButtonRadius = 0.78f;

// Adds a collider and no picture; callers draw the visible part themselves.
void AddWall(SceneObject& parent, std::string name, Vec3 size, Vec3 centre) {
    parent.AddChild(std::move(name), {centre}).Add<Collider>({.volume = Volume::Box(size), .friction = 0.5f});
}

/// The floor of the box's space: four slabs round the chute's mouth, which the box comes to rest on when it misses.
void BuildBed(SceneObject& machine, const Machine& level) {
    const float x0 = InsideMinX, x1 = InsideMaxX, z0 = -InsideHalfZ, z1 = InsideHalfZ;
    // The chute's y is a place along z. For the first machine, a middle of (-2.4, 4.7) and a size
    // of 3.4 put the mouth from -4.1 to -0.7 in x and from 3.0 to 6.4 in z.
    const float hx0 = level.chute.x - level.chuteSize / 2, hx1 = level.chute.x + level.chuteSize / 2;
    const float hz0 = level.chute.y - level.chuteSize / 2, hz1 = level.chute.y + level.chuteSize / 2;
    constexpr float Thick = 1;
    const auto slab = [&](std::string name, float ax, float bx, float az, float bz) {
        // A mouth that reaches a wall leaves no room for a slab there; this drops the empty strip,
        // or one that would come out with a negative size.
        if (bx - ax < 0.01f || bz - az < 0.01f) return;
        SceneObject& bed = machine.AddChild(std::move(name), {{(ax + bx) / 2, BedTop - Thick / 2, (az + bz) / 2}});
        // The tag is what makes the box report a miss when it touches this slab.
        bed.SetTag(RespawnTag);
        bed.Add<Collider>({.volume = Volume::Box({bx - ax, Thick, bz - az}), .friction = 0.8f});
        Art::Add(bed, Art::Box{{bx - ax, Thick, bz - az}, 0}, Material{Lighter(Plum, 0.2f)}.Matte().NoShadow());
    };
    // The back and front slabs span the full width, and the left and right ones fill just the
    // strips beside the mouth, so the four don't overlap.
    slab("BedBack", hx1, x1, z0, z1);
    slab("BedFront", x0, hx0, z0, z1);
    slab("BedLeft", hx0, hx1, hz1, z1);
    slab("BedRight", hx0, hx1, z0, hz0);
}

/// The chute: a clear box sunk in the balls, its lip a little above them, with the floor that counts a win.
void BuildChute(SceneObject& machine, const Machine& level) {
    SceneObject& chute = machine.AddChild("Chute", {{level.chute.x, BedTop, level.chute.y}});
    // With this height, a wall centred at ChuteRim - h / 2 has its top at ChuteRim and its foot at
    // -ChuteDepth, in the chute's space, where 0 is the top of the bed.
    const float s = level.chuteSize, h = ChuteDepth + ChuteRim;
    constexpr float W = 0.12f;
    const Material clear = Material{Lighter(Palette::Sky, 0.4f).WithAlpha(0.35f)}.Gloss(1).NoShadow();
    const Material lip = Material{Trim, Pattern::Stripes(Cream, 0.25f, Axis::Forward)}.Gloss(0.8f);
    // The walls are centred on the mouth's edges, so half of their thickness lies inside: a 3.4
    // mouth leaves 3.28 clear for the box.
    for (const auto& [name, size, at] : {std::tuple{"WallA", Vec3{W, h, s + W}, Vec3{-s / 2, ChuteRim - h / 2, 0}},
                                         std::tuple{"WallB", Vec3{W, h, s + W}, Vec3{s / 2, ChuteRim - h / 2, 0}},
                                         std::tuple{"WallC", Vec3{s + W, h, W}, Vec3{0, ChuteRim - h / 2, -s / 2}},
                                         std::tuple{"WallD", Vec3{s + W, h, W}, Vec3{0, ChuteRim - h / 2, s / 2}}}) {
        AddWall(chute, name, size, at);
        Art::Add(chute, Art::Box{size, 0}, clear, {at});
        Art::Add(chute, Art::Box{{size.x + 0.06f, 0.16f, size.z + 0.06f}, 0.05f}, lip, {{at.x, ChuteRim, at.z}});
    }
    SceneObject& floor = chute.AddChild("ChuteFloor", {{0, -ChuteDepth, 0}});
    // Touching this tag wins the level, so no other collider the box can reach may carry it.
    floor.SetTag(FinishTag);
    floor.Add<Collider>({.volume = Volume::Box({s, 0.3f, s}), .friction = 0.9f});
    Art::Add(floor, Art::Box{{s, 0.3f, s}, 0}, Material{Palette::Sun, Pattern::Checks(Cream, 0.5f)}.Matte().NoShadow());
    // An arrow that floats over the mouth, pointing in.
    SceneObject& arrow = chute.AddChild("Arrow", {{0, ChuteRim + 2.4f, 0}});
    // Turned over so that the cone's tip points down into the mouth.
    Art::Add(arrow, Art::Cone{0.45f, 0.8f}, Material{Palette::Sun}.Glow(0.5f), {{0, 0, 0}, {180, 0, 0}});
    Art::Add(arrow, Art::Cylinder{0.2f, 0.7f, 0.05f}, Material{Palette::Sun}.Glow(0.5f), {{0, 0.35f, 0}});
    Art::Animate(arrow, Clip{}.Y(Curve::Swing(0, 0.5f, 1.2f)));
}

/// The balls that fill the floor, in loose rows, none over the chute.
std::vector<Ref<Model>> BuildBalls(SceneObject& machine, const Machine& level) {
    SceneObject& balls = machine.AddChild("Balls");
    std::vector<Ref<Model>> models;
    // Comes to 0.874, a little under the ball's diameter of 0.92, so neighbours in a row overlap
    // slightly and hide the bed. Odd rows shift by half of it.
    const float spacing = BallRadius * 1.9f;
    const float clearance = level.chuteSize / 2 + BallRadius * 0.6f;
    int row = 0;
    for (float x = InsideMinX + BallRadius; x < InsideMaxX - BallRadius * 0.5f; x += spacing * 0.87f, ++row) {
        for (float z = -InsideHalfZ + BallRadius + (row % 2) * spacing / 2; z < InsideHalfZ - BallRadius;
             z += spacing) {
            // Tests the ball's centre against a square, not a circle: with a mouth of 3.4, a ball
            // is left out when it is within 1.976 of the middle on both axes.
            if (std::abs(x - level.chute.x) < clearance && std::abs(z - level.chute.y) < clearance) continue;
            // A fixed pattern rather than a random one, so a machine looks the same each time it
            // is built. The remainder keeps the sign of its left side: a sum of 1 lifts by 0.12,
            // and a sum of -7 gives -1 and lowers by 0.12. The range is thus -0.24 to 0.24.
            const float lift = 0.12f * float((row * 7 + int(z * 3)) % 3);
            // The balls get no collider, so the box comes to rest on the slabs of BuildBed. Cream
            // holds until ColorizeBalls paints them.
            models.emplace_back(Art::Add(balls, Art::Ball{BallRadius}, Material{Cream}.Gloss(1),
                                         {{x, BedTop + BallRadius * 0.1f + lift, z}}));
        }
    }
    return models;
}

ClawMachineBoxBehaviour& BuildBox(SceneObject& machine, const Machine& level) {
    const float s = level.boxSize;
    // The box's origin is its middle, so it is placed half its height over the bed: an edge of 1.7
    // gives 1.53 tall and a middle 0.765 up. BuildClaw's hanging point uses the same 0.9.
    const float tall = s * 0.9f;
    SceneObject& box =
        machine.AddChild("GiftBox", {{level.box.x, BedTop + tall / 2, level.box.y}, {0, level.boxTurn, 0}});
    box.SetTag(GiftBoxTag);
    Art::AddPresent(box, "Present", {{0, -tall / 2, 0}, {}, Factors{s / 0.9f}});
    box.Add<Collider>({.volume = Volume::Box({s, tall, s}), .friction = 0.7f});
    // It starts kinematic and lies still where the level puts it; the claw makes it dynamic when
    // it lets go.
    Body& body = box.Add<Body>({.kinematic = true, .mass = 1, .angularDrag = 0.3f});
    return box.Add<ClawMachineBoxBehaviour>({.Rigidbody = body});
}

/// The walls round the box's space, printed with stars behind, and the glass before it.
void BuildCabinet(SceneObject& machine) {
    // Centred between bed and gantry with 0.6 to spare, the walls reach 0.3 below the bed's top
    // and 0.3 above the gantry.
    const float height = GantryY - BedTop + 0.6f, middle = (GantryY + BedTop) / 2;
    const float depth = InsideMaxX - InsideMinX;
    const float midX = (InsideMaxX + InsideMinX) / 2;
    // Set outward by half their thickness, the wall colliders have their inner faces on the inside
    // limits. The 0.3 thick prints below use 0.15 for the same reason.
    AddWall(machine, "Back", {0.4f, height, 2 * InsideHalfZ}, {InsideMaxX + 0.2f, middle, 0});
    AddWall(machine, "SideL", {depth, height, 0.4f}, {midX, middle, InsideHalfZ + 0.2f});
    AddWall(machine, "SideR", {depth, height, 0.4f}, {midX, middle, -InsideHalfZ - 0.2f});
    AddWall(machine, "GlassWall", {0.2f, height, 2 * InsideHalfZ}, {GlassX, middle, 0});

    const Material print =
        Material{Lighter(Palette::Sky, 0.2f), Pattern::Dots(Lighter(Palette::Sky, 0.55f), 1.1f, 0.22f)}
            .Matte()
            .NoShadow();
    Art::Add(machine, Art::Box{{0.3f, height, 2 * InsideHalfZ}, 0}, print, {{InsideMaxX + 0.15f, middle, 0}});
    for (const float side : {-1.0f, 1.0f}) {
        Art::Add(machine, Art::Box{{depth, height, 0.3f}, 0},
                 Material{Lighter(Palette::Sky, 0.1f), Pattern::Stripes(Lighter(Palette::Sky, 0.4f), 0.6f, Axis::Up)}
                     .Matte()
                     .NoShadow(),
                 {{midX, middle, side * (InsideHalfZ + 0.15f)}});
    }
    // The frame round the glass, the roof and the base.
    const Material paint = Material{Cabinet}.Gloss(0.8f);
    for (const float side : {-1.0f, 1.0f}) {
        // Taller by 4.8 and lowered by 1.2, the pillars rise 1.2 over the walls and reach 3.6
        // below them.
        Art::Add(machine, Art::Box{{depth + 1.2f, height + 4.8f, PillarWidth}, 0.2f}, paint,
                 {{midX, middle - 1.2f, side * (InsideHalfZ + PillarWidth / 2)}});
    }
    Art::Add(machine, Art::Box{{depth + 1.2f, 1.4f, 2 * InsideHalfZ + 2 * PillarWidth}, 0.25f}, paint,
             {{midX, GantryY + 0.9f, 0}});
    // The base fills the height from the arcade's floor to the bed, so moving either one resizes
    // it.
    const float baseTop = BedTop, baseHeight = baseTop - CabinetFloor;
    Art::Add(machine, Art::Box{{depth + 1.2f, baseHeight, 2 * InsideHalfZ + 2 * PillarWidth}, 0.2f},
             Material{Cabinet, Pattern::Stripes(Lighter(Cabinet, 0.3f), 0.7f, Axis::Forward)}.Gloss(0.7f),
             {{midX, CabinetFloor + baseHeight / 2, 0}});
    Art::Add(machine, Art::Box{{0.3f, 0.3f, 2 * InsideHalfZ}, 0.1f}, Material{Trim}.Gloss(0.9f),
             {{GlassX - 0.1f, BedTop, 0}});

    Art::Add(machine, "Glass", Art::Box{{0.06f, height, 2 * InsideHalfZ}, 0},
             Material{Lighter(Palette::Sky, 0.4f).WithAlpha(0.12f)}.Gloss(1).NoShadow(), {{GlassX, middle, 0}});
    // Streaks of glare on the pane. They stand 0.06 before its middle, which leaves a gap of 0.02
    // to its face so that the two don't flicker.
    for (const auto& [z, y, length, width] : {std::array{4.5f, 9.5f, 5.0f, 0.35f}, std::array{3.2f, 10.6f, 2.8f, 0.14f},
                                              std::array{-5.0f, 3.0f, 2.4f, 0.22f}}) {
        Art::Add(machine, Art::Box{{0.02f, length, width}, 0}, Material{White.WithAlpha(0.22f)}.Glow(0.6f).NoShadow(),
                 {{GlassX - 0.06f, y, z}, {28, 0, 0}});
    }
}

/// The sign over the glass, with its bulbs, which chase while the level plays.
Animator& BuildMarquee(SceneObject& machine) {
    SceneObject& sign = machine.AddChild("Marquee", {{GlassX - 0.7f, GantryY + 2.6f, 0}});
    Art::Add(sign, Art::Box{{0.8f, 2.6f, 12}, 0.4f}, Material{Plum}.Gloss(0.8f));
    Art::Add(sign, Art::Box{{0.2f, 2.0f, 11.2f}, 0.3f},
             Material{Cream, Pattern::Stripes(Lighter(Palette::Sun, 0.2f), 0.7f, Axis::Forward)}.Gloss(0.6f),
             {{-0.4f, 0, 0}});
    // A claw and a star painted on the sign, so that it reads as a prize machine from across the hall.
    for (const float z : {-3.6f, 3.6f}) {
        Art::Add(sign, Art::Slab{StarOutline(0.75f, 0.33f), 0.16f, 0.04f}, Material{Palette::Sun}.Gloss(0.9f),
                 {{-0.55f, 0, z}, {0, 90, 0}});
    }
    Art::Add(sign, Art::Ball{0.55f}, Material{Coral, Pattern::Dots(Cream, 0.3f, 0.07f)}.Gloss(1), {{-0.6f, 0, 0}});
    Art::AddBulbs(sign, {-0.45f, 1.15f, -5.6f}, {-0.45f, 1.15f, 5.6f}, 15, 0.14f);
    Art::AddBulbs(sign, {-0.45f, -1.15f, -5.6f}, {-0.45f, -1.15f, 5.6f}, 15, 0.14f);
    auto& animator = sign.Add<Animator>();
    // OutcomeLooks sends the Won and Lost triggers, and without a fade they cut in at once. The
    // lost clip moves the sign and has no track for the bulbs; it ends with the sign 3.5 degrees
    // askew and 0.35 lower.
    animator.StartIn(MarqueeKey::Chase, Clip{}.On("Bulbs").Scale(Curve::Swing(1, 1.25f, 0.8f)).Loop())
        .OnTrigger(MarqueeKey::Won,
                   Clip{}
                       .Scale({{0, 1}, {0.15f, 1.12f}, {0.3f, 0.97f}, {0.45f, 1.05f}, {0.6f, 1}})
                       .On("Bulbs")
                       .Scale(Curve::Swing(1, 1.8f, 0.18f))
                       .Loop(),
                   {.fade = 0})
        .OnTrigger(MarqueeKey::Lost, Clip{}.Roll({{0, 0}, {0.3f, -5}, {0.5f, -3.5f}}).Y({{0, 0}, {0.3f, -0.35f}}),
                   {.fade = 0});
    return animator;
}

/// The rails over the box's space and the bridge that runs along them above the claw.
std::pair<Ref<SceneObject>, Ref<SceneObject>> BuildGantry(SceneObject& machine) {
    const Material steel = Material{Cream}.Gloss(0.9f);
    const float depth = InsideMaxX - InsideMinX, midX = (InsideMaxX + InsideMinX) / 2;
    for (const float x : {InsideMinX + 0.3f, InsideMaxX - 0.3f}) {
        Art::Add(machine, Art::Box{{0.3f, 0.3f, 2 * InsideHalfZ}, 0.08f}, steel, {{x, GantryY + 0.1f, 0}});
    }
    // The bridge keeps this x and height, because Cable moves it in z alone. The carriage's place
    // is just a start, which Cable overwrites after each frame.
    SceneObject& bridge = machine.AddChild("Bridge", {{midX, GantryY, 0}});
    Art::Add(bridge, Art::Box{{depth - 0.4f, 0.28f, 0.5f}, 0.08f}, Material{Trim}.Gloss(0.9f));
    SceneObject& carriage = machine.AddChild("Carriage", {{0, GantryY, 0}});
    Art::Add(carriage, Art::Box{{0.9f, 0.5f, 0.9f}, 0.12f}, Material{Blue}.Gloss(0.8f), {{0, -0.1f, 0}});
    return {bridge, carriage};
}

TexturePtr SpotPicture() {
    // Drawn in white because LaserSpot colours the sprite when the box is found or lost.
    return Sketch::Shared("ClawSpot", 128, [](Sketch& sketch) {
        sketch.Fill(Figure::Circle({}, 0.9f).Outline(0.16f), White, 0.05f);
        sketch.Fill(Figure::Circle({}, 0.28f), White, 0.08f);
    });
}

LaserSpot& BuildLaser(SceneObject& machine, SceneObject& claw) {
    // A child of the machine rather than of the claw, so that the claw's drop doesn't carry the
    // spot down with it; LaserSpot places it from the claw's position.
    SceneObject& laser = machine.AddChild("Laser");
    Image& spot = Art::AddSprite(laser, "Spot", SpotPicture(), Vec2{1.8f}, {{0, 0.02f, 0}, {90, 0, 0}});
    Model& beam =
        Art::Add(laser, "Beam", Art::Cylinder{0.05f, 1, 0}, Material{White.WithAlpha(0.35f)}.Glow(1).NoShadow());
    // The spot must clear the balls. Their tops reach at most 0.746 over the bed (0.046 + 0.24 +
    // 0.46), and this puts the light's origin at 0.828.
    return laser.Add<LaserSpot>({._claw = claw, ._spot = spot, ._beam = beam, ._floorY = BedTop + BallRadius * 1.8f});
}

/// The claw: a head that swings on its cable, with three prongs that spread and shut, and a column below it that
/// finds the box.
ClawMachineClawBehaviour& BuildClaw(SceneObject& machine, const Machine& level, ClawMachineJoystickBehaviour& joystick,
                                    ClawMachineBoxBehaviour& box) {
    SceneObject& claw = machine.AddChild("Claw", {ClawStart});
    LaserSpot& laser = BuildLaser(machine, claw);
    SceneObject& head = claw.AddChild("Head", {{0, 1.2f, 0}});
    const Material brass = Material{Brass}.Gloss(1);
    Art::Add(head, Art::Cylinder{0.55f, 0.75f, 0.12f}, Material{Blue}.Gloss(0.9f), {{0, -0.55f, 0}});
    Art::Add(head, Art::Ring{0.5f, 0.09f}, brass, {{0, -0.95f, 0}});
    Art::Add(head, Art::Dome{0.42f}, brass, {{0, -0.18f, 0}});
    constexpr float Spread = 26, Shut = -4;
    // Bigger boxes get longer prongs: an edge of 1.7 gives a reach of 1.175, and one of 1.25 gives
    // about 1.06.
    const float reach = 0.75f + 0.25f * level.boxSize;
    for (int i = 0; i < 3; ++i) {
        // The prongs are built shut, 120 degrees apart, so a roll of 0 in the clips means shut and
        // Spread - Shut, 30 degrees, means spread.
        SceneObject& prong = head.AddChild("Prong" + std::to_string(i), {{0, -1.05f, 0}, {0, 120.0f * float(i), Shut}});
        SceneObject& arm = prong.AddChild("Arm", {{0.42f, 0, 0}});
        Art::AddRod(arm, {0, 0, 0}, {0.25f, -reach * 0.6f, 0}, 0.08f, brass);
        Art::AddRod(arm, {0.25f, -reach * 0.6f, 0}, {0.02f, -reach, 0}, 0.07f, brass);
        Art::Add(arm, Art::Ball{0.11f}, Material{Coral}.Gloss(1), {{0.02f, -reach, 0}});
    }
    // Hung from the swinging head, so a caught box sways along with it.
    SceneObject& holder = head.AddChild("ClawItself", {{0, -1.1f, 0}});
    // Half the box's height is 0.45 of its edge, so a caught box hangs with its top 0.1 below the
    // holder. For an edge of 1.7 its middle is 0.865 down.
    SceneObject& target = holder.AddChild("BoxTarget", {{0, -0.1f - level.boxSize * 0.45f, 0}});

    auto& prongs = claw.Add<Animator>();
    const auto move = [](float from, float to) {
        Clip clip;
        for (int i = 0; i < 3; ++i) {
            // The paths are relative to the claw's object and go by name, so renaming the head or
            // a prong must be matched here.
            clip.On("Head/Prong" + std::to_string(i)).Roll({{0, from}, {ClawClipSeconds, to}});
        }
        // The cue at the clip's end is what calls the claw's OnCue. Without it a press would move
        // the prongs, but the claw would neither drop, rise nor let go.
        return clip.At(ClawClipSeconds);
    };
    // The starting clip carries no cue, so the claw waits at its start until a press.
    prongs.StartIn(ClawKey::Shut, Clip{})
        .OnTrigger(ClawKey::CloseClaw, move(Spread - Shut, 0), {.fade = 0})
        .OnTrigger(ClawKey::OpenClaw, move(0, Spread - Shut), {.fade = 0});

    // The sway has an animator of its own on the head, so it can run while the prongs open or
    // shut.
    auto& sway = head.Add<Animator>();
    const float s = level.sway;
    sway.StartIn(SwayKey::Still, Clip{})
        .OnTrigger(SwayKey::Loop,
                   Clip{}.Roll(Curve::Swing(-s, s, 1.3f)).Pitch(Curve::Swing(s * 0.5f, -s * 0.5f, 1.7f)).Loop())
        .OnTrigger(SwayKey::OnStop,
                   Clip{}.Roll({{0, s}, {0.35f, -s * 0.6f}, {0.7f, s * 0.3f}, {1.0f, 0}}).Pitch({{0, 0}}),
                   {.next = NameOf(SwayKey::Still), .fade = 0.15f});

    // The column hangs from the claw's origin down by BeamLength and is a trigger, so it finds the
    // box without pushing it. It sits on the claw and not on the head, which keeps it upright
    // while the head swings.
    claw.Add<Collider>(
        {.volume = Volume::Cylinder(BeamRadius, BeamLength), .centre = {0, -BeamLength / 2, 0}, .trigger = true});
    return claw.Add<ClawMachineClawBehaviour>({._animator = prongs,
                                               ._sway = sway,
                                               ._laserIndicator = laser,
                                               ._joystickBehaviour = joystick,
                                               ._clawItself = holder,
                                               ._boxTargetPos = target,
                                               ._boxBehaviour = box});
}

TexturePtr ArrowPicture(bool down) {
    return Sketch::Shared(down ? "ClawDrop" : "ClawLift", 128, [down](Sketch& sketch) {
        const float s = down ? 1.0f : -1.0f;
        const Figure shaft = Figure::Box({0, 0.25f * s}, {0.3f, 0.75f}, 0.08f);
        // The upward head lists its corners from the right, which gives both triangles the same
        // winding.
        const Figure head = Figure::Polygon(down ? std::vector<Vec2>{{-0.55f, -0.05f}, {0.55f, -0.05f}, {0, -0.7f}}
                                                 : std::vector<Vec2>{{0.55f, 0.05f}, {-0.55f, 0.05f}, {0, 0.7f}});
        sketch.Fill(shaft | head, White);
    });
}

ClawMachineButtonBehaviour& BuildButton(SceneObject& deck, std::string name, Status status, Color color, float z) {
    PushButton& push = AddPushButton(
        deck, std::move(name), {.color = color, .radius = ButtonRadius, .mark = ArrowPicture(status != Status::Open)},
        {{0, 0.25f, z}, {0, -90, 0}});
    // The input's ray tests this layer alone, so a button left off it could not be pressed.
    push.Object().SetLayer(TargetLayer);
    return push.Object().Add<ClawMachineButtonBehaviour>(
        {.Status = status, ._buttonInside = push, ._deactivatedColor = Mix(color, Cream, 0.6f), ._activeColor = color});
}

/// The stick on the deck: a ball on a shaft that leans toward the finger's travel.
SceneObject& BuildStick(SceneObject& deck) {
    Art::Add(deck, Art::Dome{0.65f}, Material{Ink}.Gloss(0.7f), {{0, 0.22f, StickZ}, {}, {1, 0.45f, 1}});
    // The stick's origin is at its foot, so turning it leans the shaft about the deck. The
    // joystick takes the rotation it finds at Initialize as upright.
    SceneObject& stick = deck.AddChild("Stick", {{0, 0.25f, StickZ}});
    Art::Add(stick, Art::Cylinder{0.1f, 1.3f, 0.04f}, Material{Cream}.Gloss(1), {{0, 0.65f, 0}});
    Art::Add(stick, "Knob", Art::Ball{0.42f}, Material{Coral}.Gloss(1), {{0, 1.4f, 0}});
    return stick;
}

/// The deck before the glass, with the stick on the left and the two buttons on the right.
SceneObject& BuildDeck(SceneObject& machine) {
    // The stick and the buttons are children of this object, so they share its lean and their
    // places are given in its space.
    SceneObject& deck = machine.AddChild("Deck", DeckPose);
    Art::Add(deck, Art::Box{{2.6f, 0.5f, 2 * InsideHalfZ + 1.4f}, 0.22f}, Material{Plum}.Gloss(0.8f));
    Art::Add(deck, Art::Box{{2.1f, 0.06f, 2 * InsideHalfZ}, 0.05f},
             Material{Lighter(Plum, 0.3f), Pattern::Dots(Lighter(Plum, 0.45f), 0.5f, 0.08f)}.Gloss(0.5f),
             {{0, 0.26f, 0}});
    return deck;
}

/// The arcade hall round the machine: a chequered floor, a wall of posters and lights, and the neighbouring
/// machines at the edges.
void BuildArcade(SceneObject& root) {
    SceneObject& hall = root.AddChild("Hall");
    Art::Add(hall, Art::Box{{60, 0.2f, 60}, 0},
             Material{Cream, Pattern::Checks(Lighter(Plum, 0.3f), 1.5f)}.Gloss(0.5f).NoShadow(),
             {{10, CabinetFloor - 0.1f, 0}});
    Art::Add(hall, Art::Box{{0.4f, 40, 60}, 0},
             Material{Lighter(Plum, 0.1f), Pattern::Stripes(Plum, 1.2f, Axis::Forward)}.Matte().NoShadow(),
             {{16, 12, 0}});
    for (const auto& [z, y, color] : {std::tuple{-10.5f, 9.0f, Mint}, std::tuple{10.5f, 10.0f, Palette::Sky},
                                      std::tuple{-6.5f, 18.5f, Palette::Sun}, std::tuple{7.5f, 19.0f, Coral}}) {
        Art::Add(hall, Art::Box{{0.2f, 3.2f, 2.4f}, 0.2f},
                 Material{Cream, Pattern::Dots(color, 0.6f, 0.18f)}.Matte().NoShadow(), {{15.7f, y, z}});
    }
    Art::AddBunting(hall, {15.5f, 23, -16}, {15.5f, 23, 16}, 1.4f, 0.9f);
    for (const float side : {-1.0f, 1.0f}) {
        const Color color = side < 0 ? Mint : Blue;
        // Scenery with no colliders. Its origin is on the arcade's floor, so a body 16 tall is
        // centred 8 up.
        SceneObject& other = hall.AddChild(side < 0 ? "MachineR" : "MachineL", {{2, CabinetFloor, side * 12.5f}});
        Art::Add(other, Art::Box{{9, 16, 4}, 0.3f}, Material{color}.Gloss(0.7f), {{0, 8, 0}});
        Art::Add(other, Art::Box{{0.2f, 8, 3}, 0.1f},
                 Material{Lighter(Palette::Sky, 0.5f).WithAlpha(0.5f)}.Gloss(1).NoShadow(), {{-4.55f, 10, 0}});
        Art::Add(other, Art::Box{{1.6f, 1.4f, 4.2f}, 0.3f}, Material{Palette::Sun}.Gloss(0.8f), {{-4.6f, 4.8f, 0}});
        Art::AddBulbs(other, {-4.7f, 16.4f, -1.8f}, {-4.7f, 16.4f, 1.8f}, 6, 0.14f);
    }
}

ClawMachineLevelManager& BuildLevel(SceneObject& parent, const Machine& level) {
    SceneObject& root = parent.AddChild("Level");
    Camera& camera = AddGameCamera(root, CameraAt, CameraAim, 50);
    Canvas& canvas = AddGameCanvas(root);
    SceneObject& hint = AddHint(canvas, "Drag to steer the claw over the box, then press the arrow down");
    Touch& touch = AddTouchSurface(canvas).Add<Touch>({._hint = hint});
    auto& input = root.Add<ClawMachineInputManager>({._touch = touch, ._camera = camera});
    auto& countDown =
        AddDialTimeLimit<GlassBridgeCountDown>(canvas, {Anchor::Top, {0, -Art::HudHeight - 50}, {300, 110}});

    BuildArcade(root);
    SceneObject& machine = root.AddChild("Machine");
    BuildCabinet(machine);
    BuildBed(machine, level);
    BuildChute(machine, level);
    std::vector<Ref<Model>> balls = BuildBalls(machine, level);
    ClawMachineBoxBehaviour& box = BuildBox(machine, level);
    Animator& marquee = BuildMarquee(machine);
    const auto [bridge, carriage] = BuildGantry(machine);

    SceneObject& deck = BuildDeck(machine);
    // The joystick and the claw need each other. The joystick is made first without its claw, and
    // the assignment after BuildClaw completes the pair; the manager reaches the claw through that
    // reference, so it must be set before the level is prepared.
    auto& joystick = deck.Add<ClawMachineJoystickBehaviour>({._joystickParent = BuildStick(deck)});
    ClawMachineClawBehaviour& claw = BuildClaw(machine, level, joystick, box);
    joystick.Claw = claw;

    SceneObject& cable = machine.AddChild("Cable");
    // Lowered by half its length, the unit cylinder hangs from the object's origin, so scaling y
    // by the cable's length stretches it downward from the gantry.
    Art::Add(cable, Art::Cylinder{0.06f, 1, 0}, Material{Ink}.Gloss(0.5f).NoShadow(), {{0, -0.5f, 0}});
    machine.Add<Cable>(
        {._claw = claw.Object(), ._cable = cable, ._topY = GantryY, ._bridge = bridge, ._carriage = carriage});

    // The status given here decides both what the claw is asked and how OnButtonClicked sets the
    // deck, so the drop button must be the manager's left one.
    ClawMachineButtonBehaviour& drop = BuildButton(deck, "LeftButton", Status::Open, Coral, DropZ);
    ClawMachineButtonBehaviour& lift = BuildButton(deck, "RightButton", Status::Close, Blue, LiftZ);

    Emitter& confetti =
        Art::AddEffect(machine, Art::Effect::Confetti, {{level.chute.x - 1, BedTop + 3, level.chute.y}, {}, 1.6f});
    confetti.Rules().playsOnEnable = true;
    // Switched off during the build, it bursts when OutcomeLooks switches it on for a win.
    confetti.Object().SetActive(false);
    auto& colorizer = machine.Add<ClawMachineBallColorizer>(
        {._ballMeshRenderers = std::move(balls), ._colorPool = {std::begin(BallColors), std::end(BallColors)}});

    auto& rules = root.Add<ClawMachineLevelManager>({._leftButton = drop,
                                                     ._rightButton = lift,
                                                     ._joystickBehaviour = joystick,
                                                     ._ballColorizer = colorizer,
                                                     ._boxBehaviour = box,
                                                     ._inputManager = input,
                                                     ._inputCamera = camera,
                                                     ._countDown = countDown},
                                                    {._camera = camera, ._canvas = canvas});
    // Made after the manager because it subscribes to the manager's Decided event.
    root.Add<OutcomeLooks>({._rules = rules,
                            ._confetti = confetti.Object(),
                            ._marquee = marquee,
                            ._timeUp = Art::AddDropInRibbon(canvas.Object(), "TimeUp", "Time's up!", Coral,
                                                            {Anchor::Centre, {0, 260}, {700, 150}})});
    return rules;
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("ClawMachine");
    RenderSettings light = OpenAirLight(root, {.skyHeight = 0.5f, .shadowReach = 45});
    // Replaces the whole sky that OpenAirLight set up, which is why the height is given again; the
    // rest of its light stays.
    light.sky = Engine::Sky{.zenith = Darker(Plum, 0.1f),
                            .horizon = Lighter(Plum, 0.45f),
                            .height = 0.5f,
                            .ambientAbove = {0.74f, 0.7f, 0.86f},
                            .ambientBelow = {0.74f, 0.6f, 0.6f}};
    return root.Add<ClawMachineMinigameManager>({._levels = LevelsFor(Machines, BuildLevel)},
                                                {.render = light, .hideRestartButton = false});
}

}  // namespace
}  // namespace ClawMachine

template <>
MiniGamePrefab PrefabOf<MiniGameTypes::ClawMachine>() {
    using namespace ClawMachine;
    // The count comes from the same table that BuildGame builds from, so a new entry in Machines
    // adds a level without a change here. Three entries give three levels.
    return {.LevelCount = std::size(Machines), .Build = BuildGame};
}
