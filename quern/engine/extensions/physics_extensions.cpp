/*
 * Copies stored joint settings onto engine joints, lists the fields of those settings for the type
 * builder, and works out the friction and bounciness of two touching surfaces. Both `load`
 * overloads pass through `load2D` as facing right, and the hinge overload of `load2D` applies the
 * general joint values before its motor, limits and spring. Facing left, the mirrored values are
 * made as copies, so the stored setting stays as it was. The surface calculations share one helper
 * that picks the formula by combine mode.
 */
#include "quern/engine/extensions/physics_extensions.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"

namespace quern {

void jointSetting::describe(engine::TypeBuilder<jointSetting>& type) {
    type.field("Axis", &jointSetting::Axis)
        .field("Anchor", &jointSetting::Anchor)
        .field("BreakForce", &jointSetting::BreakForce)
        .field("BreakTorque", &jointSetting::BreakTorque);
}

void hingeJointSetting::describe(engine::TypeBuilder<hingeJointSetting>& type) {
    type.base<jointSetting>()
        .field("Motor", &hingeJointSetting::Motor)
        .field("Limits", &hingeJointSetting::Limits)
        .field("Spring", &hingeJointSetting::Spring)
        .field("Flags", &hingeJointSetting::Flags);
}

namespace plinthExtensions {

using Combine = engine::PhysicMaterialCombine;

namespace {

// For 0.4 and 0.5 the modes give 0.45 (average), 0.4 (minimum) and 0.5 (maximum); every other mode
// falls to the default and multiplies, giving 0.2.
float combined(float from, float to, Combine combine) {
    switch (combine) {
        case Combine::Average: return (from + to) / 2;
        case Combine::Minimum: return std::min(from, to);
        case Combine::Maximum: return std::max(from, to);
        default: return from * to;
    }
}

}  // namespace

void reset(engine::Rigidbody& body) {
    if (body.isKinematic()) return;
    body.setVelocity({});
    body.setAngularVelocity({});
}

Vector3 flip(Vector3 vec) {
    return vec.withX(-vec.x);
}

engine::JointMotor getFlipped(engine::JointMotor motor) {
    motor.targetVelocity = -motor.targetVelocity;
    return motor;
}

engine::JointLimits getFlipped(engine::JointLimits limits) {
    // Negating turns the range around, so the ends must also swap to keep min below max: -10 to 45
    // becomes -45 to 10. `exchange` hands back the old max while storing the negated old min in
    // its place.
    limits.min = -std::exchange(limits.max, -limits.min);
    return limits;
}

engine::JointSpring getFlipped(engine::JointSpring spring) {
    spring.targetPosition = -spring.targetPosition;
    return spring;
}

void load(engine::Joint& joint, const jointSetting& setting) {
    load2D(joint, setting, true);
}

void load(engine::HingeJoint& hingeJoint, const hingeJointSetting& setting) {
    load2D(hingeJoint, setting, true);
}

void load2D(engine::Joint& joint, const jointSetting& setting, bool facingRight) {
    joint.setAxis(setting.Axis);
    joint.setAnchor(facingRight ? setting.Anchor : flip(setting.Anchor));
    joint.setBreakForce(setting.BreakForce);
    joint.setBreakTorque(setting.BreakTorque);
}

void load2D(engine::HingeJoint& hingeJoint, const hingeJointSetting& setting, bool facingRight) {
    // The cast selects the overload for plain joints; without it this call would pick itself and
    // never end.
    load2D(static_cast<engine::Joint&>(hingeJoint), setting, facingRight);
    hingeJoint.setMotor(facingRight ? setting.Motor : getFlipped(setting.Motor));
    // Values are copied even when their flag is off; the flags alone decide what is in use.
    hingeJoint.setUseMotor(setting.UseMotor());
    hingeJoint.setLimits(facingRight ? setting.Limits : getFlipped(setting.Limits));
    hingeJoint.setUseLimits(setting.UseLimits());
    hingeJoint.setSpring(facingRight ? setting.Spring : getFlipped(setting.Spring));
    hingeJoint.setUseSpring(setting.UseSpring());
}

Combine maxCombineMode(Combine a, Combine b) {
    // Compares the enumerators by number, so their order in the engine's enum is the order of
    // precedence.
    return std::max(a, b);
}

float calculateDynamicFriction(float from, float to, Combine combine) {
    return combined(from, to, combine);
}

float calculateBounciness(float from, float to, Combine combine) {
    return combined(from, to, combine);
}

float calculateDynamicFriction(const engine::PhysicMaterial& material, const engine::PhysicMaterial& other) {
    // Swapping the two materials can change the result when their modes differ.
    return combined(material.dynamicFriction(), other.dynamicFriction(), material.frictionCombine());
}

float calculateBounciness(const engine::PhysicMaterial& material, const engine::PhysicMaterial& other) {
    return combined(material.bounciness(), other.bounciness(), material.bounceCombine());
}

}  // namespace plinthExtensions
}  // namespace quern
