/*
 * Drives an engine rigidbody through the framework's interfaces. `setBody` comes first: it stores
 * the handle that the other methods go through, and derives the inverse mass and the component
 * cache from it. `plinthBody2` adds a list of colliders that it shares ownership of and walks for
 * bounds, layers and the enabled flag. Forces given in the framework's modes are converted and
 * then take the same route as those in the engine's modes.
 */
#include "quern/engine/physics/plinth_body.h"

#include <cmath>

#include "quern/core/not_implemented.h"
#include "quern/core/xml_node.h"
#include "quern/engine/extensions/physics_extensions.h"
#include "quern/engine/physics/plinth_collider.h"

namespace quern::physics {
namespace {

// Held against |x| + |y| of the velocity, not against its length.
constexpr float restingSpeed = 0.001f;

// Converts by number, so both enums must give the same value to the same mode.
engine::ForceMode toEngine(forceType mode) {
    return static_cast<engine::ForceMode>(mode);
}

}  // namespace

// Repeated calls are harmless: once a cache has been added, later calls find it.
Handle<componentCache> getOrAddCache(engine::SceneObject& object) {
    const auto cache = object.getComponent<componentCache>();
    return cache ? cache : object.addComponent<componentCache>();
}

float planarInertia(const engine::Rigidbody& body) {
    const Vector3 tensor = body.inertiaTensor();
    return std::abs(tensor.x) + std::abs(tensor.y);
}

// A null body is stored, but the inverse mass and the cache keep their earlier values. Otherwise a
// mass of 4 gives an inverse of 0.25.
void plinthBody::setBody(const Handle<engine::Rigidbody>& body) {
    _body = body;
    if (!body) return;

    _kMass = 1 / body->mass();
    _componentCache = getOrAddCache(body->sceneObject());
}

void plinthBody::cacheComponents() {
    if (!_componentCache) _componentCache = getOrAddCache(sceneObject());
}

// The sum spares a square root and is never below the length: (0.0006, 0.0006) gives 0.0012 and
// counts as moving, though its length is about 0.00085.
bool plinthBody::isMoving() const {
    const Vector3 velocity = _body->velocity();
    return std::abs(velocity.x) + std::abs(velocity.y) > restingSpeed;
}

void plinthBody::resetForces() {
    plinthExtensions::reset(*_body);
}

// Reads the mass back from the body, so the inverse matches what the engine holds even if it
// adjusted the value. Changing the mass on the engine body directly would leave `_kMass` stale.
void plinthBody::setMass(float mass) {
    _body->setMass(mass);
    _kMass = 1 / _body->mass();
}

void plinthBody::setFlags(bodyFlags) {
    throw notImplementedError();
}

// A null source or one of another type fails the cast and changes nothing. The mass goes through
// `setMass` to keep the inverse in step.
void plinthBody::clone(iCloneable* source) {
    const auto* other = dynamic_cast<const plinthBody*>(source);
    if (!other) return;

    setMass(other->mass());
    setKinematic(other->isKinematic());
    wakeUp();
}

// `typeid(*this)` yields the most derived class, so a subclass is saved under its own name.
// Without a body the flag is saved as true.
xmlNode plinthBody::saveStateXml() const {
    return xmlNode(engine::dottedName(typeid(*this)), xmlAttribute("kinematic", isKinematic()));
}

xmlNode plinthBody::toXml() const {
    throw notImplementedError();
}

void plinthBody2::AddCollider(std::shared_ptr<PlinthCollider2> collider) {
    if (!collider) return;

    // Must come before the move, which leaves `collider` empty.
    collider->RigidBody = this;
    _colliders.push_back(std::move(collider));
}

// A bad index throws `std::out_of_range`. The handle is made from a raw pointer; ownership stays
// with the shared pointers.
Handle<iCollider2> plinthBody2::getCollider(int index) const {
    return _colliders.at(index).get();
}

void plinthBody2::setAllCollidersEnabled(bool on) {
    for (const auto& collider : _colliders) collider->setEnabled(on);
}

void plinthBody2::setAllCollidersLayerIndex(std::uint8_t layer) {
    for (const auto& collider : _colliders) collider->setCollisionLayerIndex(layer);
}

aabb2 plinthBody2::getBounds2() const {
    if (_colliders.empty()) return {0, 0, 0, 0};

    // Starts from a real box, as a start at zero would pull the origin in: boxes over x 5 to 6 and
    // 8 to 9 give 5 to 9, not 0 to 9.
    aabb2 bounds = _colliders.front()->getBounds2();
    for (const auto& collider : _colliders) bounds.cover(collider->getBounds2());
    return bounds;
}

void plinthBody2::setVelocity(Vector2 velocity) {
    Body()->setVelocity({velocity.x, velocity.y, Body()->velocity().z});
}

void plinthBody2::setAngularVelocity(float velocity) {
    Vector3 angular = Body()->angularVelocity();
    angular.z = velocity;
    Body()->setAngularVelocity(angular);
}

float plinthBody2::Inertia() const {
    return planarInertia(*Body());
}

void plinthBody2::AddForceAtPosition(Vector2 force, Vector2 position, engine::ForceMode mode) {
    Body()->addForceAtPosition(force, position, mode);
}

void plinthBody2::addForce(Vector2 force, forceType mode) {
    AddForce(force, toEngine(mode));
}

void plinthBody2::addForceRelative(Vector2 force, forceType mode) {
    AddForceRelative(force, toEngine(mode));
}

void plinthBody2::addForceAtPosition(Vector2 force, Vector2 position, forceType mode) {
    AddForceAtPosition(force, position, toEngine(mode));
}

}  // namespace quern::physics
