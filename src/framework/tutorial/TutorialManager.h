#pragma once

#include "engine/Engine.h"

NAMED_ENUM(HandActionTypes, Free, Drag, Click)
enum class LoopTypes { None, Normal, PingPong };

namespace Managers {

/// Shows the hand that demonstrates a gesture, in the games that are configured to have one.
class TutorialManager final : public Component {
public:
    struct HandMovementData {
        Ref<Camera> RenderingCam;
        HandActionTypes HandActionType = HandActionTypes::Free;
        Vec3 StartWorldPos;
        Vec3 EndWorldPos;
        LoopTypes LoopType = LoopTypes::None;
        float Time = 1;  ///< Seconds of one movement.
    };

    void Initialize();

    // In a scene without the manager these do nothing.
    static void ShowHand(const HandMovementData& data);
    static void HideHand();
    /// Shows the last demonstration again, unless it was finished.
    static void RestartTutorialHand();

private:
    void OnLevelSessionStarted();

    static inline Static<Ref<TutorialManager>> _instance;

    bool _isAlreadyFinished = false;
    std::optional<HandMovementData> _lastHand;
};

}  // namespace Managers
