/*
 * Sends the head from one random whole-metre spot to the next and counts the teeth knocked out,
 * reporting a win on the last. Initialize has to run once the teeth exist, since it collects them
 * a single time.
 */
#include "minigames/set3/teeth_break/Jollop.h"

#include "minigames/set3/teeth_break/Tuning.h"

namespace TeethBreak {

using namespace Tuning;

void Jollop::Initialize() {
    // The range is 4 by 8 metres, so its diagonal is about 8.94; a move of 4.47 metres then takes
    // half of WanderSeconds, 2 seconds.
    _maxDistance = Length(Vec2{WanderMaxX, WanderMaxY} - Vec2{WanderMinX, WanderMinY});
    _teeths = Object().FindAllInChildren<Teeth>();
    for (const Ref<Teeth>& tooth : _teeths) tooth->Broken.Add(this, &Jollop::TeethOnBroken);
    Move();
}

void Jollop::Move() {
    const Vec3 at = Object().Position();
    Vec3 target;
    do {
        target = {float(WanderMinX + Chance().Below(WanderMaxX - WanderMinX)),
                  float(WanderMinY + Chance().Below(WanderMaxY - WanderMinY)), at.z};
    } while (Distance(target, at) < SameSpot);
    // Without this the old ping-pong would go on to carry the head back.
    _moveTween.Cancel();
    // Each arrival sets it off again, toward somewhere new.
    _moveTween =
        Tween::Move(Object(), target, Distance(target, at) * WanderSeconds / _maxDistance).PingPong().OnRepeat([this] {
            Move();
        });
}

void Jollop::TeethOnBroken(Teeth& tooth) {
    tooth.Broken.Remove(this, &Jollop::TeethOnBroken);
    if (++_brokenCount < int(_teeths.size())) return;
    _animator->SetTrigger(HeadKey::End);
    Finished(true);
}

}  // namespace TeethBreak
