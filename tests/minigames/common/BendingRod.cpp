#include <gtest/gtest.h>

#include "art/BendingRod.h"

namespace {

/// A shaft two metres up from the origin, that bows a quarter of a metre toward +x when fully bent.
struct Shaft {
    Application application;
    Art::BendingRod& rod = Art::AddBendingRod(World::Current().Root(), "Shaft", {0, 0, 0}, {0, 2, 0}, {0.25f, 0, 0},
                                              0.05f, Palette::Wood, 6);

    std::vector<const SceneObject*> Pieces() const {
        std::vector<const SceneObject*> pieces;
        for (const auto& model : rod.Object().FindAllInChildren<Model>()) pieces.push_back(&model->Object());
        return pieces;
    }
};

TEST(BendingRod, BowsAtTheMiddleWithItsEndsWhereTheyWere) {
    Shaft shaft;
    for (const float bend : {0.0f, 0.5f, 1.0f, 1.5f}) {
        SCOPED_TRACE(bend);
        shaft.rod.SetBend(bend);
        EXPECT_LT(Distance(shaft.rod.PointAt(0), Vec3{0, 0, 0}), 1e-5f);
        EXPECT_LT(Distance(shaft.rod.PointAt(1), Vec3{0, 2, 0}), 1e-5f);
        EXPECT_NEAR(shaft.rod.PointAt(0.5f).x, 0.25f * bend, 1e-5f);
        // Each piece lies along the bowed line: its middle on the line between its ends, and the pieces run in order.
        const auto pieces = shaft.Pieces();
        ASSERT_EQ(pieces.size(), 6u);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const float t = (float(i) + 0.5f) / 6;
            const Vec3 chord = (shaft.rod.PointAt(float(i) / 6) + shaft.rod.PointAt(float(i + 1) / 6)) / 2.0f;
            EXPECT_LT(Distance(pieces[i]->LocalPosition(), chord), 1e-4f) << "piece " << i << " at " << t;
            const Vec3 along = shaft.rod.PointAt(float(i + 1) / 6) - shaft.rod.PointAt(float(i) / 6);
            EXPECT_GT(glm::dot(pieces[i]->LocalRotation() * Vec3{0, 1, 0}, Normalized(along)), 0.9999f);
        }
    }
}

}  // namespace
