/*
 * Turns the player's doll events into rules: elimination fails the game, and taking the doll makes
 * all remaining runners flee the player.
 */
#include "minigames/contest/i_have_you/Player.h"

#include "minigames/contest/i_have_you/Controller.h"

namespace IHaveYou {

void PlayerController::Eliminate() { _rules->FailGame(); }

void PlayerController::DollGet() {
    _rules->GamePlayManager().PlayerHasDoll = true;
    _rules->CurrentLevel().AIController().SetNewFleeTarget(Object(), nullptr);
}

void PlayerController::DollGive() { _rules->GamePlayManager().PlayerHasDoll = false; }

}  // namespace IHaveYou
