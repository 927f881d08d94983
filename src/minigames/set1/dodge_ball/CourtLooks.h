#pragma once

#include "art/Keeper.h"
#include "minigames/common/LevelGame.h"

namespace DodgeBall {

struct CourtLooksSetup {
    Ref<LevelRules> _rules;
    Ref<Animator> _player;
    Ref<Art::Keeper> _thrower;
    Ref<SceneObject> _confetti;  ///< Bursts over the player who dodged the whole stock.
};

/// How the court answers its end: a player who dodged it all cheers under confetti while the thrower glares, and
/// one who went limp leaves her smiling.
class CourtLooks final : public ComponentWith<CourtLooksSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnFirstFrame() override { _rules->Decided.Add(this, &CourtLooks::Show); }
    void Show(bool won);
};

}  // namespace DodgeBall
