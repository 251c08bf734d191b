/*
 * Keeps one Bullet constraint in step with a joint component. The constructor fixes the joint's
 * frame in both bodies from their current poses and adds the constraint to the world. readScene
 * then runs before a step to copy limits, motor and spring settings in, and breakIfOverloaded runs
 * after it to weigh the load that Bullet left in load_. A spring joint goes another way: it frees
 * the constraint and applies impulses itself, keeping their force in springForce_ for the break
 * test. Both bodies must outlive the object, which holds references to them.
 */
#include "engine/physics/simulated_joint.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/transform.h"

namespace engine {
namespace {

/// Bullet numbers a joint's freedoms: three of moving, then three of turning.
constexpr int firstTurn = 3;

/// Bullet's middle angle must stay clear of a right angle.
constexpr float widestSwing = 85;

/// With Bullet's usual ten, a motor slips under a load on a lever.
constexpr int solverIterations = 100;

// Builds a frame with the joint's axis as x and, for a character, the part of the swing axis at
// right angles to it as y. With axis (1, 0, 0) and swing axis (0, 1, 0), forward is (0, 0, 1) and
// the local rotation is none. A swing axis parallel to the axis gives a zero cross product, and
// toAxis steps in.
btTransform worldFrame(const Joint& joint) {
    const auto* character = dynamic_cast<const CharacterJoint*>(&joint);
    const Quaternion toAxis = Quaternion::fromTo(Vector3::right(), joint.axis());
    const Vector3 up = character ? character->swingAxis() : toAxis * Vector3::up();
    const Vector3 forward = cross(joint.axis(), up);
    const Quaternion local =
        forward == Vector3::zero() ? toAxis : Quaternion::lookRotation(forward, cross(forward, joint.axis()));
    return toBullet(joint.transform().transformPoint(joint.anchor()), joint.transform().rotation() * local);
}

}  // namespace

SimulatedJoint::SimulatedJoint(btDynamicsWorld& world, Joint& joint, btRigidBody& own, btRigidBody& connected)
    : world_(world), joint_(&joint), anchor_(joint.anchor()), axis_(joint.axis()), own_(own), connected_(connected) {
    // The present pose becomes the joint's zero position, so both bodies must already stand where
    // the scene has them.
    const btTransform frame = worldFrame(joint);
    constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(
        own, connected, own.getWorldTransform().inverse() * frame, connected.getWorldTransform().inverse() * frame);

    load_.m_appliedForceBodyA.setZero();
    load_.m_appliedTorqueBodyA.setZero();
    constraint_->setOverrideNumSolverIterations(solverIterations);
    constraint_->setJointFeedback(&load_);
    world_.addConstraint(constraint_.get(), true);
}

SimulatedJoint::~SimulatedJoint() {
    world_.removeConstraint(constraint_.get());
    own_.activate();
    connected_.activate();
}

// Anchor and axis went into the frames at construction, so a change of either needs a new
// constraint. The settings that readScene copies do not.
bool SimulatedJoint::matches(const btRigidBody& own, const btRigidBody& connected) const {
    return &own == &own_ && &connected == &connected_ && anchor_ == joint_->anchor() && axis_ == joint_->axis();
}

void SimulatedJoint::readScene(float seconds) {
    // Between two bodies that cannot move there is nothing to solve.
    constraint_->setEnabled(own_.getInvMass() + connected_.getInvMass() > 0);
    if (!constraint_->isEnabled()) return;

    if (const auto hinge = joint_.as<HingeJoint>()) setUpHinge(*hinge);
    if (const auto character = joint_.as<CharacterJoint>()) setUpCharacter(*character);
    if (const auto spring = joint_.as<SpringJoint>()) pullSpring(*spring, seconds);
}

void SimulatedJoint::breakIfOverloaded() {
    // Bullet reports the torque about the centre of mass. Taking away lever x force leaves what
    // acts at the anchor: a force of 10 at right angles to a lever of 2 adds 20 that does not
    // twist the joint.
    const btVector3 lever = constraint_->getCalculatedTransformA().getOrigin() - own_.getCenterOfMassPosition();
    const btVector3 torqueAtAnchor = load_.m_appliedTorqueBodyA - lever.cross(load_.m_appliedForceBodyA);
    const float force = load_.m_appliedForceBodyA.length() + std::abs(springForce_);
    if (force > joint_->breakForce() || torqueAtAnchor.length() > joint_->breakTorque()) destroy(joint_);
}

void SimulatedJoint::setUpHinge(const HingeJoint& hinge) {
    const btVector3 axis = constraint_->getCalculatedTransformA().getBasis().getColumn(0);
    const float speed = axis.dot(own_.getAngularVelocity() - connected_.getAngularVelocity()) * radiansToDegrees;

    const JointLimits& limits = hinge.limits();
    if (hinge.useLimits()) {
        limitTurn(0, limits.min, limits.max, std::abs(speed) >= limits.bounceMinVelocity ? limits.bounciness : 0);
    } else {
        limitTurn(0, 1, -1, 0);  // A range that is inside out means none.
    }
    limitTurn(1, 0, 0, 0);
    limitTurn(2, 0, 0, 0);

    const JointMotor& motor = hinge.motor();
    // A free motor lets go once the hinge outruns it: with a target of -90 and a speed of -120,
    // 120 > 90 holds.
    const bool coasting = motor.freeSpin && speed * sign(motor.targetVelocity) > std::abs(motor.targetVelocity);
    constraint_->enableMotor(firstTurn, hinge.useMotor() && !coasting);
    constraint_->setTargetVelocity(firstTurn, motor.targetVelocity * degreesToRadians);
    constraint_->setMaxMotorForce(firstTurn, motor.force);
    if (hinge.useMotor() && motor.targetVelocity != 0) own_.activate();

    constraint_->enableSpring(firstTurn, hinge.useSpring());
    constraint_->setStiffness(firstTurn, hinge.spring().spring);
    constraint_->setDamping(firstTurn, hinge.spring().damper);
    constraint_->setEquilibriumPoint(firstTurn, hinge.spring().targetPosition * degreesToRadians);
}

void SimulatedJoint::setUpCharacter(const CharacterJoint& joint) {
    const float swing1 = std::min(joint.swing1Limit().limit, widestSwing);
    const float swing2 = joint.swing2Limit().limit;
    limitTurn(0, joint.lowTwistLimit().limit, joint.highTwistLimit().limit,
              std::max(joint.lowTwistLimit().bounciness, joint.highTwistLimit().bounciness));
    limitTurn(1, -swing1, swing1, joint.swing1Limit().bounciness);
    limitTurn(2, -swing2, swing2, joint.swing2Limit().bounciness);
}

/// Bullet has springs along axes only, so this one pulls by impulses and leaves the constraint wholly free.
void SimulatedJoint::pullSpring(const SpringJoint& spring, float seconds) {
    for (int freedom = 0; freedom < 2 * firstTurn; ++freedom) constraint_->setLimit(freedom, 1, -1);

    const btVector3 ownEnd = own_.getWorldTransform() * constraint_->getFrameOffsetA().getOrigin();
    const btVector3 otherEnd = connected_.getWorldTransform() * constraint_->getFrameOffsetB().getOrigin();
    const float length = ownEnd.distance(otherEnd);
    // Between the two distances the spring is slack. With 1 and 3, a length of 4 gives 1, a length
    // of 0.5 gives -0.5 and pushes, and 2 gives 0.
    const float stretch =
        length - clamp(length, spring.minDistance(), std::max(spring.minDistance(), spring.maxDistance()));
    springForce_ = 0;
    if (stretch == 0 || length == 0) return;

    const btVector3 ownLever = ownEnd - own_.getCenterOfMassPosition();
    const btVector3 otherLever = otherEnd - connected_.getCenterOfMassPosition();
    const btVector3 outward = (ownEnd - otherEnd) / length;
    const btVector3 fall = (own_.getGravity() - connected_.getGravity()) * seconds;
    const float speed =
        outward.dot(own_.getVelocityInLocalPoint(ownLever) - connected_.getVelocityInLocalPoint(otherLever) + fall);

    // Solved for the end of the step, so that no stiffness can make it blow up.
    const float resistance = spring.damper() + spring.spring() * seconds;
    const float inverseMass =
        own_.computeImpulseDenominator(ownEnd, outward) + connected_.computeImpulseDenominator(otherEnd, outward);
    // With a spring of 100, no damper, a stretch of 1, bodies at rest without gravity, an inverse
    // mass of 1 and 0.02 s, resistance is 2 and the force 100 / 1.04, about 96.
    springForce_ = (spring.spring() * stretch + resistance * speed) / (1 + resistance * seconds * inverseMass);
    if (own_.isActive()) own_.applyImpulse(-outward * springForce_ * seconds, ownLever);
    if (connected_.isActive()) connected_.applyImpulse(outward * springForce_ * seconds, otherLever);
}

void SimulatedJoint::limitTurn(int axis, float minDegrees, float maxDegrees, float bounciness) {
    constraint_->setLimit(firstTurn + axis, minDegrees * degreesToRadians, maxDegrees * degreesToRadians);
    constraint_->setBounce(firstTurn + axis, bounciness);
}

}  // namespace engine
