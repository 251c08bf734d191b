#pragma once

#include "engine/physics/bullet.h"
#include "engine/physics/joint.h"

namespace engine {

/// Bullet's twin of a joint. Its frame has the joint's axis as x.
class SimulatedJoint {
public:
    SimulatedJoint(btDynamicsWorld& world, Joint& joint, btRigidBody& own, btRigidBody& connected);
    ~SimulatedJoint();
    SimulatedJoint(const SimulatedJoint&) = delete;
    SimulatedJoint& operator=(const SimulatedJoint&) = delete;

    /// Whether it still is what the joint between these bodies calls for.
    bool matches(const btRigidBody& own, const btRigidBody& connected) const;

    bool holds(const btRigidBody& body) const { return &body == &own_ || &body == &connected_; }

    /// Copies the joint's settings in.
    void readScene(float seconds);

    /// Destroys the joint if the step's load was too much for it.
    void breakIfOverloaded();

private:
    void setUpHinge(const HingeJoint& hinge);
    void setUpCharacter(const CharacterJoint& joint);
    void pullSpring(const SpringJoint& spring, float seconds);
    void limitTurn(int axis, float minDegrees, float maxDegrees, float bounciness);

    btDynamicsWorld& world_;
    Handle<Joint> joint_;
    Vector3 anchor_;
    Vector3 axis_;
    btRigidBody& own_;
    btRigidBody& connected_;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
    btJointFeedback load_;
    float springForce_ = 0;
};

}  // namespace engine
