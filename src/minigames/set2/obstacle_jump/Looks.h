#pragma once

#include "art/Peg.h"
#include "minigames/common/LevelGame.h"
#include "minigames/set2/obstacle_jump/JumperAI.h"

namespace ObstacleJump {

struct LooksSetup {
    Ref<LevelRules> _rules;
    Ref<Animator> _player;
    std::vector<Ref<ObstacleJumperAI>> _rivals;
    Ref<SceneObject> _confetti;  ///< Bursts over the player who is left standing.
};

/// How the ring answers a fall and the end: a rival knocked over lies a moment and pops away in a puff, clear of
/// the bar; the last one standing cheers under confetti, or the rivals still up jump for joy round the player who
/// fell.
class RingLooks final : public ComponentWith<LooksSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnFirstFrame() override;
    void Show(bool won);
    Routine PopAway(Ref<ObstacleJumperAI> rival);
};

}  // namespace ObstacleJump
