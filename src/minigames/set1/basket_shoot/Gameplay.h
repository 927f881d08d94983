#pragma once

#include "engine/input/FingerSwipe.h"
#include "engine/physics/Cloth.h"
#include "minigames/set1/basket_shoot/Hoop.h"

namespace BasketShoot {

struct GameplaySetup {
    Ref<Emitter> _hoopParticleSystem;
    Ref<DownScoreTrigger> _scoreTrigger;
    Ref<Label> _scoreText;
    Ref<Label> _ballsLeftText;
    Ref<Label> _ballsLeftCaption;
    std::vector<Ref<BasketballBehaviour>> _balls;  ///< In throwing order; all but the first start switched off.
    Ref<FingerSwipe> _swipe;
    Ref<Cloth> _cloth;
};

/// Hands the balls to the swipe one at a time, counts the baskets and tells the manager how it ended.
class BasketBossGameplayManager final : public ComponentWith<GameplaySetup> {
public:
    static constexpr int Goal = 5;

    using ComponentWith::ComponentWith;

private:
    void OnFirstFrame() override;

    void SubscribeEvents();
    void UnSubscribeEvents();
    void SubscribeClothColliders();
    void Iterate();
    void BallsRemainConditioner();
    void SwipeUnSubscribe();
    void ScoreTriggerOnScored();
    void RemoveBallHandlers();
    void TakeBall(int index);

    Ref<BasketballBehaviour> _currentBall;
    int _index = 0;
    int _score = 0;
    int _ballsLeft = 0;
    bool _finished = false;
    bool _lastShot = false;
};

}  // namespace BasketShoot
