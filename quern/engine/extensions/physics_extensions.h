#pragma once

// Joints from stored settings, mirrored for things that face left; and how two surfaces combine.

#include "engine/physics/joint.h"
#include "engine/physics/physic_material.h"
#include "quern/geometry/value_types.h"

namespace quern {

/// What every kind of joint is set up with.
struct jointSetting {
    static void describe(engine::TypeBuilder<jointSetting>& type);

    Vector3 Axis = Vector3::right();
    Vector3 Anchor;
    float BreakForce = engine::infinity;
    float BreakTorque = engine::infinity;
};

struct hingeJointSetting : jointSetting {
    enum class flags { none = 0, useMotor = 1, useLimits = 2, useSpring = 4 };

    static void describe(engine::TypeBuilder<hingeJointSetting>& type);

    bool UseMotor() const { return has(flags::useMotor); }
    bool UseLimits() const { return has(flags::useLimits); }
    bool UseSpring() const { return has(flags::useSpring); }

    engine::JointMotor Motor;
    engine::JointLimits Limits;
    engine::JointSpring Spring;
    flags Flags = flags::none;

private:
    bool has(flags flag) const { return (static_cast<int>(Flags) & static_cast<int>(flag)) != 0; }
};

namespace plinthExtensions {

/// Stops a body that is not kinematic.
void reset(engine::Rigidbody& body);

/// Mirrored left to right.
Vector3 flip(Vector3 vec);
engine::JointMotor getFlipped(engine::JointMotor motor);
engine::JointLimits getFlipped(engine::JointLimits limits);
engine::JointSpring getFlipped(engine::JointSpring spring);

void load(engine::Joint& joint, const jointSetting& setting);
void load(engine::HingeJoint& hingeJoint, const hingeJointSetting& setting);
void load2D(engine::Joint& joint, const jointSetting& setting, bool facingRight);
void load2D(engine::HingeJoint& hingeJoint, const hingeJointSetting& setting, bool facingRight);

engine::PhysicMaterialCombine maxCombineMode(engine::PhysicMaterialCombine a, engine::PhysicMaterialCombine b);
float calculateDynamicFriction(float from, float to, engine::PhysicMaterialCombine combine);
float calculateBounciness(float from, float to, engine::PhysicMaterialCombine combine);
/// Combined by the first material's mode.
float calculateDynamicFriction(const engine::PhysicMaterial& material, const engine::PhysicMaterial& other);
float calculateBounciness(const engine::PhysicMaterial& material, const engine::PhysicMaterial& other);

}  // namespace plinthExtensions
}  // namespace quern
