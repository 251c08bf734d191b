/*
 * Mirrors one component of the scene, a rigidbody or a collider without one, as a Bullet body.
 * `readScene` carries pose, form and motion to Bullet before a step, and `writeScene` brings the
 * result of a dynamic body back after it. Bullet places a body by its center of mass and the scene
 * by the object's origin, so both directions convert between them. The parts from the last rebuild
 * are kept, and the body is built anew only when the current ones differ.
 */
#include "engine/physics/simulated_body.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

/// Slower than this, in units and radians a second, a body counts as resting.
constexpr float restingSpeed = 0.1f;

// Compares turned axes and not components, since a quaternion and its negative are the same turn.
// Two axes fix the third.
bool nearlySame(Quaternion a, Quaternion b) {
    return engine::nearlySame(a * Vector3::right(), b * Vector3::right()) &&
           engine::nearlySame(a * Vector3::up(), b * Vector3::up());
}

/// 1 for each axis that is free and 0 for each that is frozen; `x` is the first of three flags.
Vector3 freedom(RigidbodyConstraints constraints, RigidbodyConstraints x) {
    Vector3 factors;
    for (int axis = 0; axis < 3; ++axis) {
        // Each shift moves on to the next axis: from 2 to 4 and 8 for position, from 16 to 32 and
        // 64 for rotation. Constraints of 4 give (1, 0, 1).
        factors[axis] = static_cast<int>(constraints) & (static_cast<int>(x) << axis) ? 0 : 1;
    }
    return factors;
}

Vector3 slowed(Vector3 velocity, float drag, float seconds) {
    // A drag of 0.5 over 0.02 seconds keeps 0.99 of the velocity. The clamp makes a huge drag stop
    // the body instead of throwing it backwards.
    return velocity * clamp01(1 - drag * seconds);
}

float innerRadius(const btCollisionShape& form) {
    btVector3 low;
    btVector3 high;
    form.getAabb(btTransform::getIdentity(), low, high);
    const btVector3 size = high - low;
    return size[size.minAxis()] / 2;
}

}  // namespace

SimulatedBody::SimulatedBody(btDynamicsWorld& world, Component& owner)
    : world_(world), rigidbody_(dynamic_cast<Rigidbody*>(&owner)), loneCollider_(dynamic_cast<Collider*>(&owner)) {
    // Bullet hands back only its own object, and `colliderAt` finds the way here through this
    // pointer, so the body must not change its address.
    body_.setUserPointer(this);
    // Otherwise Bullet would put the world's gravity on the body when it is added. `readMotion`
    // sets it for each body, as `useGravity` demands.
    body_.setFlags(body_.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body_.setSleepingThresholds(restingSpeed, restingSpeed);
}

SimulatedBody::~SimulatedBody() {
    // The world keeps a plain pointer to the body, so it has to let go before the body is
    // destroyed.
    if (body_.isInWorld()) world_.removeRigidBody(&body_);
}

Collider* SimulatedBody::colliderAt(const btCollisionObject& object, int part) {
    const auto& parts = static_cast<const SimulatedBody*>(object.getUserPointer())->parts_;
    // The part number counts children only for a compound. With a single part it may be -1 or
    // belong to a mesh, so it is ignored. Otherwise -1 turns into a huge index and yields null,
    // like any number past the end.
    const auto index = parts.size() == 1 ? 0 : static_cast<std::size_t>(part);
    return index < parts.size() ? parts[index].collider.get() : nullptr;
}

bool SimulatedBody::readScene(float seconds) {
    Vector3 center;
    Quaternion rotation;
    if (rigidbody_) {
        centerOfMass_ = rigidbody_->centerOfMass();
        rotation = rigidbody_->rotation();
        center = rigidbody_->position() + rotation * centerOfMass_;
    } else {
        const Shape shape = loneCollider_->shape();
        center = shape.center;
        rotation = shape.rotation;
    }

    const bool isNew = !body_.isInWorld();
    // The tolerance keeps the rounding of a pose written by `writeScene` from passing for a move
    // when it is read again.
    const bool moved = !engine::nearlySame(center, fromBullet(body_.getCenterOfMassPosition())) ||
                       !nearlySame(rotation, fromBullet(body_.getOrientation()));
    if (isNew || (moved && !body_.isKinematicObject())) {
        body_.setCenterOfMassTransform(toBullet(center, rotation));
    } else if (body_.isKinematicObject()) {
        body_.setWorldTransform(toBullet(center, rotation));  // Bullet takes the velocity from the difference.
    }

    // Parts are placed relative to the center of mass, so moving that center shows as a change of
    // form.
    std::vector<Part> parts = currentParts(center, rotation);
    const bool reshaped = !matches(parts);
    // Has to precede `readMotion`, which measures the new form and sets a gravity that Bullet
    // multiplies by the mass.
    if (reshaped) rebuild(std::move(parts));
    if (isDynamic()) readMotion(seconds);
    return !isNew && (moved || reshaped);
}

void SimulatedBody::writeScene() {
    if (!isDynamic()) return;

    const bool wasSleeping = std::exchange(rigidbody_->sleeping_, !body_.isActive());
    rigidbody_->velocity_ = fromBullet(body_.getLinearVelocity());
    rigidbody_->angularVelocity_ = fromBullet(body_.getAngularVelocity());
    // A body that has just fallen asleep is still written once, so its final pose arrives. After
    // that its transform is left alone.
    if (wasSleeping && rigidbody_->sleeping_) return;

    const Quaternion rotation = fromBullet(body_.getOrientation());
    rigidbody_->moveRotation(rotation);
    // With a center of mass of (0, 1, 0), a Bullet position of (0, 5, 0) and no turn, the object
    // stands at (0, 4, 0).
    rigidbody_->movePosition(fromBullet(body_.getCenterOfMassPosition()) - rotation * centerOfMass_);
}

void SimulatedBody::wake() {
    body_.activate();
}

std::vector<SimulatedBody::Part> SimulatedBody::currentParts(Vector3 center, Quaternion rotation) const {
    std::vector<Handle<Collider>> colliders;
    if (loneCollider_) colliders = {loneCollider_};
    // With collisions off there are no parts: the body still moves but touches nothing.
    if (rigidbody_ && rigidbody_->detectCollisions()) colliders = rigidbody_->solidColliders();

    std::vector<Part> parts;
    for (const auto& collider : colliders) {
        Shape shape = collider->shape();
        shape.center = rotation.inverse() * (shape.center - center);
        shape.rotation = rotation.inverse() * shape.rotation;
        // Bullet's triangle meshes are meant for things that stand still, so only a lone collider
        // keeps its triangles.
        if (rigidbody_ && shape.kind == Shape::Kind::Triangles) shape.kind = Shape::Kind::Hull;
        parts.push_back({collider, std::move(shape)});
    }
    return parts;
}

bool SimulatedBody::matches(const std::vector<Part>& parts) const {
    const auto same = [](const Part& a, const Part& b) {
        return a.collider == b.collider && a.shape.hasFormOf(b.shape) &&
               engine::nearlySame(a.shape.center, b.shape.center) && nearlySame(a.shape.rotation, b.shape.rotation);
    };
    // A change between dynamic and kinematic shows here as well, since the mass of all but dynamic
    // bodies counts as 0. The order of the parts matters, because `colliderAt` looks them up by
    // index.
    return mass_ == (isDynamic() ? rigidbody_->mass() : 0) && std::ranges::equal(parts, parts_, same);
}

void SimulatedBody::rebuild(std::vector<Part> parts) {
    // Out of the world first: Bullet sorts a body by its flags when it is added, and the old forms
    // are about to be destroyed.
    if (body_.isInWorld()) world_.removeRigidBody(&body_);

    parts_ = std::move(parts);
    forms_.clear();
    for (const Part& part : parts_) forms_.push_back(makeBulletShape(part.shape));

    const bool isPlain = parts_.size() == 1 && engine::nearlySame(parts_[0].shape.center, {}) &&
                         nearlySame(parts_[0].shape.rotation, {});
    if (!isPlain) {
        // The compound only points to its children, which `forms_` keeps alive. It goes in last,
        // so `back()` is the right form either way. Without parts it is an empty compound, and the
        // body still has a shape.
        auto compound = std::make_unique<btCompoundShape>(false);
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            compound->addChildShape(toBullet(parts_[i].shape.center, parts_[i].shape.rotation), forms_[i].get());
        }
        forms_.push_back(std::move(compound));
    }
    body_.setCollisionShape(forms_.back().get());

    mass_ = isDynamic() ? rigidbody_->mass() : 0;
    body_.setMassProps(mass_, toBullet(isDynamic() ? rigidbody_->inertiaTensor() : Vector3::zero()));
    body_.updateInertiaTensor();

    const bool isKinematic = rigidbody_ && !isDynamic();
    const int kind = isDynamic()   ? btCollisionObject::CF_DYNAMIC_OBJECT
                     : isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                   : btCollisionObject::CF_STATIC_OBJECT;
    // Set after the mass, because `setMassProps` changes the static flag itself. The callback flag
    // lets contacts of this body have their friction and bounce set one by one.
    body_.setCollisionFlags(kind | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // A kinematic body must not fall asleep, as its moves come from the transform and not from
    // pushes that would wake it.
    body_.forceActivationState(isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    // Bullet takes a kinematic body's velocity from this pose, so an old one would look like a
    // sudden jump.
    body_.setInterpolationWorldTransform(body_.getWorldTransform());
    world_.addRigidBody(&body_);
}

void SimulatedBody::readMotion(float seconds) {
    Rigidbody& source = *rigidbody_;
    const Vector3 linear = freedom(source.constraints(), RigidbodyConstraints::FreezePositionX);
    const Vector3 angular = freedom(source.constraints(), RigidbodyConstraints::FreezeRotationX);
    body_.setLinearFactor(toBullet(linear));
    body_.setAngularFactor(toBullet(angular));
    body_.setGravity(toBullet(source.useGravity() ? Physics::gravity() : Vector3::zero()));

    // The exchange empties the sums, so each push counts once.
    const Vector3 velocity = source.velocity_ + std::exchange(source.velocityChange_, {});
    const Vector3 spin = source.angularVelocity_ + std::exchange(source.angularVelocityChange_, {});
    // The factors above only hold back what Bullet adds, so the velocity that a frozen axis
    // already has is removed here.
    startVelocity_ = scale(slowed(velocity, source.drag(), seconds), linear);
    body_.setLinearVelocity(toBullet(startVelocity_));
    body_.setAngularVelocity(toBullet(scale(slowed(spin, source.angularDrag(), seconds), angular)));

    const bool continuous = source.collisionDetectionMode() != CollisionDetectionMode::Discrete && !parts_.empty();
    // A body that moves farther than this in one step is swept as a ball of half the radius; 0
    // turns that off. For a box 0.4 thick the limit is about 0.2, which is 10 units a second with
    // steps of 0.02.
    const float radius = continuous ? innerRadius(*body_.getCollisionShape()) : 0;
    body_.setCcdMotionThreshold(radius);
    body_.setCcdSweptSphereRadius(radius / 2);

    // Compared before drag, which would otherwise count as a push on a moving body. Waking
    // restarts Bullet's count of resting time, so a body woken at each step would never fall
    // asleep.
    const bool pushed = velocity != source.velocity_ || spin != source.angularVelocity_;
    if (source.sleeping_) {
        body_.setActivationState(ISLAND_SLEEPING);
    } else if (pushed || !body_.isActive()) {
        wake();
    }
}

}  // namespace engine
