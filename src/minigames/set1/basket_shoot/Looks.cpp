#include "minigames/set1/basket_shoot/Looks.h"

#include "art/Effects.h"

namespace BasketShoot {
namespace {

constexpr float SquashSpeed = 2;  ///< Metres a second of a hit that squashes the ball.
constexpr float Squash = 0.14f;

}  // namespace

void BallBounce::OnCollisionEnter(const Contact& contact) {
    if (Length(contact.relativeVelocity) > SquashSpeed) Art::Squash(Object().GetChild("Look"), Squash);
}

}  // namespace BasketShoot
