#pragma once

#include "minigames/set3/tug_of_war/Rules.h"

namespace TugOfWar {

struct CameraRigSetup {
    Ref<SceneObject> _rivals;
    Ref<SceneObject> _players;
    Ropes _ropes;
    float _rivalsFront{};    ///< Of the rivals' first peg, along x from their team's object.
    float _playersFront{};   ///< Of the player's first peg, along x from their team's object.
    float _startSpread{};    ///< Between the two first pegs at the start.
    Vec3 _drawBack{};        ///< How far the rig draws back for every unit that the teams move apart.
    float _pace{};           ///< The fraction of the way to its mark that the rig moves in a second.
    Vec3 _endAim{};          ///< Where the camera looks once the tug is over, in the rig's space.
    float _endYaw{};         ///< The camera's turn in the rig, which the rig undoes at the end to look across the gap.
    float _hangingMiddle{};  ///< Of the middle of the view of a hanging team, below the sides.
};

/// Carries the camera along the rope so that both teams and the gap stay in the picture, drawing back as they move
/// apart. Once the tug is over, it swings round to look across the gap at the losers hanging over it.
class CameraRig final : public ComponentWith<CameraRigSetup> {
public:
    using ComponentWith::ComponentWith;

private:
    bool Over() const;
    /// Once the tug is over, the rig turns so that the camera looks straight across the gap from the near side, at
    /// the team hanging from its half's pivot, with the water below it in view.
    Quat EndTurn() const;
    Vec3 Mark() const;

    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace TugOfWar
