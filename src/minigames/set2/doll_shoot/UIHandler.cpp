/*
 * Shows the hits so far against the level's target as a label and a growing bar, and sets off the
 * loss warning. `Initialize` must come before the first hit, since the bar's share is divided by
 * the target it stores.
 */
#include "minigames/set2/doll_shoot/UIHandler.h"

#include "minigames/set2/doll_shoot/Tuning.h"

namespace DollShoot {

void DollShootUIHandler::Initialize(int max) {
    _levelMaxDuckNumber = float(max);
    _currentHitDuck = 0;
    _filledImage->fill.amount = 0;
    ShowCount();
}

void DollShootUIHandler::ShowCount() {
    _duckLeftText->text = fmt::format("{}/{}", _currentHitDuck, _levelMaxDuckNumber);
}

void DollShootUIHandler::ADuckHit(int current) {
    _currentHitDuck = float(current);
    ShowCount();
    // The earlier growth would go on writing the same fill, so it ends here and the new one starts
    // from wherever the bar stands.
    _fill.Cancel();
    // It may pass the end: a bonus doll can carry the count over the target.
    _fill = Tween::Value(Object(), _filledImage->fill.amount, _currentHitDuck / _levelMaxDuckNumber, Tuning::BarSeconds,
                         [bar = _filledImage](float amount) { bar->fill.amount = amount; })
                .Ease(Ease::OutQuad);
}

void DollShootUIHandler::ActivateWarningAnimation() {
    VibrationManager::Vibrate(HapticTypes::Failure);
    _animator->SetEnabled(true);
}

}  // namespace DollShoot
