#pragma once

#include "framework/utilities/AnimEventTriggerDetector.h"
#include "minigames/common/Touch.h"
#include "minigames/set2/ddakji/DdakjiTimer.h"

namespace Ddakji {

class DdakjiRules;

/// The thrower's moves: a strain with the tile held high, the throw that lets it go, and the two endings.
NAMED_ENUM(CharacterKey, Strength, Throw, Win, Fail)
/// The rival's endings.
NAMED_ENUM(EnemyKey, Win, Fail)
/// The tiles on the ground: the rival's flips over, or only shudders.
NAMED_ENUM(EnvelopeKey, Lying, Success, Fail)
/// The cues of the thrower's and the tiles' clips.
NAMED_ENUM(ThrowCue, LeaveHand, End)

struct ThrowBarSetup {
    Ref<Animator> _envelopeAnimator;
    Ref<Animator> _characterAnimator;
    Ref<Animator> _enemyAnimator;
    Ref<Utilities::AnimEventTriggerDetector> _envelopeAnimEventTriggerDetector;
    Ref<Utilities::AnimEventTriggerDetector> _characterAnimEventTriggerDetector;
    Ref<SceneObject> _allBar;
    Ref<SceneObject> _fillBar;          ///< Grows up from its foot as the strength does.
    Ref<SceneObject> _throwedEnvelope;  ///< The thrower's tile, in its hand until it is let go.
    Ref<DdakjiTimer> _ddkajiTimer;
    Vec3 _landedTurn;  ///< The tile's turn in the world once it lies on the ground.
};

/// The throw: against a ten-second count, each tap adds strength to a bar that drains all the while. A full bar
/// flips the rival's tile and the count running out does not (the count is the stage's one clock, so that it always
/// reads "00:00" as the stage ends unwon); either way the thrower throws, the tile flies to the aimed spot,
/// and once the tiles have settled the stage reports whether it was won.
class ThrowBar final : public ComponentWith<ThrowBarSetup> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(DdakjiRules& manager, Touch& input);
    void Dispose() { _barTween.Cancel(); }
    void StartStage(Vec3 throwPos);
    void EndStage(bool success);

    float PumpValue() const { return _pumpValue; }
    bool StageStarted() const { return _stageStarted; }
    bool StageFinished() const { return _stageFinished; }

    /// Once the tiles have settled after the throw, with whether the rival's turned over.
    Event<bool> StageCompleted;
    /// Each counted tap, with the strength it brought.
    Event<float> Pumped;

private:
    void OnFrame() override;
    void Tap();
    void OnCharacterCue(const std::string& cue);
    void OnEnvelopeCue(const std::string& cue);
    Routine Fly();

    Ref<DdakjiRules> _manager;
    Ref<Touch> _input;
    Vec3 _throwPosition;
    float _pumpValue = 0;
    bool _success = false;
    bool _stageStarted = false;
    bool _stageFinished = false;
    Tween _barTween;
};

}  // namespace Ddakji
