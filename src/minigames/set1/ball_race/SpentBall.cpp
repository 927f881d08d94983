#include "minigames/set1/ball_race/SpentBall.h"

#include "art/Effects.h"
#include "minigames/set1/ball_race/Tuning.h"

namespace BallRace {
namespace {

constexpr float StillBelow = 1;  ///< Metres a second: a ball that jostles others on the shelf is never quite still.
constexpr float ShrinkSeconds = 0.25f;

}  // namespace

void SpentBall::OnCreate() {
    _ball->OnRoll.Add(this, [this] { _over = true; });
}

void SpentBall::OnFrame() {
    if (!_ball->InPlay()) {
        _over = false;
        if (_hidden) {
            _hidden = false;
            Tween::CancelAll(*_look);
            _look->SetLocalScale(Vec3{1});
        }
        return;
    }
    // Back on the shelf, past the trough, it can reach no hole again.
    const bool onShelf = Object().LocalPosition().z < -Tuning::Lane::TroughWidth;
    if (!_over || _hidden || !onShelf || Length(_body->Velocity()) > StillBelow) return;
    _hidden = true;
    Art::PlayEffect(*Object().Parent(), Art::Effect::Puff, Object().Position(), 0.4f);
    Tween::Scale(*_look, Vec3{0}, ShrinkSeconds).Ease(Ease::InBack);
}

}  // namespace BallRace
