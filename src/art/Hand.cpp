/*
 * Builds a gloved hand from jointed parts and makes the clips that pose it. AddHand names the
 * parts, and the clips find them again by paths such as "Hand/Finger0/Tip", so names and paths
 * must change together. Shaped turns two hand shapes into curves for the joints, and the held,
 * changing, shaking and thumb clips are all built on it. A left hand is mirrored through the sign
 * in `side`, so a clip must be told the same side as the hand it plays on.
 */
#include "art/Hand.h"

namespace Art {
namespace {

using namespace Palette;

constexpr float FingerRadius = 0.07f;
constexpr float PalmTop = 0.62f;
constexpr float BaseBend = 88;  ///< Degrees at a full curl.
constexpr float TipBend = 100;
constexpr float ThumbBend = 70;
constexpr float ThumbFold = 65;

struct Finger {
    float x;
    float length;  ///< Of the first joint; the tip is three quarters of it.
};
constexpr Finger Fingers[] = {{-0.21f, 0.27f}, {-0.07f, 0.3f}, {0.07f, 0.28f}, {0.21f, 0.22f}};

std::string FingerPath(int i) { return "Hand/Finger" + std::to_string(i); }

void AddJointed(SceneObject& root, std::string name, const Material& cloth, Vec3 at, Vec3 turn, float length,
                float radius) {
    SceneObject& joint = root.AddChild(std::move(name), {at, turn});
    // The capsule runs half a radius past the pivot at both ends, so the two joints overlap and
    // stay closed when bent. With length 0.27 and radius 0.07 it spans -0.035 to 0.305, and the
    // tip turns at 0.27.
    Add(joint, Capsule{radius, length + radius}, cloth, {{0, length / 2, 0}});
    SceneObject& tip = joint.AddChild("Tip", {{0, length, 0}});
    Add(tip, Capsule{radius * 0.96f, length * 0.75f + radius}, cloth, {{0, length * 0.37f, 0}});
}

/// The angles of every joint, as tracks from `from` to `to`, starting at `start`.
Clip Shaped(const HandShape& from, const HandShape& to, float seconds, bool left, float start = 0) {
    const float side = left ? -1.0f : 1.0f;
    // With no duration both keys would fall on the same time, so the curve is the constant end
    // value, and `from` and `start` play no part.
    const auto curve = [seconds, start](float a, float b) {
        return seconds > 0 ? Curve{{start, a}, {start + seconds, b}} : Curve{b};
    };
    Clip clip;
    for (int i = 0; i < 4; ++i) {
        // Measured from the middle of the hand, so the fingers fan out evenly. A spread of 9 on a
        // right hand rolls them by 13.5, 4.5, -4.5 and -13.5 degrees.
        const float lean = (float(i) - 1.5f) * side;
        clip.On(FingerPath(i))
            .Pitch(curve(from.curl[i] * BaseBend, to.curl[i] * BaseBend))
            .Roll(curve(-lean * from.spread, -lean * to.spread))
            .On(FingerPath(i) + "/Tip")
            .Pitch(curve(from.curl[i] * TipBend, to.curl[i] * TipBend));
    }
    // The thumb's base bends half as far as its tip: a curl of 0.6 gives 21 and 42 degrees. Roll
    // is left alone, which keeps the slant the thumb was built with.
    clip.On("Hand/Thumb")
        .Yaw(curve(side * from.thumbAcross * ThumbFold, side * to.thumbAcross * ThumbFold))
        .Pitch(curve(from.thumbCurl * ThumbBend * 0.5f, to.thumbCurl * ThumbBend * 0.5f))
        .On("Hand/Thumb/Tip")
        .Pitch(curve(from.thumbCurl * ThumbBend, to.thumbCurl * ThumbBend));
    return clip;
}

}  // namespace

SceneObject& AddHand(SceneObject& parent, std::string name, const HandLook& look, const Pose& pose) {
    SceneObject& root = parent.AddChild(std::move(name), pose);
    SceneObject& hand = root.AddChild("Hand");
    const Material cloth = Material{White}.Gloss(0.3f);
    const float side = look.left ? -1.0f : 1.0f;
    Add(hand, "Palm", Box{{0.58f, 0.56f, 0.24f}, 0.11f}, cloth, {{0, 0.33f, 0}});
    for (int i = 0; i < 4; ++i) {
        // The pivots are at 0.6, just under the palm's top edge at 0.61, so a bent finger stays
        // rooted in the palm. The side's sign keeps the index finger next to the thumb on either
        // hand.
        AddJointed(hand, "Finger" + std::to_string(i), cloth, {side * Fingers[i].x, PalmTop - 0.02f, 0}, {},
                   Fingers[i].length, FingerRadius);
    }
    AddJointed(hand, "Thumb", cloth, {-side * 0.27f, 0.2f, -0.04f}, {0, 0, side * 42}, 0.2f, FingerRadius * 1.15f);

    SceneObject& wrist = hand.AddChild("Wrist", {{0, 0.05f, 0}});
    Add(wrist, Cylinder{0.22f, 0.22f, 0.08f}, cloth, {{0, -0.05f, 0}});
    Add(wrist, Ring{0.25f, 0.09f}, look.cuff, {{0, -0.18f, 0}});
    Add(wrist, Cylinder{0.26f, 0.4f, 0.1f}, {look.cuff, Pattern::Stripes(Lighter(look.cuff, 0.5f), 0.07f, Axis::Up)},
        {{0, -0.4f, 0}});
    Add(wrist, Capsule{0.22f, 3.0f}, look.sleeve, {{0, -2.0f, 0}});
    return root;
}

SceneObject& AddRimHand(SceneObject& parent, std::string name, const HandLook& look, const Pose& pose) {
    SceneObject& holder = parent.AddChild(std::move(name), pose);
    // Fingers forward and the palm down: the glove is built fingers up with its palm toward -z.
    SceneObject& glove = AddHand(holder, "Glove", look, {{0, 0, 0.33f}, {-90, 0, 0}});
    // HandClip sets no channel of "Hand" itself, so the sway can be added to the grip. The
    // animator sits on the inner glove, which leaves the holder free for the caller's own clips.
    Animate(glove, HandClip(HandShape::RimGrip(), look.left).On("Hand").Roll(Curve::Swing(-2, 2, 1.7f)));
    return holder;
}

Clip HandClip(const HandShape& shape, bool left) { return Shaped(shape, shape, 0, left); }

Clip HandClip(const HandShape& from, const HandShape& to, float seconds, bool left) {
    return Shaped(from, to, seconds, left);
}

// By default the last fall ends at 1.2 seconds and the fingers start to open at 1.08, so the shape
// is complete just as the fist lands. At least one shake is needed: with none, the opening would
// start before time 0.
Clip HandShakeClip(const HandShape& shown, const HandShake& shake, bool left) {
    const float open = shake.ShownAt() - shake.openSeconds;
    Clip clip = Shaped(HandShape::Fist(), shown, shake.openSeconds, left, open);
    std::vector<Curve::Key> pitch{{0, 0}};
    std::vector<Curve::Key> rise{{0, 0}};
    for (int i = 0; i < shake.shakes; ++i) {
        // The rise takes 45% of the beat and the fall the rest. With a beat of 0.4 the tops are at
        // 0.18, 0.58 and 0.98 seconds and the falls end at 0.4, 0.8 and 1.2. Pitch and height
        // share these times so that they move as one.
        const float top = (float(i) + 0.45f) * shake.beat;
        pitch.push_back({top, shake.lift});
        pitch.push_back({shake.FallsAt(i), 0});
        rise.push_back({top, 0.08f});
        rise.push_back({shake.FallsAt(i), 0});
    }
    return clip.On("Hand").Pitch(Curve{std::move(pitch)}).Y(Curve{std::move(rise)});
}

// Only the roll changes sign for a left hand, since pitch bends both hands the same way. The keys
// set no yaw, so a shape's thumbAcross still shows; ThumbUp has it at 0.
Clip ThumbClip(std::initializer_list<ThumbKey> keys, const HandShape& shape, bool left) {
    const float side = left ? -1.0f : 1.0f;
    std::vector<Curve::Key> rise, lean, bend;
    for (const ThumbKey& key : keys) {
        rise.push_back({key.time, side * key.pose.rise});
        lean.push_back({key.time, key.pose.lean});
        bend.push_back({key.time, key.pose.bend});
    }
    // The thumb's turns given here take the place of the shape's.
    return HandClip(shape, left)
        .On("Hand/Thumb")
        .Roll(Curve{std::move(rise)})
        .Pitch(Curve{std::move(lean)})
        .On("Hand/Thumb/Tip")
        .Pitch(Curve{std::move(bend)});
}

}  // namespace Art
