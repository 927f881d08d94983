/*
 * Builds the whole game in code: a stall as backdrop, a carrier on a rail, the controller, and one
 * level for each entry of Stalls. A level holds the table, the stack and the cans to drop, and its
 * cans report to the controller found on the level's parent. What counts as a miss is settled
 * here, by which objects get a Table component. The camera looks along positive z, so details
 * meant to be seen sit on the negative z side.
 */
#include "art/TinCan.h"
#include "minigames/common/Stage.h"
#include "minigames/contest/object_stack_tower/Controller.h"
#include "minigames/contest/object_stack_tower/Levels.h"

namespace ObjectStackTower {
namespace {

using namespace Palette;
using namespace Engine::Shapes;

constexpr float CanRadius = 0.75f;
constexpr float CanHeight = 2;
constexpr float TableTop = 2.2f;
constexpr float TableHalfWidth = 6.2f;
constexpr float CarrierX = 7;  ///< Where the sweep starts; it runs to -7 and back.
// High enough to clear the tallest stack: the hook is 1.5 below, at 11.1, so a held can's foot
// hangs near 9.1, while three cans on the table reach 2.2 + 6 = 8.2.
constexpr float CarrierY = 12.6f;
constexpr float HookDrop = 1.6f;  ///< From the carrier to the top of a held can.
constexpr float FloorY = -6;
constexpr float LedgeY = -1.6f;  ///< Where the cans still to drop stand, on the front of the counter.

/// A tin standing on its object's origin, in a kinematic body.
Body& BuildTin(SceneObject& parent, std::string name, int look, Vec3 position, bool groundSuccess = false) {
    // The origin is at the foot, so the star and the collider are raised by half the height, and a
    // can is placed by the surface it stands on. The body starts kinematic; whoever wants it to
    // move must switch that off.
    SceneObject& can = Art::AddTinCan(parent, std::move(name), look, {position}, {CanRadius, CanHeight});
    if (groundSuccess) {
        Art::AddSprite(can, "Star", Art::Icons::Star(), Vec2{0.9f}, {{0, CanHeight / 2, -CanRadius - 0.02f}});
    }
    can.Add<Collider>(
        {.volume = Volume::Cylinder(CanRadius, CanHeight), .centre = {0, CanHeight / 2, 0}, .friction = 0.9f});
    can.Add<StackObject>();
    return can.Add<Body>({.kinematic = true, .mass = 1, .angularDrag = 0.3f});
}

// Adds the landing behaviour and its effects to a tin. With groundSuccess set, the can is a target
// from the start and stays one, since its own contact with the table sets only Collided.
Can& BuildCan(SceneObject& parent, Controller& rules, std::string name, int look, Vec3 position,
              bool groundSuccess = false) {
    Body& body = BuildTin(parent, std::move(name), look, position, groundSuccess);
    SceneObject& can = body.Object();
    auto& behaviour = can.Add<Can>({._rules = rules, ._rigidbody = body, ._groundSuccess = groundSuccess});
    behaviour.Stacked.Add(&can, [&can] {
        // Worked out when the can lands, so the burst comes from its top even if it has moved or
        // tilted.
        Art::PlayEffect(can, Art::Effect::Confetti, can.ToWorld({0, CanHeight, 0}), 1.2f);
        Art::PlayEffect(can, Art::Effect::Sparks, can.ToWorld({0, CanHeight, 0}), 1.5f);
    });
    // The stack's own top settles on the table at the start, which is no miss to show.
    if (!groundSuccess)
        behaviour.Missed.Add(&can, [&can](Vec3 point) { Art::PlayEffect(can, Art::Effect::Puff, point, 1.8f); });
    return behaviour;
}

void BuildTable(SceneObject& level) {
    SceneObject& table = level.AddChild("Table");
    SceneObject& top =
        Art::Add(table, "Top", Box{{2 * TableHalfWidth, 0.5f, 4}, 0.15f},
                 Material{Cream, Pattern::Gingham(Lighter(Coral, 0.2f), 0.8f)}.Matte(), {{0, TableTop - 0.25f, 0}})
            .Object();
    // The box is centred 0.25 below TableTop and is 0.5 thick, so its upper face is exactly at
    // TableTop, where the stack stands. The collider must keep the same size as the visible box.
    top.Add<Collider>({.volume = Volume::Box({2 * TableHalfWidth, 0.5f, 4}), .friction = 0.9f});
    top.Add<Table>();
    // The counter's front reaches down to the floor.
    const float front = TableTop - 0.5f - FloorY;
    // The front is 2.2 - 0.5 + 6 = 7.7 high and centred halfway up from the floor, so it ends at
    // the underside of the top.
    Art::Add(table, Box{{2 * TableHalfWidth - 0.4f, front, 3.6f}, 0.2f},
             Material{Coral, Pattern::Stripes(Lighter(Coral, 0.35f), 1.1f)}.Matte(), {{0, FloorY + front / 2, 0}});
    Art::Add(table, Box{{2 * TableHalfWidth - 0.2f, 0.4f, 3.8f}, 0.15f}, Art::Timber(Wood), {{0, FloorY + 0.2f, 0}});
    for (int i = 0; i < 5; ++i) {
        Art::AddSprite(table, "Deco", Art::Icons::Star(), Vec2{1.1f},
                       {{-4.8f + 2.4f * float(i), FloorY + front * 0.72f, -1.82f}});
    }
    // A can on the floor has missed as surely as one on the table.
    SceneObject& floor = level.AddChild("Floor", {{0, FloorY, 0}});
    // The slab is lowered by half its thickness, which puts its surface at FloorY.
    floor.Add<Collider>({.volume = Volume::Box({60, 1, 30}), .centre = {0, -0.5f, 0}});
    floor.Add<Table>();
}

Level& BuildLevel(SceneObject& parent, const Stall& stall) {
    // The controller must already be on the parent when a level is built.
    Controller& rules = parent.Get<Controller>();
    SceneObject& level = parent.AddChild("Level");
    BuildTable(level);
    // The cans under the top one are the stack's footing: what lands on them has missed, as on the table.
    SceneObject& stack = level.AddChild("Stack", {{stall.stackX, TableTop, 0}});
    // For a height of 3 the footings stand at 0 and 2 and the top can at 4; for a height of 1 the
    // loop is skipped and the top can stands on the table. The looks run on from 3, so the top one
    // gets the next in line.
    for (int i = 0; i < stall.stackHeight - 1; ++i) {
        Body& footing = BuildTin(stack, "StackCan", 3 + i, {0, CanHeight * float(i), 0});
        // The stack is made of free bodies, so a falling can may knock it over.
        footing.kinematic = false;
        // A footing has no Can component, so a can that touches it passes the stack test and is
        // caught by the Table test.
        footing.Object().Add<Table>();
    }
    BuildCan(stack, rules, "StackTop", 2 + stall.stackHeight, {0, CanHeight * float(stall.stackHeight - 1), 0}, true)
        .Rigidbody()
        .kinematic = false;

    // The cans still to drop wait in a row on the shelf below the table, first on the left.
    SceneObject& shelf = level.AddChild("Shelf", {{0, LedgeY, -2.9f}});
    // The board is sunk by half its thickness, so the cans' feet at height 0 rest on its upper
    // face.
    Art::Add(shelf, Box{{2 * TableHalfWidth, 0.35f, 1.8f}, 0.12f}, Art::Timber(Darker(Wood, 0.1f), 0.2f, 1.5f),
             {{0, -0.175f, 0}});
    std::vector<Ref<Can>> cans;
    const float spacing = 2.2f;
    for (int i = 0; i < stall.cans; ++i) {
        // Centres the row whatever its length: five cans stand at -4.4, -2.2, 0, 2.2 and 4.4, four
        // at -3.3, -1.1, 1.1 and 3.3.
        const float x = (float(i) - float(stall.cans - 1) / 2) * spacing;
        // The order in this list is the order of dropping. The cans stay kinematic on the shelf
        // until the carrier takes them.
        cans.emplace_back(BuildCan(shelf, rules, "Can", i, {x, 0, 0}));
    }
    return level.Add<Level>({._canList = std::move(cans), ._movingTime = stall.sweepSeconds});
}

// Three nested objects keep the motions apart: the sweep moves the point, the sway rolls the
// swing, and the pop scales the hook alone, so the magnet and its rod keep their size.
MovingPoint& BuildCarrier(SceneObject& root) {
    SceneObject& rail = root.AddChild("Rail", {{0, CarrierY + 0.9f, 0}});
    Art::Add(rail, Box{{17.5f, 0.45f, 0.6f}, 0.15f}, {Blue, Pattern::Stripes(Cream, 0.8f)});
    for (const float x : {-1.0f, 1.0f}) Art::Add(rail, Ball{0.45f}, Brass, {{x * 8.9f, 0, 0}});

    SceneObject& point = root.AddChild("Carrier", {{CarrierX, CarrierY, 0}});
    Art::Add(point, Box{{1.6f, 0.9f, 1.2f}, 0.3f}, Coral, {{0, 0.45f, 0}});
    for (const float x : {-0.5f, 0.5f}) Art::Add(point, Ball{0.26f}, Ink, {{x, 0.95f, -0.45f}});
    SceneObject& swing = point.AddChild("Swing");
    Art::Add(swing, Cylinder{0.06f, HookDrop - 0.4f}, Darker(Cream, 0.1f), {{0, -(HookDrop - 0.4f) / 2, 0}});
    Art::Add(swing, Cylinder{0.85f, 0.3f, 0.1f}, {Plum, Pattern::Band(Cream, -0.05f, 0.05f)},
             {{0, -HookDrop + 0.25f, 0}});
    // This is the underside of the magnet, which is 0.3 thick and centred 0.15 above, so the can's
    // top touches it.
    SceneObject& hook = swing.AddChild("Hook", {{0, -HookDrop + 0.1f, 0}});
    // The can hangs from a magnet that sways a little, so that it wobbles on its way down.
    Art::Animate(swing, Clip{}.Roll(Curve::Swing(-5, 5, 1.3f)).Loop());
    // The sweep time stays zero here; the controller sets it from the level before it starts the
    // sweep.
    return root.Add<MovingPoint>({._point = point, ._hook = hook, ._canLength = CanHeight});
}

// Scenery only: nothing here gets a collider or a Table, so it has no part in deciding a landing.
void BuildStall(SceneObject& root) {
    SceneObject& stall = root.AddChild("Stall");
    Art::Add(stall, Sheet{{80, 60}},
             Material{Lighter(Wood, 0.35f), Pattern::Wood(Lighter(Wood, 0.2f), 0.4f, 2)}.Matte().NoShadow(),
             {{0, FloorY, 10}});
    Art::Add(stall, Box{{24, 34, 0.5f}, 0.1f},
             Material{Cream, Pattern::Stripes(Lighter(Palette::Sky, 0.25f), 1.4f)}.Matte(), {{0, 10, 4}});
    for (const float x : {-1.0f, 1.0f}) {
        Art::AddPole(stall, 7, Coral, {{x * 10.6f, FloorY, 1}, {}, 3.1f});
        Art::AddBalloons(stall, {Coral, Palette::Sun, Mint}, {{x * 9.6f, 15, 2}, {}, 1.4f});
    }
    Art::AddBunting(stall, {-10.6f, 15.4f, 1}, {10.6f, 15.4f, 1}, 1.2f, 1);
    // Shelves of tins on the back wall.
    for (int row = 0; row < 2; ++row) {
        const float y = 5.2f + 3.4f * float(row);
        Art::Add(stall, Box{{18, 0.3f, 1.2f}, 0.08f}, Art::Timber(Wood), {{0, y, 3.2f}});
        for (int i = 0; i < 9; ++i) {
            // Adding the row shifts the labels by one, so the upper shelf does not simply repeat
            // the lower. The remainder wraps round when the nine tins outrun the labels.
            const auto& [label, stripe] = Art::TinLabels[std::size_t(i + row) % std::size(Art::TinLabels)];
            // Half the shelf's thickness and half the tin's height, 0.15 + 0.7, give the 0.85 that
            // stands it on the board.
            Art::Add(stall, Cylinder{0.55f, 1.4f, 0.06f},
                     Material{label, Pattern::Stripes(stripe, 0.12f, Axis::Up)}.NoShadow(),
                     {{-8 + 2.0f * float(i), y + 0.85f, 3.2f}});
        }
    }
}

MiniGameManager& BuildGame(SceneObject& parent) {
    SceneObject& root = parent.AddChild("ObjectStackTower");
    Camera& camera = AddGameCamera(root, {0, 6, -31}, {0, 4.2f, 0}, 50);
    Canvas& canvas = AddGameCanvas(root);
    SceneObject& hint = AddHint(canvas, "Tap to drop the can on the star");
    auto& input = AddTouchSurface(canvas).Add<Touch>({._hint = hint});
    BuildStall(root);

    MovingPoint& carrier = BuildCarrier(root);
    // The touch surface and the carrier come first because the controller's setup refers to both.
    // The levels are passed as templates made from Stalls and BuildLevel.
    auto& controller = root.Add<Controller>({._inputHandler = input, ._movingPoint = carrier},
                                            {{._camera = camera, ._canvas = canvas}, TemplatesFor(Stalls, BuildLevel)});
    return root.Add<ObjectStackTowerMiniGameManager>(
        {._rules = controller}, {.camera = camera,
                                 .canvas = canvas,
                                 .render = OpenAirLight(root, {.skyHeight = 0.3f, .shadowReach = 60}),
                                 .hideRestartButton = true});
}

}  // namespace
}  // namespace ObjectStackTower

// The level count is taken from Stalls, so a new entry there adds a level without a change here.
template <>
MiniGamePrefab PrefabOf<MiniGameTypes::ObjectStackTower>() {
    using namespace ObjectStackTower;
    return {.LevelCount = std::size(Stalls), .Build = BuildGame};
}
