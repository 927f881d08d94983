#pragma once

#include "minigames/set1/claw_machine/Box.h"
#include "minigames/set1/claw_machine/Button.h"
#include "minigames/set1/claw_machine/Looks.h"

namespace ClawMachine {

class ClawMachineJoystickBehaviour;

/// The prongs' clips, each ending with the cue that moves the claw on.
NAMED_ENUM(ClawKey, Shut, Spread, CloseClaw, OpenClaw)
/// The head's swing on its cable while the claw is steered, and its settling when the finger lets go.
NAMED_ENUM(SwayKey, Still, Loop, OnStop)

struct ClawSetup {
    Ref<Animator> _animator;  ///< The prongs, on the claw's own object.
    Ref<Animator> _sway;      ///< The head that hangs from the cable.
    Ref<LaserSpot> _laserIndicator;
    Ref<ClawMachineJoystickBehaviour> _joystickBehaviour;
    Ref<SceneObject> _clawItself;  ///< What a caught box hangs from.
    Ref<SceneObject> _boxTargetPos;
    Ref<ClawMachineBoxBehaviour> _boxBehaviour;
};

/// The claw on its cable. Opened, it drops; at the bottom it takes the box when the box stands in the column under it,
/// then shuts and rises; shut, it rises. Opened while it carries the box, it lets the box fall.
class ClawMachineClawBehaviour final : public ComponentWith<ClawSetup>, public ContactReceiver, public CueReceiver {
public:
    using ComponentWith::ComponentWith;

    void ClawOpenStatus(::ClawMachine::Status status);
    /// At the end of the prongs' clips.
    void HandleClawPos();
    void ClawLooping() { _sway->SetTrigger(SwayKey::Loop); }
    void ClawStopped() { _sway->SetTrigger(SwayKey::OnStop); }
    /// The level is decided: the claw stays as it is, whatever its clips still say.
    void Stop() { _stopped = true; }

    /// It starts shut at the top, so that the first press of the drop button drops it.
    ::ClawMachine::Status Status = Status::Close;
    bool IsCatching() const { return _isCatching; }
    bool IsCarrying() const { return _isCarrying; }

    Event<> OnCatch;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCue(const Cue&) override { HandleClawPos(); }
    void ReachedBottom();

    bool _isCatching = false;
    bool _isCarrying = false;
    bool _stopped = false;
};

}  // namespace ClawMachine
