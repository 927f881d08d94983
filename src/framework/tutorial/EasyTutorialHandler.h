/*
 * Describes tutorial phases by the objects they run between, and keeps at most one of them waiting
 * to be shown.
 */
#pragma once

#include "framework/tutorial/TutorialManager.h"

namespace GameMechBehaviours::Tutorial {

/// A demonstration between two objects, wherever they stand when it is shown.
struct HandMovementDataWithTransforms {
    Ref<Camera> RenderingCamera;
    HandActionTypes HandActionType = HandActionTypes::Click;
    Ref<SceneObject> FromObject;
    Ref<SceneObject> ToObject;
    LoopTypes LoopType = LoopTypes::Normal;
    float Time = 1;

    Managers::TutorialManager::HandMovementData ToHandMovementData() const {
        // Both objects must be set, since their positions are read without a check. The result
        // holds fixed points that do not follow the objects afterwards.
        return {RenderingCamera, HandActionType, FromObject->Position(), ToObject->Position(), LoopType, Time};
    }
};

struct EasyTutorialSetup {
    std::vector<HandMovementDataWithTransforms> _tutorialPhases;
};

/// A game's tutorial phases.
class EasyTutorialHandler final : public ComponentWith<EasyTutorialSetup> {
public:
    using ComponentWith::ComponentWith;

    void ShowTutorial(int index, float delay = 0);
    void ShowWithCustomCamera(int index, Camera& camera, float delay = 0);
    void Finish();

private:
    // The demonstration still waiting for its delay, kept so that a later call can cancel it.
    Tween _pending;
};

}  // namespace GameMechBehaviours::Tutorial
