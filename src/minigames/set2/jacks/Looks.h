#pragma once

#include "minigames/set2/jacks/Rules.h"

namespace Jacks {

NAMED_ENUM(HandKey, Hold, Toss, Pick, Catch, Miss)

/// Seconds from the ball's `Drop` to its hitting the mat.
inline constexpr float BallDropSeconds = 0.3f;

struct LooksSetup {
    Ref<JacksGameplay> _rules;
    std::vector<Ref<JacksStone>> _stones;
    Ref<JacksGroundHandler> _ground;
    Ref<SceneObject> _hand;         ///< Moved from the stones to its rest under the ball.
    Ref<Animator> _handAnimator;    ///< Its shapes.
    Ref<Animator> _ballAnimator;    ///< `Drop` lets the ball fall to the mat.
    Ref<SceneObject> _bowl;         ///< Wobbles as a stone lands in it.
    Ref<SceneObject> _ballLanding;  ///< Where a dropped ball hits the mat.
    Ref<Label> _stageLabel;
    Ref<Emitter> _confetti;
    Ref<AudioSource> _sound;
    ClipPtr _toss, _pick, _clink, _thud;
};

/// How the porch answers: the hand tosses the ball, darts to each stone picked and pinches it, catches the ball when
/// the stage is cleared and misses it when time runs out; stones clink into the bowl; the stage is written up.
class JacksLooks final : public ComponentWith<LooksSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnCreate() override;
    void Shown(int stage);
    void Tossed();
    void Picked(JacksStone& stone);
    void Landed(JacksStone& stone);
    void Cleared();
    void Ended(bool won);
    void MoveHand(Vec3 to, float seconds);
    Routine Missed();

    Vec3 _rest;
};

}  // namespace Jacks
