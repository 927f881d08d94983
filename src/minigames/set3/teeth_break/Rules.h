#pragma once

#include "minigames/common/LevelGame.h"
#include "minigames/set3/teeth_break/Gameplay.h"
#include "minigames/set3/teeth_break/Jollop.h"

namespace TeethBreak {

struct RulesSetup {
    Ref<Touch> _inputManager;  ///< On the touch sheet, where every finger counts and the next takes over.
    Ref<Jollop> _jollop;
    Ref<TeethGameplay> _gameplay;
    Ref<SceneObject> _tapToStartGameObject;
};

/// Knock every tooth out of the wandering head before the gun's hundred bullets are spent. Every level plays the same
/// head.
class TeethBreakRules final : public ComponentWith<RulesSetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

private:
    void Begin() override;
    void End() override { _jollop->Dispose(); }
    void InputManagerOnSelected(const PointerEvent&);
    void JollopOnFinished(bool success);
};

/// The game's manager: it starts the head and the gun, and relays the end.
using TeethBreakMiniGame = LevelGame;

}  // namespace TeethBreak
