/*
 * Registers the manager as the single instance before activation, and ends the game as won after
 * cancelling its tweens.
 */
#include "minigames/set1/basket_shoot/Manager.h"

namespace BasketShoot {
namespace {

constexpr float WinSeconds = 1;

}  // namespace

void Manager::OnJustBeforeMiniGameActivated(int) { MakeInstance(*this); }

void Manager::Finish() {
    CancelGameTweens();
    FinishMiniGame(true, WinSeconds);
}

}  // namespace BasketShoot
