#pragma once

#include "minigames/common/CameraFollower.h"
#include "minigames/common/LevelGame.h"
#include "minigames/set3/tug_of_war/StrengthBar.h"
#include "minigames/set3/tug_of_war/Teams.h"

namespace TugOfWar {

/// The follower that a level may put on its camera.
using TugOfWarCameraFollower = CameraFollower;

/// One level: where it is, its bar, its sun, and what splashes at the fall.
struct TugOfWarLevelData {
    Ref<SceneObject> Environment;
    Ref<TugOfWar::StrengthBarBehaviour> StrengthBarBehaviour;
    Ref<Sun> Light;
    Engine::Sky Sky;
    bool HasParticle = false;
    std::array<Ref<Emitter>, 2> Splash;  ///< For a win, and for a loss.
};

/// Where the camera stands and how it is turned, in the space of the rig that carries it.
struct CameraView {
    Vec3 position;
    Vec3 euler;
};

/// The three places the camera moves between as the tug turns.
struct CameraViews {
    CameraView overhead;  ///< When the rivals are being dragged toward their edge.
    CameraView behind;    ///< When they have won some ground back.
    CameraView danger;    ///< When the player's team is losing ground, and for the fall.
};

/// The rope's two halves, shown in its place once the tug is over: the rivals' and the player's.
struct Ropes {
    Ref<SceneObject> PlayerRope;
    Ref<SceneObject> EnemyRope;
};

struct GameplaySetup {
    std::vector<TugOfWarLevelData> _levelList;
    Ref<SceneObject> Camera;
    CameraViews _views;
    Ref<TeamController> _rivalPullers;
    Ref<TeamController> _ownPullers;
    /// The team that falls when the player wins. Its rope half is `PlayerRope`.
    Ref<SceneObject> _rivals;
    /// The player's own team, which falls when the player loses. Its rope half is `EnemyRope`.
    Ref<SceneObject> _ownTeam;
    Ref<SceneObject> _rope;
    Ref<SceneObject> _flag;
    Ref<SceneObject> _cutter;
    Ropes _fakeRopes;
};

/// Tap to keep the strength bar in its band, and pull the rivals over their edge: the teams drift with the bar, the
/// camera follows the tide, and the losing side falls.
class TugOfWarGameplayManager final : public ComponentWith<GameplaySetup, LevelRules> {
public:
    using ComponentWith::ComponentWith;
    using GameplaySetup::Camera;

    void Initialize();
    bool Activated() const { return _activated; }
    bool Completed() const { return _completed; }

    Ref<TugOfWar::StrengthBarBehaviour> StrengthBarBehaviour;

private:
    void Prepare(int levelIndex) override;
    void Begin() override;
    void End() override;

    void OnFrame() override;
    void OnFirstClick();
    void ShakeRope();
    bool CheckEnd();
    void Drift(float dt);
    void FollowWithCamera();
    void SetPullingSpeed();
    void Lose();
    void Win();
    Routine Fall(SceneObject& team, SceneObject& falling, SceneObject& holding, TeamController& fallers,
                 TeamController& holders, bool won);
    void OnCompleted(bool won);
    void CameraTo(const CameraView& view, float seconds);

    const TugOfWarLevelData* _currentLevel = nullptr;
    bool _activated = false;
    bool _onSpeeding = false;
    bool _overheadView = false;
    bool _dangerView = false;
    bool _completed = false;
};

/// The manager of the game: the tug is its level's rules.
using TugOfWarMinigameManager = LevelGame;

}  // namespace TugOfWar
