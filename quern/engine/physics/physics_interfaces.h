/*
 * Declares abstract interfaces for colliders, bodies, constraints, solvers and ray queries, with
 * the enums and the step value they exchange, so callers need no concrete class. A planar collider
 * leads to its body, and the body to its colliders by index. A body reports sleep, waking and
 * collisions to the one receiver set on it. The collider and movement interfaces inherit
 * virtually, so a class that implements several of them holds each shared base once.
 */
#pragma once

// A vocabulary for physics in the plane and in space that does not depend on who simulates it.

#include <cstdint>
#include <span>

#include "quern/core/enum_extensions.h"
#include "quern/engine/behaviour.h"

namespace engine {
// A declaration is enough for the signatures below; code that reads or fills a hit needs the full
// type.
struct RaycastHit;
}

namespace quern {

class physicMaterialExtended;

/// A solver's step.
struct timeStep {
    float delta = 0;   ///< Its length in seconds.
    // Nothing here derives one field from the other, so whoever fills a step sets both: a delta of
    // 0.02 goes with 50. A default step has 0 in each.
    float deltaK = 0;  ///< The inverse of that.
};

namespace physics {

// Handed to `onCollision` beside the collision, to tell which stage of the contact is reported.
enum class contactEvent { none, enter, enterShockWake, stay, exit };

/// The numbers are those of the engine's force modes.
enum class forceType { force = 0, impulse = 1, velocityChange = 2, acceleration = 5 };

// `discrete` is the zero value, so a value-initialised mode is discrete.
enum class collisionDetectionMode { discrete, continuous, continuousDynamic };

// Each single flag has a bit of its own, so flags combine with | and are tested with &. A test
// against a combined flag is nonzero as soon as one of its bits is set; to ask for all of them,
// compare the result with the combined flag itself.
enum class bodyFlags {
    none = 0,
    kinematic = 1,
    detectCollisions = 2,
    affectedByGravity = 4,
    freezePositionX = 64,
    freezePositionY = 128,
    freezePositionZ = 256,
    freezeRotationX = 512,
    freezeRotationY = 1024,
    freezeRotationZ = 2048,
    // 64 | 128 = 192, the two axes of the plane. Inside the enum's braces the enumerators are
    // still plain integers, so this needs no overloaded operator.
    freezePosition2D = freezePositionX | freezePositionY,
    // A turn within the plane is a turn about z, so one flag covers it.
    freezeRotation2D = freezeRotationZ,
    freezePosition = freezePosition2D | freezePositionZ,
    freezeRotation = freezeRotationX | freezeRotationY | freezeRotationZ,
    // 192 | 2048 = 2240; z movement and the turns about x and y are not part of it.
    freezeAll2D = freezePosition2D | freezeRotation2D,
    // 448 | 3584 = 4032, all six freeze bits.
    freezeAll = freezePosition | freezeRotation,
    sleeping = 65536,
    didBounce = 131072,
    // 2 | 4 = 6: not kinematic, and with no axis frozen.
    defaultFlags = detectCollisions | affectedByGravity,
};

using quern::operator|;
using quern::operator&;

// Declared ahead because the interfaces refer to each other: a collider gives its body, and a body
// its colliders.
class collision2;
class iRigidBody;
class iRigidBody2;
struct raycastHit2;

/// A solid.
class iCollider : public virtual iObject {
public:
    // Separate from `collisionLayerIndex` of the planar collider, which has its own setter.
    virtual int layer() const = 0;
    virtual Handle<physicMaterialExtended> material() const = 0;
    virtual void setMaterial(const Handle<physicMaterialExtended>& material) = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual float calculateInertia() const = 0;

    /// Its body as a `T`, or none.
    template <class T>
    Handle<T> getParent() const {
        return parent().template as<T>();
    }
    /// The component on its object that implements `T`, or none.
    template <class T>
    Handle<T> getCached() const {
        // The cache handle is dereferenced at once, so `componentCache()` has to give a cache
        // before this is called.
        return componentCache()->template getInterface<T>();
    }

    // Typed as a plain object, so callers that need a certain kind of body go through `getParent`.
    virtual Handle<engine::Object> parent() const = 0;
    virtual Handle<quern::componentCache> componentCache() const = 0;
};

/// A solid in the plane. Only those in one layer and stretch of z meet.
class iCollider2 : public virtual iCollider {
public:
    // The planar queries and `setAllCollidersLayerIndex` take a layer as `std::uint8_t`, so keep
    // the index within 0 to 255 if they are to reach this collider.
    virtual int collisionLayerIndex() const = 0;
    virtual void setCollisionLayerIndex(int index) = 0;
    virtual float collisionPositionZ() const = 0;
    virtual void setCollisionPositionZ(float z) = 0;
    virtual float collisionExtendZ() const = 0;
    virtual void setCollisionExtendZ(float extent) = 0;

    virtual Vector2 getCenter2() const = 0;
    virtual aabb2 getBounds2() const = 0;
    // `contactPoint2::set` reads the masses of both sides through this handle.
    virtual Handle<iRigidBody2> body() const = 0;
};

class iBoxCollider2 : public virtual iCollider2 {
public:
    virtual Vector2 boxCenter() const = 0;
    virtual void setBoxCenter(Vector2 center) = 0;
    virtual Vector2 size2() const = 0;
    virtual void setSize2(Vector2 size) = 0;
};

class iCircleCollider2 : public virtual iCollider2 {
public:
    virtual Vector2 circleCenter() const = 0;
    virtual void setCircleCenter(Vector2 center) = 0;
    virtual float radius() const = 0;
    virtual void setRadius(float radius) = 0;
};

/// Hears of what happens to a body.
class iCollisionReciever2 {
public:
    // This interface has no base to supply a virtual destructor, so it declares its own.
    virtual ~iCollisionReciever2() = default;

    // The body is passed along, so one receiver can serve several bodies and tell them apart.
    virtual void onSleep(iRigidBody2& body) = 0;
    virtual void onWakeUp(iRigidBody2& body) = 0;
    // `collision2` reuses its contact slots after the next `set` or `clear`, so copy any contact
    // that is needed later.
    virtual void onCollision(const collision2& collision, contactEvent eventType) = 0;
};

/// Something that stays where it is put.
class iStatic2 : public virtual iComponent {
public:
    virtual Vector2 position2() const = 0;
    virtual void setPosition(Vector2 position) = 0;
};

class iStatic3 : public virtual iComponent {
public:
    virtual Vector3 position3() const = 0;
    virtual void setPosition(Vector3 position) = 0;
};

/// Something that moves.
class iMovable : public virtual iComponent {
public:
    virtual bool isEnabled() const = 0;
    // Contacts depend on this: against a kinematic body, a collider's impact is worked out from
    // its own body's mass.
    virtual bool isKinematic() const = 0;
    virtual void setKinematic(bool kinematic) = 0;
    virtual bool isPushable() const = 0;

    virtual bool isMoving() const = 0;
    virtual float speed() const = 0;
    // Good for comparing without a square root, but the limit must be squared too: a limit of 3
    // becomes 9.
    virtual float speedSquared() const = 0;
    virtual void stopMovement() = 0;
};

class iMovable2 : public virtual iMovable {
public:
    virtual aabb2 getBounds2() const = 0;
    virtual Vector2 position2() const = 0;
    virtual void setPosition2(Vector2 position) = 0;
    // Takes an offset, where `setPosition2` takes the place itself.
    virtual void move(Vector2 amount) = 0;

    virtual Vector2 velocity2() const = 0;
    virtual void setVelocity(Vector2 velocity) = 0;
    // One number is enough, as the axis is fixed in the plane; `iMovable3` needs a vector.
    virtual float angularVelocity() const = 0;
    virtual void setAngularVelocity(float velocity) = 0;
};

class iMovable3 : public virtual iMovable {
public:
    virtual engine::Bounds getBounds3() const = 0;
    virtual Vector3 position3() const = 0;
    virtual void setPosition(Vector3 position) = 0;
    virtual void move(Vector3 amount) = 0;

    virtual Vector3 velocity3() const = 0;
    virtual void setVelocity(Vector3 velocity) = 0;
    // Differs from the function in `iMovable2` only by its return type, so one class cannot
    // implement both interfaces.
    virtual Vector3 angularVelocity() const = 0;
    virtual void setAngularVelocity(Vector3 velocity) = 0;
};

/// Something that forces move.
class iRigidBody : public virtual iMovable {
public:
    virtual float mass() const = 0;
    virtual void setMass(float mass) = 0;
    // 0 stands for a body that impulses cannot move. `distanceConstraint2` divides by the sum for
    // its two bodies and does nothing when that sum is 0.
    virtual float massInverse() const = 0;
    virtual float drag() const = 0;
    virtual void setDrag(float drag) = 0;
    virtual float angularDrag() const = 0;
    virtual void setAngularDrag(float drag) = 0;

    virtual bool useGravity() const = 0;
    virtual void setUseGravity(bool use) = 0;
    virtual bool detectCollisions() const = 0;
    virtual void setDetectCollisions(bool detect) = 0;
    // The whole set can only be read here; changes go through single setters such as
    // `setKinematic`.
    virtual bodyFlags flags() const = 0;

    /// Its colliders. A bad index throws `std::out_of_range`.
    virtual int colliderCount() const = 0;
    // Gives the general collider type; `iRigidBody2::getCollider` gives the planar one.
    virtual Handle<iCollider> getICollider(int index) const = 0;

    virtual bool isSleeping() const = 0;
    virtual void sleep() = 0;
    virtual void wakeUp() = 0;
    virtual void resetForces() = 0;
};

// Both bases derive from `iMovable`; since they do so virtually, there is one `iMovable` here and
// calls such as `speed()` are not ambiguous.
class iRigidBody2 : public virtual iRigidBody, public virtual iMovable2 {
public:
    virtual Handle<iCollisionReciever2> iCollisionReciever() const = 0;
    virtual void setICollisionReciever(const Handle<iCollisionReciever2>& reciever) = 0;
    virtual float getInertiaInverse() const = 0;

    // C++ lets an override narrow only raw pointer and reference return types, not handles, so
    // this needs a name other than `getICollider`.
    virtual Handle<iCollider2> getCollider(int index) const = 0;
    virtual void setAllCollidersEnabled(bool on) = 0;
    virtual void setAllCollidersLayerIndex(std::uint8_t layer) = 0;
    virtual void setAllCollidersZ(float zPosition) = 0;

    virtual void addVelocity(Vector2 velocity) = 0;
    // `constraint2::applyImpulse` calls this with `forceType::impulse` on both bodies, with
    // opposite signs.
    virtual void addForce(Vector2 force, forceType mode) = 0;
    virtual void addImpulse(Vector2 force) = 0;
    /// Along the body's own axes.
    virtual void addForceRelative(Vector2 force, forceType mode) = 0;
    virtual void addForceAtPosition(Vector2 force, Vector2 position, forceType mode) = 0;
};

/// A rule that ties two bodies together.
class iConstraint2 {
public:
    virtual ~iConstraint2() = default;

    virtual Handle<iRigidBody2> bodyA() const = 0;
    virtual void setBodyA(const Handle<iRigidBody2>& body) = 0;
    virtual Handle<iRigidBody2> bodyB() const = 0;
    virtual void setBodyB(const Handle<iRigidBody2>& body) = 0;

    // `constraint2` has functions of this shape but does not derive from this interface, so it
    // cannot be passed as one.
    virtual void solve(timeStep dt) = 0;
    virtual void applyImpulse(Vector2 impulse) = 0;
};

class iPhysicsSolver {
public:
    virtual ~iPhysicsSolver() = default;

    virtual int itterations() const = 0;
    virtual void setItterations(int count) = 0;
    virtual void solve(timeStep dt) = 0;
};

/// Gravity and queries in the plane. A miss leaves `hit` alone; the forms that fill a list give the number of hits, and
/// throw `std::out_of_range` when it is too short.
class iPhysicsEngine2 {
public:
    virtual ~iPhysicsEngine2() = default;

    virtual Vector2 globalGravity2() const = 0;
    virtual void setGlobalGravity2(Vector2 gravity) = 0;
    virtual Vector2 globalGravityNormal2() const = 0;
    virtual float globalGravityMagnitude() const = 0;

    virtual bool raycast(Vector2 origin, Vector2 direction, float distance, std::uint8_t layer, int mask) = 0;
    // A reused `hit` can still hold an older result after a miss, so test the return value before
    // reading it.
    virtual bool raycast(Vector2 origin, Vector2 direction, float distance, std::uint8_t layer, int mask,
                         raycastHit2& hit) = 0;
    // The span cannot grow, so the caller sizes it for the most hits to be expected and reads only
    // as many entries as the returned number.
    virtual int raycastAll(Vector2 position, Vector2 direction, float distance, std::uint8_t layer, int mask,
                           std::span<raycastHit2> hits) = 0;

    virtual bool linecast(Vector2 a, Vector2 b, std::uint8_t layer, int mask) = 0;
    virtual bool linecast(Vector2 a, Vector2 b, std::uint8_t layer, int mask, raycastHit2& hit) = 0;
    virtual int linecastAll(Vector2 a, Vector2 b, std::uint8_t layer, int mask, std::span<raycastHit2> hits) = 0;

    virtual bool getClosestCollisionPoint(Vector2 toPoint, float maxDistance, std::uint8_t layer, Vector2& point) = 0;
    virtual int collidePoint(Vector2 position, Vector2 predicted, std::uint8_t layer, int mask,
                             std::span<raycastHit2> collisions, int index) = 0;
    virtual int collideCircle(Vector2 position, float radius, Vector2 velocity, std::uint8_t layer, int mask,
                              std::span<raycastHit2> collisions, int index) = 0;
};

/// The same in space.
class iPhysicsEngine3 {
public:
    virtual ~iPhysicsEngine3() = default;

    virtual Vector3 globalGravity() const = 0;
    virtual void setGlobalGravity(Vector3 gravity) = 0;
    virtual Vector3 globalGravityNormal() const = 0;
    virtual float globalGravityMagnitude() const = 0;

    // Filters by mask alone; the planar queries also take a collision layer.
    virtual bool raycast(Vector3 position, Vector3 direction, float distance, int mask) = 0;
    virtual bool raycast(Vector3 position, Vector3 direction, float distance, int mask, engine::RaycastHit& hit) = 0;
    virtual bool raycast(const engine::Ray& ray, float distance, int mask) = 0;
    virtual bool raycast(const engine::Ray& ray, float distance, int mask, engine::RaycastHit& hit) = 0;
    virtual int raycastAll(const engine::Ray& ray, float distance, int mask, std::span<engine::RaycastHit> hits) = 0;

    virtual bool linecast(Vector3 a, Vector3 b, int mask) = 0;
    virtual bool linecast(Vector3 a, Vector3 b, int mask, engine::RaycastHit& hit) = 0;
    virtual int linecastAll(Vector3 a, Vector3 b, int mask, std::span<engine::RaycastHit> hits) = 0;
};

}  // namespace physics

// Marks `bodyFlags` as a flag enum for the operators that `physics` takes over from `quern`. It
// stands after `physics` is closed because a specialisation must be declared in a namespace that
// encloses the primary template, and it has to come before the first use of the value for this
// type.
template <>
inline constexpr bool isFlagEnum<physics::bodyFlags> = true;

}  // namespace quern
