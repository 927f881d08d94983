#pragma once

#include "art/Peg.h"
#include "minigames/set1/climb_master/Rules.h"

namespace ClimbMaster {

/// What the climber's peg does beside the physics: it grips the pick, and cheers once it is over the top.
NAMED_ENUM(ClimberKey, Hang, Scramble)
/// The climb over the top: the arms heave the climber up onto the cliff.
NAMED_ENUM(ClimbOverKey, Over)

struct LooksSetup {
    Ref<ClimbMasterRules> _rules;
    Ref<Art::Peg> _peg;
    Ref<SceneObject> _confetti;  ///< Shown on the top at the win.
    Ref<SceneObject> _camera;    ///< Rises to look over the top at the win.
};

/// The climb's answer to its end: confetti and a cheer at the top.
class Looks final : public ComponentWith<LooksSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnFirstFrame() override;
    void Decided(bool won);
    Routine Cheer();
};

}  // namespace ClimbMaster
