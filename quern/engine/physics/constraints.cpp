/*
 * Holds two bodies a set distance apart with equal and opposite impulses along the line between
 * them.
 */
#include "quern/engine/physics/constraints.h"

namespace quern::physics {

void constraint2::applyImpulse(Vector2 impulse) {
    a->addForce(impulse, forceType::impulse);
    b->addForce(-impulse, forceType::impulse);
}

void distanceConstraint2::solve(timeStep dt) {
    const Vector2 offset = b->position2() - a->position2();
    const float length = offset.length();
    const float massInverse = a->massInverse() + b->massInverse();
    if (length == 0 || massInverse == 0) return;

    const Vector2 direction = offset / length;
    const float partingSpeed = engine::dot(b->velocity2() - a->velocity2(), direction);
    // Two bodies of mass 1 have an inverse sum of 2, so at the right length a parting speed of 4
    // takes an impulse of 2, which changes each velocity by 2.
    applyImpulse(direction * ((partingSpeed + dt.delta * (length - distance)) / massInverse));
}

}  // namespace quern::physics
