#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;

/// Ties the body on its object to another body, or to the world, in the pose that they have at the next fixed step.
/// All angles are degrees from that pose.
class Joint : public Component {
public:
    static void describe(TypeBuilder<Joint>& type);

    /// The joints that are enabled and active, in the order in which they became so.
    static const std::vector<Joint*>& allEnabled();

    /// None for the world.
    const Handle<Rigidbody>& connectedBody() const { return connectedBody_; }
    void setConnectedBody(const Handle<Rigidbody>& value) { connectedBody_ = value; }

    /// The pivot and the axis, in the object's local space.
    Vector3 anchor() const { return anchor_; }
    void setAnchor(Vector3 value) { anchor_ = value; }
    Vector3 axis() const { return axis_; }
    void setAxis(Vector3 value) { axis_ = value; }

    /// Under a greater load the joint is destroyed.
    float breakForce() const { return breakForce_; }
    void setBreakForce(float value) { breakForce_ = value; }
    float breakTorque() const { return breakTorque_; }
    void setBreakTorque(float value) { breakTorque_ = value; }

    void onEnable() override;
    void onDisable() override;

protected:
    Joint() = default;

private:
    Handle<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 axis_ = Vector3::right();
    float breakForce_ = infinity;
    float breakTorque_ = infinity;
};

struct JointMotor {
    static void describe(TypeBuilder<JointMotor>& type);

    float targetVelocity = 0;  ///< Degrees a second.
    float force = 0;
    bool freeSpin = false;  ///< The motor only drives, and never brakes.

    bool operator==(const JointMotor&) const = default;
};

struct JointLimits {
    static void describe(TypeBuilder<JointLimits>& type);

    float min = 0;
    float max = 0;
    float bounciness = 0;
    float bounceMinVelocity = 0;  ///< Slower than this, in degrees a second, it stops dead.

    bool operator==(const JointLimits&) const = default;
};

struct JointSpring {
    static void describe(TypeBuilder<JointSpring>& type);

    float spring = 0;
    float damper = 0;
    float targetPosition = 0;

    bool operator==(const JointSpring&) const = default;
};

struct SoftJointLimit {
    static void describe(TypeBuilder<SoftJointLimit>& type);

    float limit = 0;
    float bounciness = 0;

    bool operator==(const SoftJointLimit&) const = default;
};

/// Lets the body turn about the axis only, like a door or a wheel.
class HingeJoint : public Joint {
public:
    static void describe(TypeBuilder<HingeJoint>& type);

    const JointMotor& motor() const { return motor_; }
    void setMotor(const JointMotor& value) { motor_ = value; }
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool value) { useMotor_ = value; }

    const JointLimits& limits() const { return limits_; }
    void setLimits(const JointLimits& value) { limits_ = value; }
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool value) { useLimits_ = value; }

    const JointSpring& spring() const { return spring_; }
    void setSpring(const JointSpring& value) { spring_ = value; }
    bool useSpring() const { return useSpring_; }
    void setUseSpring(bool value) { useSpring_ = value; }

private:
    JointMotor motor_;
    JointLimits limits_;
    JointSpring spring_;
    bool useMotor_ = false;
    bool useLimits_ = false;
    bool useSpring_ = false;
};

/// Pulls the anchor back to where it started, as seen from the connected body.
class SpringJoint : public Joint {
public:
    static void describe(TypeBuilder<SpringJoint>& type);

    float spring() const { return spring_; }
    void setSpring(float value) { spring_ = value; }
    float damper() const { return damper_; }
    void setDamper(float value) { damper_ = value; }

    /// Between these two distances the spring is slack.
    float minDistance() const { return minDistance_; }
    void setMinDistance(float value) { minDistance_ = value; }
    float maxDistance() const { return maxDistance_; }
    void setMaxDistance(float value) { maxDistance_ = value; }

private:
    float spring_ = 10;
    float damper_ = 0.2f;
    float minDistance_ = 0;
    float maxDistance_ = 0;
};

/// A shoulder or a hip: twists about the axis, and swings about the swing axis (1) and the third axis (2).
class CharacterJoint : public Joint {
public:
    static void describe(TypeBuilder<CharacterJoint>& type);

    Vector3 swingAxis() const { return swingAxis_; }
    void setSwingAxis(Vector3 value) { swingAxis_ = value; }

    const SoftJointLimit& lowTwistLimit() const { return lowTwistLimit_; }
    void setLowTwistLimit(const SoftJointLimit& value) { lowTwistLimit_ = value; }
    const SoftJointLimit& highTwistLimit() const { return highTwistLimit_; }
    void setHighTwistLimit(const SoftJointLimit& value) { highTwistLimit_ = value; }

    /// These hold to both sides.
    const SoftJointLimit& swing1Limit() const { return swing1Limit_; }
    void setSwing1Limit(const SoftJointLimit& value) { swing1Limit_ = value; }
    const SoftJointLimit& swing2Limit() const { return swing2Limit_; }
    void setSwing2Limit(const SoftJointLimit& value) { swing2Limit_ = value; }

private:
    Vector3 swingAxis_ = Vector3::up();
    SoftJointLimit lowTwistLimit_{-20};
    SoftJointLimit highTwistLimit_{70};
    SoftJointLimit swing1Limit_{40};
    SoftJointLimit swing2Limit_{40};
};

}  // namespace engine
