#pragma once

#include <array>

#include "art/Parts.h"

namespace Art {

/// How a hand holds its fingers: 0 is straight, 1 is curled into the palm.
struct HandShape {
    std::array<float, 4> curl{};  ///< Index, middle, ring and little finger.
    float thumbCurl = 0;
    float thumbAcross = 0;  ///< 1 folds the thumb over the palm.
    float spread = 0;       ///< Degrees between neighbouring fingers.

    static constexpr HandShape Flat() { return {}; }
    static constexpr HandShape Spread() { return {.spread = 9}; }
    static constexpr HandShape Fist() { return {{1, 1, 1, 1}, 0.6f, 1, 0}; }
    static constexpr HandShape Scissors() { return {{0, 0, 1, 1}, 0.6f, 1, 11}; }
    /// Fingers curled round a grip, the thumb standing up.
    static constexpr HandShape ThumbUp() { return {{1, 1, 1, 1}, 0, 0, 0}; }
    /// Half closed, to hold a few marbles in the palm.
    static constexpr HandShape Cupped() { return {{0.45f, 0.45f, 0.45f, 0.45f}, 0.3f, 0.55f, 0}; }
    /// The thumb and first fingers closed on something small, such as a marble, the others tucked in.
    static constexpr HandShape Pinch() { return {{0.55f, 0.55f, 0.8f, 0.9f}, 0.55f, 0.35f, 0}; }
    /// The thumb and forefinger tips brought together, the other fingers curled away: a pinch that reads as one
    /// from the back of the hand too.
    static constexpr HandShape PinchClosed() { return {{0.72f, 1, 1, 1}, 0.5f, 0.75f, 0}; }
    /// Fingers bent over the rim of something round under the palm, the thumb round its side.
    static constexpr HandShape RimGrip() { return {{0.55f, 0.6f, 0.6f, 0.55f}, 0.35f, 0.25f, 6}; }
};

struct HandLook {
    Color cuff = Palette::Coral;
    Color sleeve = Palette::Blue;
    bool left = false;  ///< A left hand has its thumb on the other side.
};

/// A white glove with a rolled cuff and jointed fingers, fingers up (+y) and palm toward -z, built flat. Clips move
/// its part "Hand"; the fingers are "Hand/Finger0" (index) to "Hand/Finger3" (little), each with its "Tip", and the
/// thumb is "Hand/Thumb" with its "Tip". The sleeve runs down, toward -y.
SceneObject& AddHand(SceneObject& parent, std::string name, const HandLook& look = {}, const Pose& pose = {});

/// A glove that reaches forward toward -z with its palm down and its fingers bent over a rim below it, as a hand
/// that holds a cup on a table by its top; the sleeve runs back, toward +z. Its fingers keep that grip by themselves.
/// The palm is at the origin of `pose`, so a clip that moves the returned object carries whatever it holds.
SceneObject& AddRimHand(SceneObject& parent, std::string name, const HandLook& look = {}, const Pose& pose = {});

/// Holds a hand in a shape, with the other channels free; `seconds` makes it a state to fade into.
Clip HandClip(const HandShape& shape, bool left = false);
/// From one shape to another over `seconds`, then held.
Clip HandClip(const HandShape& from, const HandShape& to, float seconds, bool left = false);

/// The count of a hand game: a fist rises and falls at the wrist a number of times, and on the last fall it opens
/// into the shape it shows, which it then holds.
struct HandShake {
    int shakes = 3;
    float beat = 0.4f;          ///< Seconds of one rise and fall.
    float lift = 32;            ///< Degrees the fist rises, toward the back of the hand.
    float openSeconds = 0.12f;  ///< From the fist to the shape shown.
    float FallsAt(int shake) const { return (float(shake) + 1) * beat; }
    /// When the shape is shown, at the end of the last fall.
    float ShownAt() const { return FallsAt(shakes - 1); }
};

/// Moves the part "Hand" and the fingers. Each fall can be cued with `FallsAt`.
Clip HandShakeClip(const HandShape& shown, const HandShake& shake = {}, bool left = false);

/// Where a thumb stands out of a fist (`HandShape::ThumbUp`), as turns of "Hand/Thumb" added to how it was built:
/// `rise` swings it from lying along the fingers up to standing square to them, `lean` tips it to the palm's side,
/// and `bend` curls its tip.
struct ThumbPose {
    float rise = 45;
    float lean = 0;
    float bend = 0;

    /// Standing up out of the fist, ready.
    static constexpr ThumbPose Up() { return {}; }
    /// Pressed over and down to the palm's side, where a thumb strikes.
    static constexpr ThumbPose Struck() { return {.rise = 20, .lean = -62, .bend = 30}; }
    /// Flattened along the fingers, as under another thumb.
    static constexpr ThumbPose Pinned() { return {.rise = -38, .lean = -8, .bend = 8}; }
};

/// One key of a thumb's moves: the pose it is in at `time`.
struct ThumbKey {
    float time;
    ThumbPose pose;
};

/// A fist that holds its grip while the thumb moves through the keys and then holds the last. The fingers are the
/// shape's; the thumb's own turns are the keys'.
Clip ThumbClip(std::initializer_list<ThumbKey> keys, const HandShape& shape = HandShape::ThumbUp(), bool left = false);

}  // namespace Art
