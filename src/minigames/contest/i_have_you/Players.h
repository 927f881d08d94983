#pragma once

#include "minigames/common/CountdownTimer.h"

namespace IHaveYou {

class GamePlayManager;
class MiniDoll;
class Doll;

struct GamePlayerSetup {
    Ref<SceneObject> _hasDollIndicator;  ///< Shown while this contestant holds the doll.
    Ref<SceneObject> _dollPosition;      ///< Where the carried doll sits.
    Ref<Collider> _collider;             ///< What touches the other contestants.
};

/// A contestant, the player or a runner: it may hold the little doll, and hands it on by touching another.
class GamePlayer final : public ComponentWith<GamePlayerSetup>, public ContactReceiver {
public:
    using ComponentWith::ComponentWith;

    static constexpr float GiveBackSeconds = 1;

    void Doll_Get();
    void Doll_Give();
    void GiveDollToOtherPlayer(GamePlayer& other);
    void Eliminate();
    void DisableContact() { _collider->SetEnabled(false); }

    bool HasDoll() const { return _hasDoll; }
    bool CanGiveDoll() const { return _canGivedoll; }

    Event<> OnEliminate;
    Event<> OnDollGet;
    Event<> OnDollGive;

private:
    void OnTriggerEnter(Collider& other) override;

    bool _hasDoll = false;
    bool _canGivedoll = true;
};

struct GamePlayManagerSetup {};

/// Keeps the count to the next elimination and who is still in.
class GamePlayManager final : public ComponentWith<GamePlayManagerSetup> {
public:
    using ComponentWith::ComponentWith;

    void Init() { _remainPlayers.clear(); }
    void AddPlayerToList(GamePlayer& player) { _remainPlayers.emplace_back(player); }
    void GamePlay_Start();
    void GamePlay_Finish();
    void EliminatePlayer(GamePlayer& player);
    void CountInvoke();
    void StopCount() { _count.Stop(); }

    const std::vector<Ref<GamePlayer>>& RemainPlayers() const { return _remainPlayers; }
    Ref<GamePlayer> PlayerWithDoll;
    int EliminateDuration = 5;
    /// Handed over at set-up; this game keeps its count to itself and never shows it.
    Ref<::CountdownTimer> CountdownTimer;
    bool PlayerHasDoll = false;
    int Counter() const { return _counter; }

private:
    std::vector<Ref<GamePlayer>> _remainPlayers;
    int _counter = 4;
    Task _count;
};

struct MiniDollSetup {
    float _followSmoothMultiplier = 12;  ///< Per second.
};

/// The little doll that the holder carries over its head.
class MiniDoll final : public ComponentWith<MiniDollSetup> {
public:
    using ComponentWith::ComponentWith;

    void SetTarget(SceneObject& targetTransform);
    void Drop();

    Event<> OnUpdate;

private:
    void OnFrame() override { OnUpdate(); }
    void Follow_Update();

    Ref<SceneObject> _target;
};

struct DollSetup {
    Ref<SceneObject> _head;
    Ref<SceneObject> _rays;
};

/// The big doll, who watches the holder and strikes whoever holds the little doll when the count runs out.
class Doll final : public ComponentWith<DollSetup> {
public:
    using ComponentWith::ComponentWith;

    static constexpr float RaySeconds = 0.65f;

    void LookAt_Start(SceneObject& lookTarget);
    void LookAt_Stop() { OnUpdate.Remove(this, &Doll::LookAt_Update); }
    void RayFire();

    SceneObject* LookTarget() const { return _lookTarget.Get(); }
    Event<> OnUpdate;

private:
    void OnFrame() override { OnUpdate(); }
    void LookAt_Update();

    Ref<SceneObject> _lookTarget;
    bool _isRayOn = false;
};

struct DoorsSetup {
    Ref<Animator> _greenDoorAnimator;
    Ref<Animator> _blueDoorAnimator;
    Ref<SceneObject> _greenCollider;
    Ref<SceneObject> _blueCollider;
    std::vector<Ref<SceneObject>> _leftBulbs;
    std::vector<Ref<SceneObject>> _rightBulbs;
    float _duration = 1.2f;  ///< Seconds between two bulb steps.
};

/// Two doors that take turns to open as rows of bulbs count up.
class DoorsController final : public ComponentWith<DoorsSetup> {
public:
    using ComponentWith::ComponentWith;

    static constexpr float CloseAfterSeconds = 0.5f;

    void FirstOpenGreen();
    void DoorsAnimation_Start();
    void DoorsAnimation_Stop() { _steps.Stop(); }
    void DoorAnimationInvoke();

    bool GreenOpen() const { return _greenOpen; }

private:
    void Swap(Animator& opening, SceneObject& openingCollider, Ref<Animator> closing, Ref<SceneObject> closingCollider);

    bool _greenOpen = false;
    int _counter = 0;
    Task _steps;
};

}  // namespace IHaveYou
