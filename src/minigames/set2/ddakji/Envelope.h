#pragma once

#include "minigames/common/Touch.h"
#include "minigames/set2/ddakji/StrengthBar.h"

namespace Ddakji {

struct EnvelopeSetup {
    /// Wobbles over the rival's tile, in its parent's ground plane, and turns to face `_camera`.
    Ref<SceneObject> _crosshair;
    Ref<SceneObject> _green;  ///< The crosshair's look while it is steady.
    Ref<SceneObject> _red;    ///< Its look while it is not.
    Ref<StrengthBar> _strengthBar;
    Ref<Camera> _camera;
};

/// The aim: each tap steadies a crosshair that wobbles along the rival tile's diagonal, and the steadiness drains all
/// the while. Once steady enough the stage ends, and where the crosshair stands then is where the tile will land.
/// It cannot fail, and it waits for ever for taps.
class Envelope final : public ComponentWith<EnvelopeSetup> {
public:
    explicit Envelope(EnvelopeSetup setup);

    void Initialize(Touch& input);
    void Dispose() {}
    void StartStage();

    float PumpValue() const { return _pumpValue; }
    bool StageStarted() const { return _stageStarted; }
    bool StageFinished() const { return _stageFinished; }

    /// With the stage's number and where in the world the crosshair stood as it ended.
    Event<int, Vec3> StageCompleted;
    /// Each counted tap, with the steadiness it brought.
    Event<float> Pumped;

private:
    void OnFrame() override;
    void Pump();
    void EndStage();
    void ShowSteady(bool steady);

    Ref<Touch> _input;
    int _currentStage = 1;
    float _pumpValue = 0;
    bool _stageStarted = false;
    bool _stageFinished = false;
    float _wobble = 0.25f;  ///< Where along the wobble's back and forth it is, a fraction of a whole cycle.
    Vec3 _from, _center, _to;
};

}  // namespace Ddakji
