#pragma once

#include "art/Peg.h"
#include "minigames/set3/red_hands/Gameplay.h"

namespace RedHands {

/// What a hand's clips cue: the moment a slap meets it or the table.
NAMED_ENUM(HandCue, Sting)

/// Throws stars off a hand at the moment of a slap, from its own animator's cue.
class StingLook final : public Component, public CueReceiver {
public:
    void OnCue(const Cue& cue) override;
};

struct TurnSignSetup {
    Ref<RedHands_Gameplay> _gameplay;
    Ref<SceneObject> _slapSign;   ///< Shown while the player attacks,
    Ref<SceneObject> _guardSign;  ///< and this while the rival does.
};

/// Says whose turn it is to slap, at each stage's start.
class TurnSign final : public ComponentWith<TurnSignSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnCreate() override;
    void Show(RedHandsChar attacker);
};

struct RivalFaceSetup {
    Ref<Art::Peg> _rival;
    Ref<RedHands_Gameplay> _gameplay;
    Ref<RedHands_EnemyTimer> _clock;
    Ref<Emitter> _confetti;
};

/// The rival across the table: it scowls as it means to strike, sulks when beaten and cheers when it wins.
class RivalFace final : public ComponentWith<RivalFaceSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnCreate() override;
    void Settle(RedHandsChar attacker);
    void Scowl();
    void End(bool won);
};

}  // namespace RedHands
