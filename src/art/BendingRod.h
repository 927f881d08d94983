#pragma once

#include "art/Parts.h"

namespace Art {

struct BendingRodSetup {
    std::vector<Ref<SceneObject>> _segments;  ///< From the near end to the far one.
    Vec3 _from;                               ///< The near end, in the rod's space.
    Vec3 _to;                                 ///< The far end.
    Vec3 _bow;  ///< How far, and which way, the middle of the rod moves out of line when it is fully bent.
};

/// A shaft drawn as a chain of short pieces that bows out of its straight line as it is bent, and springs straight
/// again: a pick's handle drawn back, a spoon's stem under a weight. Its ends stay where they are.
class BendingRod final : public ComponentWith<BendingRodSetup> {
public:
    explicit BendingRod(BendingRodSetup setup);

    /// 0 is straight, 1 is bowed by the whole of the setup's bow; beyond either end bows it further.
    void SetBend(float bend);
    float Bend() const { return _bend; }
    /// Where the rod's line runs at `t`, 0 at the near end and 1 at the far one, in the rod's space.
    Vec3 PointAt(float t) const;

private:
    float _bend = 0;
};

/// A rod of `pieces` pieces from `from` to `to` in the parent's space, straight until it is bent.
BendingRod& AddBendingRod(SceneObject& parent, std::string name, Vec3 from, Vec3 to, Vec3 bow, float radius,
                          Material material, int pieces = 7);

}  // namespace Art
