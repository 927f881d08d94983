#include "art/BendingRod.h"

namespace Art {

BendingRod::BendingRod(BendingRodSetup setup) : ComponentWith(std::move(setup)) {
    if (_segments.empty()) throw std::invalid_argument("a bending rod needs at least one piece");
    SetBend(0);
}

Vec3 BendingRod::PointAt(float t) const {
    // A bow that is greatest at the middle and nothing at the ends, as a shaft held at both ends bends.
    return glm::mix(_from, _to, t) + _bow * (_bend * 4 * t * (1 - t));
}

void BendingRod::SetBend(float bend) {
    _bend = bend;
    const float count = float(_segments.size());
    for (std::size_t i = 0; i < _segments.size(); ++i) {
        const Vec3 a = PointAt(float(i) / count);
        const Vec3 b = PointAt(float(i + 1) / count);
        SceneObject& piece = *_segments[i];
        piece.SetLocalPosition((a + b) / 2.0f);
        if (Distance(a, b) > 1e-6f) piece.SetLocalRotation(TurnFromTo(Axis::Up, b - a));
    }
}

BendingRod& AddBendingRod(SceneObject& parent, std::string name, Vec3 from, Vec3 to, Vec3 bow, float radius,
                          Material material, int pieces) {
    SceneObject& rod = parent.AddChild(std::move(name));
    // Each piece a little longer than its share, so that the joints stay closed on the outside of the bend.
    const float length = Distance(from, to) / float(pieces) * 1.12f + radius;
    std::vector<Ref<SceneObject>> segments;
    for (int i = 0; i < pieces; ++i) segments.emplace_back(Add(rod, Capsule{radius, length}, material).Object());
    return rod.Add<BendingRod>({._segments = std::move(segments), ._from = from, ._to = to, ._bow = bow});
}

}  // namespace Art
