#pragma once

#include <optional>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/scene/component.h"

namespace engine {

/// Force and Acceleration act through one fixed step, the others at once. Force and Impulse are divided by the mass.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

/// Flags for the world axes along and about which a body is held still.
enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}

/// Reads a name or a list of them from a scene file.
void readValue(const DataNode& node, RigidbodyConstraints& value);

/// All but Discrete keep a fast body from passing through a thin collider.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

/// Only stored: every frame has a fixed step, so there is nothing to draw in between.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

/// Lets the simulation move an object, whose form is the colliders on and below it.
class Rigidbody : public Component {
public:
    static void describe(TypeBuilder<Rigidbody>& type);

    /// The bodies that are enabled and active, in the order in which they became so.
    static const std::vector<Rigidbody*>& allEnabled();

    float mass() const { return mass_; }
    void setMass(float mass);

    /// The share of the velocity, and of the spin, that is lost in a second.
    float drag() const { return drag_; }
    void setDrag(float value) { drag_ = value; }
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float value) { angularDrag_ = value; }

    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool value);

    /// A kinematic body is moved by its transform alone, and pushes others aside.
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool value) { isKinematic_ = value; }

    bool detectCollisions() const { return detectCollisions_; }
    void setDetectCollisions(bool value) { detectCollisions_ = value; }

    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints value) { constraints_ = value; }

    /// Whether all three rotation flags are set.
    bool freezeRotation() const;
    void setFreezeRotation(bool freeze);

    CollisionDetectionMode collisionDetectionMode() const { return collisionDetectionMode_; }
    void setCollisionDetectionMode(CollisionDetectionMode value) { collisionDetectionMode_ = value; }
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void setInterpolation(RigidbodyInterpolation value) { interpolation_ = value; }

    Vector3 velocity() const { return velocity_; }
    void setVelocity(Vector3 velocity);

    /// Radians a second, about the world's axes.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vector3 velocity);

    /// The transform's world pose. Moving either moves the other.
    Vector3 position() const;
    Quaternion rotation() const;
    void movePosition(Vector3 position);
    void moveRotation(Quaternion rotation);

    /// In the object's own axes, unscaled. Until it is set, it is the middle of the colliders.
    Vector3 centerOfMass() const;
    void setCenterOfMass(Vector3 center) { centerOfMass_ = center; }
    Vector3 worldCenterOfMass() const { return position() + rotation() * centerOfMass(); }

    /// The resistance to turning about each of its own axes.
    Vector3 inertiaTensor() const;

    /// Forces and torques show in the velocities after the next fixed step. The relative ones are in its own axes.
    void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force) { addForce(rotation() * force, mode); }
    void addForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force) { addTorque(rotation() * torque, mode); }

    /// A body at rest falls asleep by itself, until something pushes or moves it.
    bool isSleeping() const { return sleeping_; }
    void sleep();
    void wakeUp() { sleeping_ = false; }

    /// The enabled colliders that give it its form; triggers do not.
    std::vector<Handle<Collider>> solidColliders() const;

    void onEnable() override;
    void onDisable() override;

private:
    friend class SimulatedBody;

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    CollisionDetectionMode collisionDetectionMode_ = CollisionDetectionMode::Discrete;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    std::optional<Vector3> centerOfMass_;

    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 velocityChange_;  ///< What the forces since the last step amount to.
    Vector3 angularVelocityChange_;
    bool sleeping_ = false;
};

}  // namespace engine
