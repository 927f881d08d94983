#pragma once

#include <span>

#include "art/Parts.h"

/// Fairground things. Each stands on the origin of its pose, shows its front to -z, and is sized for pegs at scale 1.
namespace Art {

/// A round striped tent, 2 in radius and 4.5 high.
SceneObject& AddTent(SceneObject& parent, Color color, const Pose& pose);
/// 3.5 high.
SceneObject& AddTree(SceneObject& parent, Color leaves, const Pose& pose);
SceneObject& AddBush(SceneObject& parent, Color leaves, const Pose& pose);
/// A swirled disc on a stick, 3 high.
SceneObject& AddLollipop(SceneObject& parent, Color color, const Pose& pose);
/// A candy-striped pole with a brass knob.
SceneObject& AddPole(SceneObject& parent, float height, Color color, const Pose& pose);
/// A sagging string of little flags, each `flagSize` wide.
SceneObject& AddBunting(SceneObject& parent, Vec3 from, Vec3 to, float sag, float flagSize = 0.5f);
/// A straight row of glowing bulbs.
SceneObject& AddBulbs(SceneObject& parent, Vec3 from, Vec3 to, int count, float radius = 0.08f);
/// Swaying balloons tied at the origin, about 3 high.
SceneObject& AddBalloons(SceneObject& parent, std::initializer_list<Color> colors, const Pose& pose);
/// A turning wheel, 5 in radius, with its hub 6 up.
SceneObject& AddBigWheel(SceneObject& parent, const Pose& pose);
/// A drifting cloud, 4 wide.
SceneObject& AddCloud(SceneObject& parent, const Pose& pose);
/// A low round hill of that radius and height.
SceneObject& AddHill(SceneObject& parent, Color color, float radius, float height, Vec3 position);
/// A round toy tower with a banded wall, a ring of battlements, a pointed roof and a pennant: 2 across and 7.5 high
/// to the roof's tip. It casts no shadow: it stands at the back of a scene.
SceneObject& AddTurret(SceneObject& parent, Color roof, const Pose& pose);
/// A round stage with a striped edge; its top is at `height`.
SceneObject& AddPodium(SceneObject& parent, float radius, float height, const Pose& pose);

/// The scalloped edge of an awning: `count` squashed balls of that radius in a row along x, `step` apart from
/// `first`, in the first material and the second by turns.
void AddScallops(SceneObject& parent, Vec3 first, float step, int count, float radius, Factors squash,
                 const Material& even, const Material& odd);

struct DoorwayLook {
    Vec2 size{1.2f, 2.3f};  ///< Of the opening.
    Material door{Palette::Coral, Pattern::Stripes(Palette::Darker(Palette::Coral, 0.15f), 0.2f)};
    Material view{Palette::Lighter(Palette::Sky, 0.2f),
                  Pattern::Gradient(Palette::Lighter(Palette::Sun, 0.5f), 0.6f, -1.2f)};  ///< What the door opens onto.
};
/// A framed door for a wall whose face is at the origin, with a bright view behind it. Its child "Door" hinges at
/// the opening's left edge; `DoorSwing` opens it toward -z. Build what is seen through it under the child "View",
/// which stands on the opening's foot, a little behind the door.
SceneObject& AddDoorway(SceneObject& parent, const DoorwayLook& look, const Pose& pose);
/// Swings a doorway's door open, with a little bounce, in about a second.
Clip DoorSwing();

/// One fairground thing of a backdrop, as a row of a table.
struct Prop {
    enum class Kind { Tent, Tree, Bush, Lollipop, BigWheel, Cloud, Hill, Turret };
    Kind kind;
    Color
        color;  ///< Of a tent, a lollipop, a hill, a turret's roof, or the leaves; a wheel and a cloud have their own.
    Pose pose;  ///< A hill's scale is its radius, its height and its radius again.
};

/// A row for a low round hill of that radius and height, its middle at `position`.
constexpr Prop Hill(Color color, Vec3 position, float radius, float height) {
    return {Prop::Kind::Hill, color, {position, {}, {radius, height, radius}}};
}
/// The hills of the usual far skyline: a pale mint one to the left of the view and a pale grass one to the right.
constexpr Prop MintHill(Vec3 position, float radius, float height) {
    return Hill(Palette::Lighter(Palette::Mint, 0.1f), position, radius, height);
}
constexpr Prop GrassHill(Vec3 position, float radius, float height) {
    return Hill(Palette::Lighter(Palette::Grass, 0.15f), position, radius, height);
}
/// A row for a cloud `size` times as big as the one of `AddCloud`.
constexpr Prop CloudAt(Vec3 position, float size) { return {Prop::Kind::Cloud, {}, {position, {}, size}}; }
/// Sets out a backdrop's things in the table's order.
void AddProps(SceneObject& parent, std::span<const Prop> props);

}  // namespace Art
