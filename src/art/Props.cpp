/*
 * Builds fairground scenery out of simple painted shapes. Each Add function makes one named object
 * under the parent, places its parts relative to that object and returns it, except for
 * AddScallops, which adds its balls straight to the parent, and AddProps, which turns a table of
 * props into calls of the others. Flags, balloons, clouds and the big wheel get an endless clip,
 * and all but the wheel start it at a phase taken from their position.
 */
#include "art/Props.h"

namespace Art {
namespace {

using namespace Palette;

/// A number from 0 to 1 that differs from place to place, so that neighbours don't move in step.
float PhaseAt(Vec3 position) { return glm::fract(position.x * 0.37f + position.y * 0.53f + position.z * 0.71f); }

// The origin is in the middle of the straight edge, so a pennant hangs from its cord by that edge.
// Turned by 90 degrees about z, the edge runs along a mast and the tip points sideways.
Shape Pennant() { return Slab{{{-0.5f, 0}, {0, -1.1f}, {0.5f, 0}}, 0.02f, 0}; }

}  // namespace

SceneObject& AddTent(SceneObject& parent, Color color, const Pose& pose) {
    SceneObject& tent = parent.AddChild("Tent", pose);
    const Material canvas = Material{color, Pattern::Wedges(Cream, 9)}.Gloss(0.2f);
    Add(tent, Cylinder{1.85f, 2}, canvas, {{0, 1, 0}});
    Add(tent, Lathe{{{0, 1.75f}, {2.1f, 1.75f}, {2.12f, 2.05f}, {1.2f, 2.6f}, {0.5f, 3.2f}, {0, 4}}}, canvas);
    // The dark entrance is a capsule centred on the ground, so only its upper half shows, as an
    // arch. Flattened to 0.5 * 0.35 = 0.175 deep, it stands out 0.065 from the wall's radius of
    // 1.85.
    Add(tent, Capsule{0.5f, 2.8f}, Material{Darker(Plum, 0.5f)}.Matte().NoShadow(),
        {{0, 0, -1.74f}, {}, {1, 1, 0.35f}});
    Add(tent, Capsule{0.04f, 1}, Material{Cream}.NoShadow(), {{0, 4.2f, 0}});
    SceneObject& flag = tent.AddChild("Flag", {{0, 4.45f, 0}});
    // A sun yellow tent gets a coral flag, so that the flag never has the colour of the canvas.
    Add(flag, Pennant(), Material{color == Palette::Sun ? Coral : Palette::Sun}.NoShadow(), {{}, {0, 0, 90}, 0.5f});
    Animate(flag, Clip{}.Yaw(Curve::Swing(-25, 25, 1.3f)), PhaseAt(pose.position));
    return tent;
}

SceneObject& AddTree(SceneObject& parent, Color leaves, const Pose& pose) {
    SceneObject& tree = parent.AddChild("Tree", pose);
    // The trunk runs from -0.3 to 2.1, so its round ends are hidden in the ground and in the
    // leaves.
    Add(tree, Capsule{0.14f, 2.4f}, Darker(Wood), {{0, 0.9f, 0}});
    Add(tree, Ball{1}, Material{leaves}.Gloss(0.3f), {{0, 2.5f, 0}, {}, {1, 1.08f, 1}});
    return tree;
}

SceneObject& AddBush(SceneObject& parent, Color leaves, const Pose& pose) {
    SceneObject& bush = parent.AddChild("Bush", pose);
    const Material paint = Material{leaves}.Gloss(0.2f);
    Add(bush, Ball{0.6f}, paint, {{0, 0.3f, 0}});
    AddPair(bush, Ball{0.42f}, paint, {{0.6f, 0.15f, -0.1f}});
    return bush;
}

SceneObject& AddLollipop(SceneObject& parent, Color color, const Pose& pose) {
    SceneObject& lollipop = parent.AddChild("Lollipop", pose);
    Add(lollipop, Capsule{0.06f, 2.2f}, Cream, {{0, 1, 0}});
    Add(lollipop, Cylinder{0.68f, 0.26f, 0.13f}, {color, Pattern::Swirl(Cream, 0.42f, 2)}, {{0, 2.35f, 0}, {90, 0, 0}});
    return lollipop;
}

SceneObject& AddPole(SceneObject& parent, float height, Color color, const Pose& pose) {
    SceneObject& pole = parent.AddChild("Pole", pose);
    // The capsule reaches from 0.1 below the ground up to exactly `height`, for any height.
    Add(pole, Capsule{0.1f, height + 0.1f}, {color, Pattern::Helix(Cream, 0.55f)}, {{0, height / 2 - 0.05f, 0}});
    Add(pole, Ball{0.18f}, Brass, {{0, height + 0.1f, 0}});
    return pole;
}

SceneObject& AddBunting(SceneObject& parent, Vec3 from, Vec3 to, float sag, float flagSize) {
    constexpr int CordSegments = 8;
    SceneObject& bunting = parent.AddChild("Bunting");
    // The term 4 * t * (1 - t) is 0 at both ends and 1 in the middle, so the cord starts at
    // `from`, ends at `to` and hangs `sag` lower halfway.
    const auto along = [&](float t) { return Lerp(from, to, t) - Axis::Up * (4 * sag * t * (1 - t)); };
    auto& cord = bunting.Add<Line>({.width = flagSize * 0.07f, .material = Material{Cream}.NoShadow(), .local = true});
    for (int i = 0; i <= CordSegments; ++i) cord.points.push_back(along(float(i) / CordSegments));

    const Shape pennant = Pennant();
    // Each flag gets at least 1.3 times its size along the straight line, and a short cord still
    // gets one flag. A distance of 10 with flags of 0.5 gives 10 / 0.65 = 15.4, so 15 flags.
    // `flagSize` has to be above 0, as it divides here.
    const int count = std::max(int(Distance(from, to) / (flagSize * 1.3f)), 1);
    for (int i = 0; i < count; ++i) {
        // The half step puts a flag in the middle of its share of the cord, so none sits on an end
        // point.
        const float t = (float(i) + 0.5f) / float(count);
        const Material paint = Material{Festive[std::size_t(i) % std::size(Festive)]}.Matte().Glow(0.5f).NoShadow();
        Model& flag = Add(bunting, pennant, paint, {along(t), {}, flagSize});
        // Two points close by on either side give the direction of the cord. Facing points the
        // flag's z along it, and the quarter turn brings the flag's straight edge there instead.
        flag.Object().SetLocalRotation(Facing(along(t + 0.01f) - along(t - 0.01f)) * FromEuler({0, 90, 0}));
    }
    return bunting;
}

SceneObject& AddBulbs(SceneObject& parent, Vec3 from, Vec3 to, int count, float radius) {
    SceneObject& bulbs = parent.AddChild("Bulbs");
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the first bulb on `from` and the last on `to`: five bulbs
        // stand at 0, 0.25, 0.5, 0.75 and 1.
        const Vec3 place = Lerp(from, to, Fraction(0, float(count - 1), float(i)));
        Add(bulbs, Ball{radius}, Material{Lighter(Palette::Sun, 0.25f)}.Glow(0.8f).NoShadow(), {place});
    }
    return bulbs;
}

SceneObject& AddBalloons(SceneObject& parent, std::initializer_list<Color> colors, const Pose& pose) {
    SceneObject& bunch = parent.AddChild("Balloons", pose);
    for (int i = 0; const Color color : colors) {
        // String lengths repeat every three balloons as 2.4, 1.95 and 1.5, which keeps neighbours
        // at different heights.
        const float length = 2.4f - 0.45f * float(i % 3);
        // All strings start at the bunch's origin, so tilting a balloon fans it out from one hand.
        // The first has no sideways tilt; the others go to alternate sides, by 17 and 20 degrees.
        SceneObject& balloon = bunch.AddChild("Balloon", {.rotation = {float(i % 3 - 1) * -6, 0,
                                                                       i == 0  ? 0
                                                                       : i % 2 ? 17
                                                                               : -20}});
        Add(balloon, Capsule{0.008f, length}, Material{Cream}.NoShadow(), {{0, length / 2, 0}});
        Add(balloon, Ball{0.05f}, Material{color}.NoShadow(), {{0, length, 0}});
        Add(balloon, Ball{0.38f}, Material{color}.Gloss(1), {{0, length + 0.45f, 0}, {}, {1, 1.18f, 1}});
        // The index advances here, in its last use; anything added below this line would see the
        // next balloon's number.
        Animate(balloon, Clip{}.Roll(Curve::Swing(-2.5f, 2.5f, 3)), PhaseAt(pose.position) + 0.31f * float(i++));
    }
    return bunch;
}

SceneObject& AddBigWheel(SceneObject& parent, const Pose& pose) {
    constexpr int Cars = 10;
    constexpr float Radius = 5;
    constexpr float SecondsATurn = 50;
    const Vec3 hub{0, 6, 0};
    const Material frame = Material{Coral}.NoShadow();
    const Material spoke = Material{Cream}.NoShadow();

    SceneObject& ride = parent.AddChild("BigWheel", pose);
    for (const float side : {-1.0f, 1.0f})
        AddRod(ride, {side * 2.2f, 0, -0.4f}, hub - Axis::Forward * 0.4f, 0.14f, frame);
    Add(ride, Ball{0.45f}, Material{Palette::Sun}.NoShadow(), {hub - Axis::Forward * 0.4f});
    SceneObject& wheel = ride.AddChild("Wheel", {hub});
    Add(wheel, Ring{Radius, 0.09f}, spoke, {.rotation = {90, 0, 0}});
    Add(wheel, Ring{Radius * 0.55f, 0.09f}, frame, {.rotation = {90, 0, 0}});

    // The clip plays on the wheel, so this first roll turns the wheel itself. In the loop each car
    // gets the opposite roll over the same time, which keeps it upright all the way round. Car
    // names must differ for that, and the linear curve from 0 to 360 makes the loop seamless.
    Clip turning = Clip{}.Roll(Curve::Linear({{0, 0}, {SecondsATurn, 360}}));
    for (int i = 0; i < Cars; ++i) {
        const Vec3 end{OnCircle(360.0f * float(i) / Cars) * Radius, 0};
        const Material paint = Material{Festive[i % 4]}.NoShadow();
        AddRod(wheel, {}, end, 0.05f, spoke);
        SceneObject& car = wheel.AddChild("Car" + std::to_string(i), {end});
        Add(car, Dome{0.48f}, paint, {{0, -0.55f, 0}, {180, 0, 0}});
        Add(car, Dome{0.48f}, paint, {{0, -0.15f, 0}, {}, {1, 0.6f, 1}});
        turning.On(car.Name()).Roll(Curve::Linear({{0, 0}, {SecondsATurn, -360}}));
    }
    Animate(wheel, turning);
    return ride;
}

SceneObject& AddCloud(SceneObject& parent, const Pose& pose) {
    SceneObject& cloud = parent.AddChild("Cloud", pose);
    const Material vapour = Material{White}.Matte().Glow(0.65f).NoShadow();
    Add(cloud, Ball{1}, vapour, {{0, 0.35f, 0}});
    AddPair(cloud, Ball{0.7f}, vapour, {{1.05f, 0.05f, -0.1f}});
    Add(cloud, Ball{0.55f}, vapour, {{0, -0.2f, 0}, {}, {4, 0.9f, 2}});
    // The drift happens in the parent's space, where the cloud's own scale doesn't count, so it is
    // multiplied in: a cloud of scale 2 drifts 2 units each way.
    Animate(cloud, Clip{}.X(Curve::Swing(-pose.scale.x, pose.scale.x, 30)), PhaseAt(pose.position));
    return cloud;
}

SceneObject& AddHill(SceneObject& parent, Color color, float radius, float height, Vec3 position) {
    // A dome of radius 1 takes its whole size from the scale, with a depth of 0.6 times the
    // radius.
    return Add(parent, "Hill", Dome{1}, Material{color}.Matte().NoShadow(),
               {position, {}, {radius, height, radius * 0.6f}})
        .Object();
}

SceneObject& AddTurret(SceneObject& parent, Color roof, const Pose& pose) {
    SceneObject& turret = parent.AddChild("Turret", pose);
    const Material wall = Material{Cream, Pattern::Stripes(Lighter(roof, 0.55f), 0.9f, Axis::Up)}.Matte().NoShadow();
    const Material trim = Material{Lighter(roof, 0.15f)}.NoShadow();
    Add(turret, Cylinder{1, 4.6f, 0.08f}, wall, {{0, 2.3f, 0}});
    // The trim spans 4.55 to 5.25, so it overlaps the wall's top at 4.6 and carries the roof,
    // which starts at 5.25.
    Add(turret, Cylinder{1.18f, 0.7f, 0.12f}, trim, {{0, 4.9f, 0}});
    for (int i = 0; i < 6; ++i) {
        const Vec2 at = OnCircle(60.0f * float(i)) * 1.05f;
        Add(turret, Box{{0.42f, 0.42f, 0.42f}, 0.08f}, trim, {{at.x, 5.45f, at.y}, {0, -60.0f * float(i), 0}});
    }
    Add(turret, Cone{1.3f, 2.3f}, Material{roof}.Gloss(0.4f).NoShadow(), {{0, 5.25f, 0}});
    // The window reaches 0.28 * 0.4 = 0.112 out from z = -0.93, just far enough to show in front
    // of the wall at -1.
    Add(turret, Ball{0.28f}, Material{Darker(Plum, 0.3f)}.Matte().NoShadow(), {{0, 3.2f, -0.93f}, {}, {1, 1.5f, 0.4f}});
    Add(turret, Capsule{0.04f, 0.9f}, Material{Cream}.NoShadow(), {{0, 7.7f, 0}});
    SceneObject& flag = turret.AddChild("Flag", {{0, 7.95f, 0}});
    Add(flag, Pennant(), Material{roof == Palette::Sun ? Coral : Palette::Sun}.NoShadow(), {{}, {0, 0, 90}, 0.45f});
    Animate(flag, Clip{}.Yaw(Curve::Swing(-25, 25, 1.3f)), PhaseAt(pose.position));
    return turret;
}

SceneObject& AddPodium(SceneObject& parent, float radius, float height, const Pose& pose) {
    SceneObject& podium = parent.AddChild("Podium", pose);
    Add(podium, Cylinder{radius, height * 0.7f, height * 0.2f}, {Coral, Pattern::Wedges(Cream, 14)},
        {{0, height * 0.35f, 0}});
    // The upper tier spans 0.5 to 1 times the height and the lower one 0 to 0.7, so they overlap
    // without a gap and the standing surface is exactly at `height`.
    Add(podium, Cylinder{radius * 0.88f, height * 0.5f, height * 0.15f}, Material{Palette::Sun}.NoShadow(),
        {{0, height * 0.75f, 0}});
    return podium;
}

void AddScallops(SceneObject& parent, Vec3 first, float step, int count, float radius, Factors squash,
                 const Material& even, const Material& odd) {
    for (int i = 0; i < count; ++i) {
        Add(parent, Ball{radius}, i % 2 ? odd : even, {first + Vec3{step * float(i), 0, 0}, {}, squash});
    }
}

void AddProps(SceneObject& parent, std::span<const Prop> props) {
    for (const Prop& prop : props) {
        // There is no default case: a new kind adds nothing until it gets a case here.
        switch (prop.kind) {
            case Prop::Kind::Tent: AddTent(parent, prop.color, prop.pose); break;
            case Prop::Kind::Tree: AddTree(parent, prop.color, prop.pose); break;
            case Prop::Kind::Bush: AddBush(parent, prop.color, prop.pose); break;
            case Prop::Kind::Lollipop: AddLollipop(parent, prop.color, prop.pose); break;
            case Prop::Kind::BigWheel: AddBigWheel(parent, prop.pose); break;
            case Prop::Kind::Cloud: AddCloud(parent, prop.pose); break;
            case Prop::Kind::Turret: AddTurret(parent, prop.color, prop.pose); break;
            case Prop::Kind::Hill:
                // A hill reads its radius from scale x and its height from scale y; scale z and
                // the rotation of its pose are not used.
                AddHill(parent, prop.color, prop.pose.scale.x, prop.pose.scale.y, prop.pose.position);
                break;
        }
    }
}

}  // namespace Art

namespace Art {

SceneObject& AddDoorway(SceneObject& parent, const DoorwayLook& look, const Pose& pose) {
    SceneObject& doorway = parent.AddChild("Doorway", pose);
    const Vec2 size = look.size;
    const Material frame = Timber(Darker(Wood, 0.3f));
    for (const float side : {-1.0f, 1.0f}) {
        // A post is 0.16 wide and centred 0.08 outside the opening, so its inner face is flush
        // with the edge and `size` remains the clear width.
        Add(doorway, Box{{0.16f, size.y + 0.1f, 0.2f}, 0.03f}, frame,
            {{side * (size.x / 2 + 0.08f), (size.y + 0.1f) / 2, -0.1f}});
    }
    // The lintel's lower face is at size.y + 0.09 - 0.09, the top of the opening.
    Add(doorway, Box{{size.x + 0.48f, 0.18f, 0.22f}, 0.03f}, frame, {{0, size.y + 0.09f, -0.1f}});
    SceneObject& view = doorway.AddChild("View", {{0, 0, -0.03f}});
    Add(view, Box{{size.x, size.y, 0.02f}, 0}, Material{look.view}.Glow(0.9f).NoShadow(), {{0, size.y / 2, 0}});
    // The door's origin is on its hinge at the left edge, and its parts are offset to the right of
    // it. A yaw of this object therefore swings slab, panel and knob together about that edge.
    SceneObject& door = doorway.AddChild("Door", {{-size.x / 2, 0, -0.12f}});
    // The slab is 0.04 smaller than the opening both ways, which leaves a gap of 0.02 on every
    // side.
    Add(door, Box{{size.x - 0.04f, size.y - 0.04f, 0.1f}, 0.04f}, look.door, {{size.x / 2, size.y / 2, 0}});
    Add(door, Box{{size.x - 0.35f, size.y * 0.3f, 0.04f}, 0.03f}, Material{Lighter(look.door.color, 0.25f)},
        {{size.x / 2, size.y * 0.7f, -0.06f}});
    Add(door, Ball{0.07f}, Material{Brass}.Gloss(0.9f), {{size.x - 0.15f, size.y * 0.45f, -0.08f}});
    return doorway;
}

// The clip names no part, so it has to be played on the "Door" object itself. The door first gives
// 4 degrees the wrong way, flies open to 112, and settles at 105 after 1.15 s.
Clip DoorSwing() { return Clip{}.Yaw({{0, 0}, {0.15f, -4}, {0.8f, 112}, {1.0f, 100}, {1.15f, 105}}); }

}  // namespace Art
