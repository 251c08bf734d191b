#pragma once

#include <vector>

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape.h"

namespace engine {

/// Bullet's twin of a rigid body with its colliders, or of one collider that has no body.
class SimulatedBody {
public:
    /// `owner` is the `Rigidbody`, or the lone `Collider`.
    SimulatedBody(btDynamicsWorld& world, Component& owner);
    ~SimulatedBody();
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;

    /// The collider of one of the world's objects that a contact's part index stands for.
    static Collider* colliderAt(const btCollisionObject& object, int part);

    /// Copies the components in. True if the body was moved or reshaped from outside.
    bool readScene(float seconds);

    /// Copies the step's outcome back.
    void writeScene();

    void wake();
    btRigidBody& bullet() { return body_; }

    /// The velocity with which it went into the step.
    Vector3 startVelocity() const { return startVelocity_; }

private:
    struct Part {
        Handle<Collider> collider;
        Shape shape;  ///< Placed relative to the body's centre of mass.
    };

    bool isDynamic() const { return rigidbody_ && !rigidbody_->isKinematic(); }
    std::vector<Part> currentParts(Vector3 center, Quaternion rotation) const;
    bool matches(const std::vector<Part>& parts) const;
    void rebuild(std::vector<Part> parts);
    void readMotion(float seconds);

    btDynamicsWorld& world_;
    Handle<Rigidbody> rigidbody_;
    Handle<Collider> loneCollider_;

    std::vector<Part> parts_;
    std::vector<std::unique_ptr<btCollisionShape>> forms_;  ///< The parts', then the compound of them if there is one.
    btRigidBody body_{0, nullptr, nullptr};
    float mass_ = -1;  ///< As last built: 0 for what is not dynamic, -1 before the first time.
    Vector3 centerOfMass_;
    Vector3 startVelocity_;
};

}  // namespace engine
