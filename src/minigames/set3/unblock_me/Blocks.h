#pragma once

#include "minigames/common/Game.h"

namespace UnblockMe {

class UnblockMeLevel;

NAMED_ENUM(BlockOrientation, Horizontal, Vertical)

struct RescueBlockSetup {
    BlockOrientation _orientation = BlockOrientation::Horizontal;  ///< Horizontal slides along x, vertical along z.
    Ref<Collider> _collider;  ///< Its z size is the block's length along the way it slides.
    bool _isPlayer = false;
    Ref<Animator> _playerAnim;  ///< Of the rescued toy, on the player's block.
    float _rayLength = 100;
    float _smoothDampTime = 0.25f;
    float _minimumDragShare = 1.0f / 50;  ///< Of the screen's width, for one drag event to slide the block.
    float _hintLift = 0.2f;
    float _hintSeconds = 0.4f;
    /// The board's cells: a slide ends with the block's face on the nearest edge between them, whatever the ray's
    /// rounding. None for the toy, whose run ends at the door.
    float _cell = 0;
    float _firstEdge = 0;  ///< Where the cells' edges start, along either way.
};

/// A block of the board, and its touch: a swipe along its way slides it until it meets another block or a wall.
/// The player's block is the toy to rescue: no swipe moves it, and it runs out once its way to the door is clear.
class RescueBlockController final : public ComponentWith<RescueBlockSetup, PlayerInputBase> {
public:
    using ComponentWith::ComponentWith;

    void Initialize(UnblockMeLevel& level);
    /// The toy's way to the door is clear: it starts its run out, and the level is won.
    bool SendRayFromPlayer();
    /// Its bob along its way, for a block that no finger has moved.
    void PlayMoveItAnim();
    /// Stops the bob and puts the block back where it rests.
    void StopMoveItAnim();
    /// Hurries the toy's run out.
    void FinishEarly();

    BlockOrientation Orientation() const { return _orientation; }
    bool IsPlayer() const { return _isPlayer; }
    bool IsSliding() const { return !_canMove; }
    float Length() const;

private:
    void InitOnActivate() override { MultiTouchSupport = false; }
    void OnObjectSelected(const PointerEvent& data) override;
    void OnObjectDragged(const PointerEvent& data) override;

    void SendRay(Vec3 direction);
    void CalculateTargetPosition(const RayHit& hit);
    void MoveToPosition(float time, Action onComplete = {});
    void StartLevelCompletedSequence();

    Ref<UnblockMeLevel> _currentLevel;
    int _directionFactor = 1;
    Vec3 _targetMovementPosition{};
    Vec3 _moveItMovementPosition{};
    Vec3 _restPosition{};  ///< Where the block stood when its bob began.
    Tween _tutorialTween;
    Tween _moveTween;
    bool _canMove = true;
    bool _alreadyMoved = false;
};

}  // namespace UnblockMe
