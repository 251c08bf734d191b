/*
 * Registers the fields of the joints and of their settings with the type builder, and keeps the
 * list of enabled joints. No joint is solved here: onEnable appends to the list, onDisable takes
 * the joint out, and allEnabled lets others read it.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

// Plain pointers that own nothing, so a joint has to leave through onDisable before it is
// destroyed.
std::vector<Joint*> enabledJoints;

}  // namespace

void Joint::describe(TypeBuilder<Joint>& type) {
    type.field("connectedBody", &Joint::connectedBody_)
        .field("anchor", &Joint::anchor_)
        .field("axis", &Joint::axis_)
        .field("breakForce", &Joint::breakForce_)
        .field("breakTorque", &Joint::breakTorque_)
        .order(Physics::hookOrder);
}

// Hands out the live list and not a copy: enabling or disabling a joint during a loop over it can
// invalidate the loop's iterators.
const std::vector<Joint*>& Joint::allEnabled() {
    return enabledJoints;
}

void Joint::onEnable() {
    enabledJoints.push_back(this);
}

void Joint::onDisable() {
    // The rest keep their order, and a joint that isn't listed changes nothing.
    std::erase(enabledJoints, this);
}

void JointMotor::describe(TypeBuilder<JointMotor>& type) {
    type.field("targetVelocity", &JointMotor::targetVelocity)
        .field("force", &JointMotor::force)
        .field("freeSpin", &JointMotor::freeSpin);
}

void JointLimits::describe(TypeBuilder<JointLimits>& type) {
    type.field("min", &JointLimits::min)
        .field("max", &JointLimits::max)
        .field("bounciness", &JointLimits::bounciness)
        .field("bounceMinVelocity", &JointLimits::bounceMinVelocity);
}

void JointSpring::describe(TypeBuilder<JointSpring>& type) {
    type.field("spring", &JointSpring::spring)
        .field("damper", &JointSpring::damper)
        .field("targetPosition", &JointSpring::targetPosition);
}

void SoftJointLimit::describe(TypeBuilder<SoftJointLimit>& type) {
    type.field("limit", &SoftJointLimit::limit).field("bounciness", &SoftJointLimit::bounciness);
}

// The three switches are fields apart from the settings, so a motor, limits or a spring keeps its
// numbers while switched off. The fields of Joint come in through the base and aren't listed
// again.
void HingeJoint::describe(TypeBuilder<HingeJoint>& type) {
    type.base<Joint>()
        .field("motor", &HingeJoint::motor_)
        .field("useMotor", &HingeJoint::useMotor_)
        .field("limits", &HingeJoint::limits_)
        .field("useLimits", &HingeJoint::useLimits_)
        .field("spring", &HingeJoint::spring_)
        .field("useSpring", &HingeJoint::useSpring_);
}

void SpringJoint::describe(TypeBuilder<SpringJoint>& type) {
    type.base<Joint>()
        .field("spring", &SpringJoint::spring_)
        .field("damper", &SpringJoint::damper_)
        .field("minDistance", &SpringJoint::minDistance_)
        .field("maxDistance", &SpringJoint::maxDistance_);
}

void CharacterJoint::describe(TypeBuilder<CharacterJoint>& type) {
    type.base<Joint>()
        .field("swingAxis", &CharacterJoint::swingAxis_)
        .field("lowTwistLimit", &CharacterJoint::lowTwistLimit_)
        .field("highTwistLimit", &CharacterJoint::highTwistLimit_)
        .field("swing1Limit", &CharacterJoint::swing1Limit_)
        .field("swing2Limit", &CharacterJoint::swing2Limit_);
}

}  // namespace engine
