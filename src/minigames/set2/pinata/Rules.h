#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/common/TimeLimit.h"
#include "minigames/set2/pinata/Bar.h"
#include "minigames/set2/pinata/HitObject.h"
#include "minigames/set2/pinata/Particles.h"

namespace Pinata {

/// The count before the pinata wins.
using PinataTimer = TimeLimit;

NAMED_ENUM(CameraKey, Still, HitShake)

struct LevelSetup {
    Ref<PinataHitObject> _hitObject;
    Ref<PinataParticleManager> _particleManager;
    Ref<PinataBarBehaviour> _barBehaviour;
    Ref<Animator> _camAnimator;
    Ref<PinataTimer> _timer;
    Ref<SceneObject> _tapToStart;  ///< The start hint.
    Ref<Button> _tapToStartButton;
    float _startTime = 0;  ///< Of the count, in seconds.
};

/// One pinata: the start button starts the count and the bar; every hit knocks the bar back, and the first of the
/// bar and the count to finish ends the level.
class PinataLevelManager final : public ComponentWith<LevelSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

    /// Once, with whether the pinata burst.
    Event<bool>& OnFinished = Decided;

    void TapToStart();
    bool Started() const { return _started; }

private:
    void Begin() override;
    void Init();
    void OnHit(Vec3 point);
    void FinishGame(bool won);
    void Dispose();

    bool _started = false;
};

/// The manager of the game: each level's rules are its own.
using PinataMinigameManager = LevelGame;

}  // namespace Pinata
