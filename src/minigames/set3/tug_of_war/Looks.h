#pragma once

#include "minigames/set3/tug_of_war/Rules.h"

namespace TugOfWar {

struct PullSignSetup {
    Ref<TugOfWarGameplayManager> _rules;
    Ref<SceneObject> _rivals;
    Ref<SceneObject> _ownTeam;
    Ref<SceneObject> _marker;  ///< Slides up toward the rivals' edge as the player wins, down as the player loses.
    Ref<Image> _arrow;         ///< Beside the marker: which way the rope runs now.
    float _reach{};            ///< How far the marker goes either way from the middle, in canvas units.
    float _ownStart{};         ///< Where the player's team stands at the start, along x.
};

/// The sign of the tide on the screen: a marker between the rivals' edge at the top and the player's at the bottom,
/// which stands where the tug is, with an arrow that shows which way the rope is going.
class PullSign final : public ComponentWith<PullSignSetup> {
public:
    using ComponentWith::ComponentWith;

    /// From -1, the player's team at its edge, through 0 at the start, to 1, the rivals at theirs.
    float Tide() const;

private:
    void OnFrame() override;

    float _bob = 0;
};

/// Draws the rope across the gap between the two halves' ends until the blade has passed through it.
class RopeSpan final : public Component {
public:
    RopeSpan(Ref<SceneObject> from, Ref<SceneObject> to, Ref<SceneObject> cutter)
        : _from(from), _to(to), _cutter(cutter) {}

private:
    void OnFrame() override;

    Ref<SceneObject> _from, _to, _cutter;
};

/// The pull sign's band is filled between its arrows wherever they are.
class BandFill final : public Component {
public:
    BandFill(Ref<SceneObject> up, Ref<SceneObject> down) : _up(up), _down(down) {}

private:
    void OnFrame() override;

    Ref<SceneObject> _up, _down;
};

}  // namespace TugOfWar
