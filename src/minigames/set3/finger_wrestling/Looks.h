#pragma once

#include "art/Peg.h"
#include "minigames/common/Callout.h"
#include "minigames/set3/finger_wrestling/Rules.h"

namespace FingerWrist {

struct RivalFaceSetup {
    Ref<Art::Peg> _rival;
    Ref<FingerWrestGameplay> _gameplay;
    Ref<EnemyIntelligence> _ai;
    Ref<SceneObject> _grip;  ///< Where the thumbs meet, for the stars of a pin.
    Ref<Emitter> _confetti;
};

/// The rival across the table: it smiles at each round's start, scowls as it means to strike, grins over a pin and
/// winces under one; at the end it sulks under confetti or cheers. Stars fly off each pin.
class RivalFace final : public ComponentWith<RivalFaceSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnCreate() override;
    void Settle() { _rival->SetMood(Art::Mood::Smile); }
    void Scowl() { _rival->SetMood(Art::Mood::Cross); }
    void Pinned(Character winner);
    void End(bool won);
};

struct SayingsSetup {
    Ref<FingerWrestGameplay> _gameplay;
    Ref<SceneObject> _playerHand;  ///< Wobbles at a press that can't strike yet.
    Ref<Callout> _callout;
};

/// Every press is answered at once, in words where the hand alone can't say it: a press before the go, a strike that
/// misses, and a pin either way.
class Sayings final : public ComponentWith<SayingsSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnCreate() override;
    void TooSoon();
    void Missed();
    void Pinned(Character winner);
};

}  // namespace FingerWrist
