/*
 * Judges a can by its first deciding contact: a can already marked as stacked marks it too and
 * tells the rules, while a Table raises Missed and leaves Collided for the controller to poll.
 */
#include "minigames/contest/object_stack_tower/Controller.h"

namespace ObjectStackTower {

void Can::OnCollisionEnter(const Contact& contact) {
    if (_collided || !contact.other) return;
    SceneObject& other = contact.other->Object();
    const Can* below = other.FindInParents<Can>();
    if (below && below->GroundSuccess()) {
        _collided = true;
        _groundSuccess = true;
        Stacked();
        if (_rules) _rules->OnBottleCollision(true);
    }
    if (!_collided && other.FindInParents<Table>()) {
        _collided = true;
        Missed(contact.point);
    }
}

}  // namespace ObjectStackTower
