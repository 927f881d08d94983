#pragma once

#include "engine/input/FingerSwipe.h"
#include "engine/physics/Cloth.h"
#include "minigames/common/LevelGame.h"
#include "minigames/common/Touch.h"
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

/// The rules: hands the balls to the swipe one at a time and counts the baskets; five before the balls run out win.
class BasketBossGameplayManager final : public ComponentWith<GameplaySetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;

private:
    void Begin() override;

    void SubscribeEvents();
    void UnSubscribeEvents();
    void SubscribeClothColliders();
    void Iterate();
    Routine LastBallsInTheAir();
    void BallsRemainConditioner();
    void SwipeUnSubscribe();
    void ScoreTriggerOnScored();
    void RemoveBallHandlers();
    void TakeBall(int index);
    /// The game's own tweens and waits, and no one else's: the HUD, the balloons and the haptics keep theirs.
    void CancelGameTweens();

    Ref<BasketballBehaviour> _currentBall;
    int _index = 0;
    int _score = 0;
    int _ballsLeft = 0;
};

/// The one scene's manager: it only relays the end.
using BasketBossMinigameManager = LevelGame;
/// The player's fingers on the court. Nothing listens to them but the hint: the shots come from the swipe.
using BasketBossInputManager = Touch;

}  // namespace BasketShoot
