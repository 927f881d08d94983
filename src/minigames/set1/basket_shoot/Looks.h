#pragma once

#include "minigames/common/Game.h"

namespace BasketShoot {

/// Squashes the ball it sits on when that hits something hard.
class BallBounce final : public Component, public ContactReceiver {
private:
    void OnCollisionEnter(const Contact& contact) override;
};

}  // namespace BasketShoot
