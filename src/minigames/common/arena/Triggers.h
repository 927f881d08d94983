#pragma once

#include "minigames/common/Game.h"

/// Marks found by type on the collider that a character entered.
namespace Arena::Triggers {

/// Drops the player.
class FallTrigger final : public Component {};
/// Drops the computer's runners; switched on where a floor has gone.
class AiFallTrigger final : public Component {};
/// A doll's radar sweep.
class RadarTrigger final : public Component {};
/// A doll's laser.
class RayTrigger final : public Component {};

}  // namespace Arena::Triggers

namespace Arena {

/// Marks a finish volume.
class FinishTrigger final : public Component {};

/// The player's own volume: it says what the player has run into, for the rules to judge.
class PlayerTrigger final : public Component, public ContactReceiver {
public:
    Event<Collider&> Entered;

private:
    void OnTriggerEnter(Collider& other) override { Entered(other); }
};

}  // namespace Arena
