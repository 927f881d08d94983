#include "minigames/set1/basket_shoot/Manager.h"

namespace BasketShoot {
namespace {

constexpr float WinSeconds = 1;

Static<Ref<Manager>> instance;

}  // namespace

Manager& Manager::Instance() { return **instance; }

void Manager::OnJustBeforeMiniGameActivated(int) { *instance = *this; }

void Manager::Finish() {
    CancelGameTweens();
    FinishMiniGame(true, WinSeconds);
}

}  // namespace BasketShoot
