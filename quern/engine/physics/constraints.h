#pragma once

#include "quern/engine/physics/physics_interfaces.h"

namespace quern::physics {

/// A rule between two bodies that is kept by impulses.
class constraint2 {
public:
    /// A stiffness for constraints that correct their positions by it.
    static constexpr float K_BAUMGARTE = 5;

    constraint2(Handle<iRigidBody2> a, Handle<iRigidBody2> b) : a(std::move(a)), b(std::move(b)) {}
    virtual ~constraint2() = default;

    /// One step towards keeping the rule.
    virtual void solve(timeStep dt) = 0;
    /// Pushes `a` with the impulse, and `b` with its opposite.
    void applyImpulse(Vector2 impulse);

    Handle<iRigidBody2> a;
    Handle<iRigidBody2> b;
};

/// Keeps two bodies a distance apart. Bodies that coincide, or that both cannot move, are left alone.
class distanceConstraint2 : public constraint2 {
public:
    distanceConstraint2(Handle<iRigidBody2> a, Handle<iRigidBody2> b, float distance)
        : constraint2(std::move(a), std::move(b)), distance(distance) {}

    void solve(timeStep dt) override;

    float distance;
};

}  // namespace quern::physics
