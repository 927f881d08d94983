#pragma once

#include "minigames/set3/tug_of_war/StrengthBar.h"
#include "minigames/set3/tug_of_war/Teams.h"

namespace TugOfWar {

struct TugConfigs {
    /// Drives both teams, in units a second before the lerp. It is negative: while the indicator is in the band both
    /// teams drift toward +x, where the player's team stands, and the rivals are pulled toward their edge.
    float EnemySpeed = -4.5f;
};

/// The rope's two halves, shown in its place once the tug is over: the rivals' and the player's.
struct Ropes {
    Ref<SceneObject> PlayerRope;
    Ref<SceneObject> EnemyRope;
};

struct GameplaySetup {
    Ref<SceneObject> Camera;
    Ref<TeamController> _teamController;
    Ref<TeamController> _enemyTeamController;
    TugConfigs _tugConfigs;
    /// The team that falls when the player wins: the rivals. Its rope half is `PlayerRope`.
    Ref<SceneObject> _playerTeam;
    /// The player's own team, which falls when the player loses. Its rope half is `EnemyRope`.
    Ref<SceneObject> _enemyTeam;
    float _speed = 30;  ///< The fraction a second by which the teams close on their targets.
    Ref<SceneObject> _rope;
    Ref<SceneObject> _flag;
    Ref<SceneObject> _cutter;
    Ropes _fakeRopes;
};

/// The tug itself: the teams drift with the bar, the camera follows the tide, and the losing side falls.
class TugOfWarGameplayManager final : public ComponentWith<GameplaySetup> {
public:
    using ComponentWith::ComponentWith;
    using GameplaySetup::Camera;

    static constexpr float LossX = -8;     ///< Of the player's team.
    static constexpr float WinX = 12.15f;  ///< Of the rivals.
    static constexpr float RivalsBackLimit = -5;

    void Initialize();
    bool Activated() const { return _activated; }
    bool Completed() const { return _completed; }

    Ref<TugOfWar::StrengthBarBehaviour> StrengthBarBehaviour;

private:
    void OnFrame() override;
    void OnFirstClick();
    void ShakeRope();
    bool CheckEnd();
    void Drift(float dt);
    void FollowWithCamera();
    void SetPullingSpeed();
    void Lose();
    void Win();
    void Fall(SceneObject& team, SceneObject& falling, SceneObject& holding, TeamController& fallers,
              TeamController& holders, float tilt, float slide, bool won);
    void CameraTo(Vec3 position, Vec3 euler, float seconds);

    bool _activated = false;
    bool _onSpeeding = false;
    bool _playerCameraActive = false;
    bool _enemyCameraActive = false;
    bool _completed = false;
};

}  // namespace TugOfWar
