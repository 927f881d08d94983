#include <gtest/gtest.h>

#include "minigames/common/CameraShots.h"
#include "playtest/Errors.h"

namespace {

/// Where the camera is and which way it looks, against a shot.
void ExpectAt(const Camera& camera, const CameraShot& shot) {
    const SceneObject& object = camera.Object();
    EXPECT_LT(Distance(object.Position(), shot.position), 1e-3f);
    const Vec3 looking = object.Rotation() * Axis::Forward;
    EXPECT_GT(glm::dot(looking, Normalized(shot.aim - shot.position)), 0.9999f);
}

TEST(CameraShots, EachMoveGlidesToItsShotFromTheLastAndCuesItsArrivalOnce) {
    Application application;
    const CameraShot first{{0, 3, -8}, {0, 1, 0}};
    // Turned about every axis, and back past the first shot's yaw, so the angles can't be added up as they come.
    const CameraMove moves[] = {
        {"Near", {{-2, 2, -3}, {-1, 1.5f, 0}}, 1, "AtNear"},
        {"Side", {{6, 4, 2}, {0, 1, 1}}, 0.5f, "AtSide"},
        {"Back", first, 1, {}, CameraShot{{1, 1, 1}, {1, 1, 5}}},
    };
    Camera& camera = AddCameraShots(World::Current().Root(), first, moves);
    std::vector<std::string> cues;
    camera.Object().Get<AnimEventTriggerDetector>().AnimEventOccured.Add(
        &camera.Object(), [&cues](const std::string& cue) { cues.push_back(cue); });
    auto& animator = camera.Object().Get<Animator>();
    application.RunFrames(3);
    ExpectAt(camera, first);

    animator.SetTrigger("Near");
    application.RunFor(0.5f);
    EXPECT_TRUE(cues.empty());
    application.RunFor(0.6f);
    ExpectAt(camera, moves[0].to);
    EXPECT_EQ(cues, std::vector<std::string>{"AtNear"});

    animator.SetTrigger("Side");
    application.RunFor(1);
    ExpectAt(camera, moves[1].to);

    // A move with a start of its own leaves from there.
    animator.SetTrigger("Back");
    application.RunFrames(2);
    EXPECT_LT(Distance(camera.Object().Position(), {1, 1, 1}), 0.1f);
    application.RunFor(1.2f);
    ExpectAt(camera, first);
    EXPECT_EQ(cues, (std::vector<std::string>{"AtNear", "AtSide"}));
}

}  // namespace
