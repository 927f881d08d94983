/*
 * Builds the keeper doll with three clips and links her to the rules. She starts in the looping
 * sway; when the rules announce the outcome, End changes her face and fires the trigger for the
 * matching clip. The clips find their parts by paths such as "Body/Head", so these must match the
 * names in the doll that Art::AddKeeper makes.
 */
#include "minigames/set1/can_knockdown/Looks.h"

namespace CanKnockdown {

void StallKeeper::End(bool won) {
    _keeper->SetMood(won ? Art::Mood::Joy : Art::Mood::Worry);
    _animator->SetTrigger(won ? KeeperKey::Cheer : KeeperKey::Shake);
}

StallKeeper& AddStallKeeper(SceneObject& parent, LevelRules& rules, const Pose& pose) {
    Art::Keeper& keeper = Art::AddKeeper(parent, "StallKeeper", pose);
    const Clip watch =
        Clip{}.On("Body").Roll(Curve::Swing(-4, 4, 1.8f)).On("Body/Head").Yaw(Curve::Swing(-14, 14, 2.6f)).Loop();
    // Hops with her arms thrown up, for as long as the stand is bare.
    const Clip cheer = Clip{}
                           .On("Body")
                           .Y({{0, 0}, {0.18f, 0.5f}, {0.36f, 0}})
                           .ScaleY({{0, 1}, {0.04f, 0.9f}, {0.18f, 1.06f}, {0.32f, 1}, {0.36f, 0.92f}})
                           .On("Body/ArmL")
                           .Roll({{0, 0}, {0.12f, -95}, {0.36f, -80}})
                           .On("Body/ArmR")
                           .Roll({{0, 0}, {0.12f, 95}, {0.36f, 80}})
                           .Loop();
    // Unlike the other two, this clip doesn't loop. The head's turn is keyed back to 0 at 0.9
    // seconds, but its 10 degree nod and the body's 3 degree lean are not, so she ends drooping.
    const Clip shake = Clip{}
                           .On("Body/Head")
                           .Yaw({{0, 0}, {0.15f, -22}, {0.35f, 22}, {0.55f, -22}, {0.75f, 22}, {0.9f, 0}})
                           .Pitch({{0, 0}, {0.3f, 10}})
                           .On("Body")
                           .Roll({{0, 0}, {0.3f, 3}});
    auto& animator = keeper.Object().Add<Animator>();
    animator.StartIn(KeeperKey::Watch, watch)
        .OnTrigger(KeeperKey::Cheer, cheer, {.fade = 0.1f, .final = true})
        .OnTrigger(KeeperKey::Shake, shake, {.fade = 0.1f, .final = true});
    return keeper.Object().Add<StallKeeper>({._rules = rules, ._keeper = keeper, ._animator = animator});
}

}  // namespace CanKnockdown
