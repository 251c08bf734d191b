/*
 * Holds the scene's side of a body: its settings, its velocities and the pushes gathered since the
 * last step. Forces and torques are turned into changes of velocity at the moment of the call,
 * with the mass and inertia of that moment. They wait in two sums until `SimulatedBody` takes them
 * at the next step. Whatever should set a resting body going also clears its sleeping flag.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// The floor for a mass that is set and for each axis of the inertia, so that neither becomes a
// divisor of 0.
constexpr float leastMass = 1e-7f;
constexpr int rotationFlags = static_cast<int>(RigidbodyConstraints::FreezeRotation);

std::vector<Rigidbody*> enabledBodies;

bool dependsOnMass(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

float durationOf(ForceMode mode) {
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::fixedDelta : 1;
}

/// The inertia of a unit mass of that shape about a pivot, in the axes that `toBody` turns to.
Vector3 unitInertia(Shape shape, Vector3 pivot, Quaternion toBody) {
    // The simulation also gives a rigidbody's triangles the form of their hull, so the inertia has
    // to be that of the hull.
    if (shape.kind == Shape::Kind::Triangles) shape.kind = Shape::Kind::Hull;
    const Vector3 turned = turnedUnitInertia(shape, toBody * shape.rotation);
    const Vector3 offset = toBody * (shape.center - pivot);
    // The parallel axis theorem: an axis gains the square of the shape's distance from it. An
    // offset of (3, 0, 0) adds (0, 9, 9), as moving along x brings the shape no farther from the x
    // axis.
    const Vector3 fromOffset = Vector3::one() * offset.lengthSquared() - scale(offset, offset);
    return turned + fromOffset;
}

}  // namespace

void readValue(const DataNode& node, RigidbodyConstraints& value) {
    // The names found by themselves are those of small numbers and single flags.
    using enum RigidbodyConstraints;
    const auto found = enumerators<RigidbodyConstraints>();
    std::vector<EnumName> names(found.begin(), found.end());
    // 112 is 16 + 32 + 64, and 126 adds the 14 of the three position flags, so neither is a single
    // flag.
    names.push_back({static_cast<int>(FreezeRotation), detail::enumSignature<FreezeRotation>()});
    names.push_back({static_cast<int>(FreezeAll), detail::enumSignature<FreezeAll>()});
    value = static_cast<RigidbodyConstraints>(detail::readEnum(node, names));
}

void Rigidbody::describe(TypeBuilder<Rigidbody>& type) {
    type.field("mass", &Rigidbody::mass_)
        .field("drag", &Rigidbody::drag_)
        .field("angularDrag", &Rigidbody::angularDrag_)
        .field("useGravity", &Rigidbody::useGravity_)
        .field("isKinematic", &Rigidbody::isKinematic_)
        .field("detectCollisions", &Rigidbody::detectCollisions_)
        .field("constraints", &Rigidbody::constraints_)
        .field("collisionDetectionMode", &Rigidbody::collisionDetectionMode_)
        .field("interpolation", &Rigidbody::interpolation_)
        .field("centerOfMass", &Rigidbody::centerOfMass_)
        .order(Physics::hookOrder);
}

const std::vector<Rigidbody*>& Rigidbody::allEnabled() {
    return enabledBodies;
}

void Rigidbody::setMass(float mass) {
    mass_ = std::max(mass, leastMass);
}

void Rigidbody::setUseGravity(bool value) {
    // Only a change wakes the body. Setting the same value again and again leaves it asleep.
    if (std::exchange(useGravity_, value) != value) wakeUp();
}

bool Rigidbody::freezeRotation() const {
    // Comparing with the whole mask demands all three flags: x and y alone give 48, not 112.
    return (static_cast<int>(constraints_) & rotationFlags) == rotationFlags;
}

void Rigidbody::setFreezeRotation(bool freeze) {
    // The position flags are carried over. 34, which is position x and rotation y, becomes 114
    // when frozen and 2 when freed.
    const int others = static_cast<int>(constraints_) & ~rotationFlags;
    constraints_ = static_cast<RigidbodyConstraints>(freeze ? others | rotationFlags : others);
}

void Rigidbody::setVelocity(Vector3 velocity) {
    velocity_ = velocity;
    if (velocity != Vector3::zero()) wakeUp();
}

void Rigidbody::setAngularVelocity(Vector3 velocity) {
    angularVelocity_ = velocity;
    if (velocity != Vector3::zero()) wakeUp();
}

Vector3 Rigidbody::position() const {
    return transform().position();
}

Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::movePosition(Vector3 position) {
    transform().setPosition(position);
}

void Rigidbody::moveRotation(Quaternion rotation) {
    transform().setRotation(rotation);
}

Vector3 Rigidbody::centerOfMass() const {
    if (centerOfMass_) return *centerOfMass_;

    // A plain average of the shapes' centers, whatever their sizes: centers at 1 and 3 along x
    // give 2. Without colliders it is the object's origin, and the division by 0 is avoided.
    const auto colliders = solidColliders();
    Vector3 sum;
    for (const auto& collider : colliders) sum += collider->shape().center - position();
    return colliders.empty() ? sum : rotation().inverse() * sum / static_cast<float>(colliders.size());
}

// Each collider carries an equal share of the mass, so a mass of 6 on three colliders counts as 2
// for each. A body without any resists with its mass about each axis.
Vector3 Rigidbody::inertiaTensor() const {
    const auto colliders = solidColliders();
    if (colliders.empty()) return Vector3::one() * mass_;

    const Vector3 pivot = worldCenterOfMass();
    Vector3 sum;
    for (const auto& collider : colliders) sum += unitInertia(collider->shape(), pivot, rotation().inverse());
    return max(sum * (mass_ / static_cast<float>(colliders.size())), Vector3::one() * leastMass);
}

void Rigidbody::addForce(Vector3 force, ForceMode mode) {
    if (isKinematic_ || force == Vector3::zero()) return;

    // A Force of 10 on a mass of 2 with a step of 0.02 adds 0.1. Calls add up until the next step
    // takes the sum.
    velocityChange_ += force * durationOf(mode) / (dependsOnMass(mode) ? mass_ : 1);
    wakeUp();
}

void Rigidbody::addForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    addForce(force, mode);

    // The duration is worked in here, because an Impulse is applied with a duration of 1.
    // `addTorque` then divides by the inertia, which grows with the mass. For the modes that
    // ignore mass, multiplying by it first cancels it out again.
    const Vector3 torque = cross(worldPoint - worldCenterOfMass(), force);
    addTorque(torque * durationOf(mode) * (dependsOnMass(mode) ? 1 : mass_), ForceMode::Impulse);
}

void Rigidbody::addTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic_ || torque == Vector3::zero()) return;

    if (dependsOnMass(mode)) {
        const Vector3 inertia = inertiaTensor();
        // The inertia is known about the body's own axes only, so the torque is turned into them,
        // divided axis by axis and turned back.
        const Vector3 own = rotation().inverse() * torque;
        torque = rotation() * Vector3(own.x / inertia.x, own.y / inertia.y, own.z / inertia.z);
    }
    angularVelocityChange_ += torque * durationOf(mode);
    wakeUp();
}

void Rigidbody::sleep() {
    sleeping_ = true;
    // Pushes still waiting are dropped too, or the next step would add them to the velocity.
    velocity_ = angularVelocity_ = velocityChange_ = angularVelocityChange_ = {};
}

std::vector<Handle<Collider>> Rigidbody::solidColliders() const {
    auto colliders = sceneObject().getComponentsInChildren<Collider>();
    // The search also finds colliders below a nested rigidbody. The last test leaves those to that
    // body, so no collider is counted for two.
    std::erase_if(colliders, [this](const Handle<Collider>& collider) {
        return !collider->enabled() || collider->isTrigger() || collider->attachedRigidbody().get() != this;
    });
    return colliders;
}

void Rigidbody::onEnable() {
    // The list holds plain pointers and `allEnabled` hands it out by reference. A loop over it
    // must not enable or disable bodies, since that changes the list under it.
    enabledBodies.push_back(this);
}

void Rigidbody::onDisable() {
    std::erase(enabledBodies, this);
}

}  // namespace engine
