#pragma once

#include "art/Palette.h"
#include "minigames/common/LevelGame.h"

namespace ClawMachine {

struct LaserSpotSetup {
    Ref<SceneObject> _claw;  ///< What it stands under.
    Ref<Image> _spot;        ///< On the balls.
    Ref<Model> _beam;        ///< From the claw down to the spot.
    float _floorY = 0;
};

/// The aiming light under the claw: a spot on the balls and a thin beam down to it, green while the box stands under
/// the claw and red otherwise.
class LaserSpot final : public ComponentWith<LaserSpotSetup> {
public:
    static constexpr Color Found = Palette::Mint;
    static constexpr Color Missing = Palette::Coral;

    using ComponentWith::ComponentWith;

    void SetColor(Color color);
    /// Of the spot, where 1 is its full width; the beam stays, to show where a carried box would fall.
    void SetWidth(float width, float seconds);

private:
    void OnCreate() override { SetColor(Missing); }
    void OnAfterFrame() override;
};

struct CableSetup {
    Ref<SceneObject> _claw;
    Ref<SceneObject> _cable;     ///< One metre long along y, hanging from its top.
    float _topY = 0;             ///< Where the cable leaves the gantry.
    Ref<SceneObject> _bridge;    ///< Runs along the rails, across the machine, over the claw.
    Ref<SceneObject> _carriage;  ///< Runs along the bridge, where the cable leaves it.
};

/// Pays the cable out from the gantry down to the claw as it drops and winds it in as it rises, and keeps the bridge
/// and its carriage over the claw.
class Cable final : public ComponentWith<CableSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnAfterFrame() override;
};

NAMED_ENUM(MarqueeKey, Chase, Won, Lost)

struct OutcomeLooksSetup {
    Ref<LevelRules> _rules;
    Ref<SceneObject> _confetti;
    Ref<Animator> _marquee;    ///< The bulbs over the glass.
    Ref<SceneObject> _timeUp;  ///< Switched off until the time runs out; its clip plays as it comes on.
};

/// Says how the level ended: a won prize flashes the bulbs and bursts confetti over the chute, and a time-out shows
/// "Time's up!" over the glass as the bulbs go dark.
class OutcomeLooks final : public ComponentWith<OutcomeLooksSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    void OnCreate() override { _rules->Decided.Add(this, &OutcomeLooks::Show); }
    void Show(bool won);
};

}  // namespace ClawMachine
