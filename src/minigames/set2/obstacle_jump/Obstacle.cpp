/*
 * Turns the bar a little each physics step and hands a hit to the jumper that its trigger touches.
 * The speed belongs to the level, and the jumpers' pace follows it too; the bar reads it each step
 * and asks for a raise when its interval is up. Without `Init` neither step nor contact does
 * anything.
 */
#include "minigames/set2/obstacle_jump/Obstacle.h"

#include "minigames/set2/obstacle_jump/JumperBase.h"
#include "minigames/set2/obstacle_jump/Rules.h"
#include "minigames/set2/obstacle_jump/Tuning.h"

namespace ObstacleJump {

void ObstacleJumpObstacle::Init(ObstacleJumpLevelManager& level, float changeInterval) {
    _level = level;
    _changeInterval = changeInterval;
    _speed = level.ObstacleSpeed();
}

void ObstacleJumpObstacle::OnPhysicsStep() {
    if (!_level || _level->GameFinished() || _level->IsTutorialActive()) return;
    _speed = _level->ObstacleSpeed();
    // At 55 degrees a second, a step of 0.02 seconds turns it 1.1 degrees.
    Object().SetLocalRotation(Object().LocalRotation() * FromEuler({0, _speed * Time::Delta(), 0}));
    _changeTimer += Time::Delta();
    if (_changeTimer >= _changeInterval) {
        _changeTimer = 0;
        _speed = _level->ObstacleNewSpeed();
    }
}

void ObstacleJumpObstacle::OnTriggerEnter(Collider& other) {
    if (!_level || _level->GameFinished()) return;
    auto* jumper = other.Object().FindInParents<ObstacleJumperBase>();
    if (!jumper) return;
    // On the bar's edge where it meets the jumper's column, at the bar's height.
    const Vec3 pivot = Object().Position();
    const Vec3 arm = Object().Forward();
    const Vec3 feet = jumper->Object().Position();
    // Feet at (0.3, 0, 2) from a pivot at the origin, with the arm along z, give (0, 0, 2).
    const Vec3 along = pivot + arm * glm::dot(feet - pivot, arm);
    jumper->ObstacleHit({along.x, other.WorldBounds().min.y + Tuning::BarHeight, along.z}, _hitForce);
}

}  // namespace ObstacleJump
