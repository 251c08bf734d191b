// Bullet's world, and its twins of the scene's bodies, colliders and joints: the one source that sees Bullet.
// engine/physics/bullet.h gives the other sources its answers in the engine's own types.

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/physics/bullet.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_events.h"
#include "engine/physics/joint.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape.h"
#include "engine/physics/simulation.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

btVector3 toBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

btTransform toBullet(Vector3 position, Quaternion q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBullet(position));
}

Vector3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

Quaternion fromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// Shapes

namespace {

/// Bullet needs some thickness to work with. It is also the rounding of a hull's edges.
constexpr float thinnest = 0.005f;

// A base of its own, so that the triangles exist before btBvhTriangleMeshShape, whose constructor
// builds its tree from them. It must stay the first base of TriangleShape.
struct TriangleStore {
    explicit TriangleStore(const std::vector<Vector3>& corners) {
        // One or two corners left over at the end are dropped: 7 corners give 2 triangles.
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            triangles.addTriangle(toBullet(corners[i]), toBullet(corners[i + 1]), toBullet(corners[i + 2]));
        }
    }

    btTriangleMesh triangles;
};

/// A triangle shape that owns its triangles.
struct TriangleShape : private TriangleStore, btBvhTriangleMeshShape {
    explicit TriangleShape(const std::vector<Vector3>& corners)
        : TriangleStore(corners), btBvhTriangleMeshShape(&triangles, true) {}
};

// Reads the corners through the address of the first, so the list must not be empty. Bullet copies
// the points, and the list may go afterwards.
std::unique_ptr<btCollisionShape> makeHull(const std::vector<Vector3>& corners) {
    auto hull =
        std::make_unique<btConvexHullShape>(&corners.front().x, static_cast<int>(corners.size()), sizeof(Vector3));
    hull->setMargin(thinnest);
    // The bounding box was cached with the margin the hull had before.
    hull->recalcLocalAabb();
    return hull;
}

}  // namespace

/// Bullet's form of a shape, about the origin.
std::unique_ptr<btCollisionShape> makeBulletShape(const Shape& shape) {
    if (shape.kind == Shape::Kind::Capsule) {
        // A capsule without a straight part is a sphere. Otherwise Bullet wants the distance
        // between the centres of the two caps: radius 0.5 and halfLength 1 make a capsule 3 units
        // high.
        if (shape.halfLength == 0) return std::make_unique<btSphereShape>(shape.radius);
        return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.halfLength);
    }
    // Whatever has no corners becomes a box, even if its kind is a hull or triangles, so makeHull
    // can rely on a first corner. An extent of 0 is raised to 0.005.
    if (shape.corners.empty())
        return std::make_unique<btBoxShape>(toBullet(max(shape.extents, Vector3::one() * thinnest)));
    if (shape.kind == Shape::Kind::Hull) return makeHull(shape.corners);
    return std::make_unique<TriangleShape>(shape.corners);
}

/// A shape in its place, outside any world, for one test.
class LooseShape {
public:
    explicit LooseShape(const Shape& shape);

    btCollisionObject& object() { return object_; }

private:
    // The collision object holds a bare pointer to the form, so the form has to live as long as it
    // does.
    std::unique_ptr<btCollisionShape> form_;
    btCollisionObject object_;
};

LooseShape::LooseShape(const Shape& shape) : form_(makeBulletShape(shape)) {
    object_.setCollisionShape(form_.get());
    object_.setWorldTransform(toBullet(shape.center, shape.rotation));
}

/// The nearest surface that a sweep runs into; those it is leaving do not count.
struct SweepResult : btCollisionWorld::ClosestConvexResultCallback {
    using ClosestConvexResultCallback::ClosestConvexResultCallback;

    // Returning the present closest fraction leaves the search as it was, so that a farther
    // surface met head-on can still be found. A motion exactly along a surface, with a dot product
    // of 0, is let through as well.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 motion = m_convexToWorld - m_convexFromWorld;
        if (result.m_hitNormalLocal.dot(motion) >= 0) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }
};

}  // namespace

// Bodies

/// Bullet's twin of a rigid body with its colliders, or of one collider that has no body.
class SimulatedBody {
public:
    /// `owner` is the `Rigidbody`, or the lone `Collider`.
    SimulatedBody(btDynamicsWorld& world, Component& owner);
    ~SimulatedBody();
    // The body's user pointer and the joints keep addresses into this object, so it must stay
    // where it was built.
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;

    /// The collider of one of the world's objects that a contact's part index stands for.
    static Collider* colliderAt(const btCollisionObject& object, int part);

    /// Copies the components in. True if the body was moved or reshaped from outside.
    bool readScene(float seconds);

    /// Copies the step's outcome back.
    void writeScene();

    void wake();
    btRigidBody& bullet() { return body_; }

    /// The velocity with which it went into the step.
    Vector3 startVelocity() const { return startVelocity_; }

private:
    struct Part {
        Handle<Collider> collider;
        Shape shape;  ///< Placed relative to the body's centre of mass.
    };

    bool isDynamic() const { return rigidbody_ && !rigidbody_->isKinematic(); }
    std::vector<Part> currentParts(Vector3 center, Quaternion rotation) const;
    bool matches(const std::vector<Part>& parts) const;
    void rebuild(std::vector<Part> parts);
    void readMotion(float seconds);

    btDynamicsWorld& world_;
    Handle<Rigidbody> rigidbody_;
    Handle<Collider> loneCollider_;

    // In the same order as the compound's children, so that a child index from Bullet is an index
    // here.
    std::vector<Part> parts_;
    std::vector<std::unique_ptr<btCollisionShape>> forms_;  ///< The parts', then the compound of them if there is one.
    btRigidBody body_{0, nullptr, nullptr};
    float mass_ = -1;  ///< As last built: 0 for what is not dynamic, -1 before the first time.
    Vector3 centerOfMass_;
    // Includes drag and frozen axes, but not yet gravity or the solver's work. readMotion alone
    // sets it, so a body that was never dynamic keeps the initial value.
    Vector3 startVelocity_;
};

namespace {

/// Slower than this, in units and radians a second, a body counts as resting.
constexpr float restingSpeed = 0.1f;

// Compares where two axes end up and not the four numbers, because q and -q are the same rotation.
bool nearlySame(Quaternion a, Quaternion b) {
    return engine::nearlySame(a * Vector3::right(), b * Vector3::right()) &&
           engine::nearlySame(a * Vector3::up(), b * Vector3::up());
}

/// 1 for each axis that is free and 0 for each that is frozen; `x` is the first of three flags.
Vector3 freedom(RigidbodyConstraints constraints, RigidbodyConstraints x) {
    Vector3 factors;
    for (int axis = 0; axis < 3; ++axis) {
        // Relies on the flags for y and z being the next two bits after the one for x.
        factors[axis] = static_cast<int>(constraints) & (static_cast<int>(x) << axis) ? 0 : 1;
    }
    return factors;
}

// A drag of 2 over 0.02 s leaves 0.96 of the velocity. The clamp keeps a strong drag from turning
// the motion round: 100 over 0.02 s would give a factor of -1 and gives 0.
Vector3 slowed(Vector3 velocity, float drag, float seconds) {
    return velocity * clamp01(1 - drag * seconds);
}

// Half the thinnest side of the bounding box: a box of 2 by 1 by 0.2 gives 0.1.
float innerRadius(const btCollisionShape& form) {
    btVector3 low;
    btVector3 high;
    form.getAabb(btTransform::getIdentity(), low, high);
    const btVector3 size = high - low;
    return size[size.minAxis()] / 2;
}

}  // namespace

// The casts fill rigidbody_ or loneCollider_ and leave the other null. The body is not in the
// world yet: the first readScene finds no match and rebuilds, which adds it.
SimulatedBody::SimulatedBody(btDynamicsWorld& world, Component& owner)
    : world_(world), rigidbody_(dynamic_cast<Rigidbody*>(&owner)), loneCollider_(dynamic_cast<Collider*>(&owner)) {
    body_.setUserPointer(this);
    // Without this flag, adding the body to the world would overwrite its gravity with the
    // world's. readMotion sets gravity for each body.
    body_.setFlags(body_.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body_.setSleepingThresholds(restingSpeed, restingSpeed);
}

SimulatedBody::~SimulatedBody() {
    if (body_.isInWorld()) world_.removeRigidBody(&body_);
}

// The object must belong to a SimulatedBody. With a single part the index is ignored, since for a
// triangle mesh it counts triangles. With several it is the compound's child, and an index out of
// range gives null; so does -1, which becomes a huge unsigned number.
Collider* SimulatedBody::colliderAt(const btCollisionObject& object, int part) {
    const auto& parts = static_cast<const SimulatedBody*>(object.getUserPointer())->parts_;
    const auto index = parts.size() == 1 ? 0 : static_cast<std::size_t>(part);
    return index < parts.size() ? parts[index].collider.get() : nullptr;
}

// The order matters: the pose comes first, because rebuild puts the body into the world where it
// stands, and readMotion comes last, because it needs the new mass and form. Bullet's pose is that
// of the centre of mass, not of the component's position.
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
    const bool moved = !engine::nearlySame(center, fromBullet(body_.getCenterOfMassPosition())) ||
                       !nearlySame(rotation, fromBullet(body_.getOrientation()));
    if (isNew || (moved && !body_.isKinematicObject())) {
        body_.setCenterOfMassTransform(toBullet(center, rotation));
    } else if (body_.isKinematicObject()) {
        body_.setWorldTransform(toBullet(center, rotation));  // Bullet takes the velocity from the difference.
    }

    std::vector<Part> parts = currentParts(center, rotation);
    const bool reshaped = !matches(parts);
    if (reshaped) rebuild(std::move(parts));
    if (isDynamic()) readMotion(seconds);
    // A new body always counts as reshaped, so it is left out here; otherwise each arrival would
    // wake the whole world.
    return !isNew && (moved || reshaped);
}

void SimulatedBody::writeScene() {
    if (!isDynamic()) return;

    const bool wasSleeping = std::exchange(rigidbody_->sleeping_, !body_.isActive());
    rigidbody_->velocity_ = fromBullet(body_.getLinearVelocity());
    rigidbody_->angularVelocity_ = fromBullet(body_.getAngularVelocity());
    // The step that sends a body to sleep still writes its final pose. From then on the pose
    // stands still and the component is left alone.
    if (wasSleeping && rigidbody_->sleeping_) return;

    const Quaternion rotation = fromBullet(body_.getOrientation());
    rigidbody_->moveRotation(rotation);
    // Undoes the sum in readScene. With no rotation, a centre at (0, 3, 0) and a centerOfMass_ of
    // (0, 1, 0), the position is (0, 2, 0).
    rigidbody_->movePosition(fromBullet(body_.getCenterOfMassPosition()) - rotation * centerOfMass_);
}

// Does nothing for static and kinematic bodies, which Bullet's activate() passes over.
void SimulatedBody::wake() {
    body_.activate();
}

// The list is empty for a rigid body that has no solid colliders or does not detect collisions;
// rebuild copes with that.
std::vector<SimulatedBody::Part> SimulatedBody::currentParts(Vector3 center, Quaternion rotation) const {
    std::vector<Handle<Collider>> colliders;
    if (loneCollider_) colliders = {loneCollider_};
    if (rigidbody_ && rigidbody_->detectCollisions()) colliders = rigidbody_->solidColliders();

    std::vector<Part> parts;
    for (const auto& collider : colliders) {
        Shape shape = collider->shape();
        // From the world's space into the body's: with the body's centre at (0, 5, 0) and no
        // rotation, a shape at (1, 5, 0) lands at (1, 0, 0).
        shape.center = rotation.inverse() * (shape.center - center);
        shape.rotation = rotation.inverse() * shape.rotation;
        // Bullet's triangle meshes are for bodies that do not move, so a rigid body gets the hull
        // of the same corners. The change has to come before matches compares the parts, or they
        // would differ at each step.
        if (rigidbody_ && shape.kind == Shape::Kind::Triangles) shape.kind = Shape::Kind::Hull;
        parts.push_back({collider, std::move(shape)});
    }
    return parts;
}

// The order of the parts counts too, as contacts are traced back by index. The initial mass_ of -1
// equals neither 0 nor a positive mass, so the first comparison fails and the body gets built.
bool SimulatedBody::matches(const std::vector<Part>& parts) const {
    const auto same = [](const Part& a, const Part& b) {
        return a.collider == b.collider && a.shape.hasFormOf(b.shape) &&
               engine::nearlySame(a.shape.center, b.shape.center) && nearlySame(a.shape.rotation, b.shape.rotation);
    };
    return mass_ == (isDynamic() ? rigidbody_->mass() : 0) && std::ranges::equal(parts, parts_, same);
}

void SimulatedBody::rebuild(std::vector<Part> parts) {
    // Bullet's contacts still refer to the old form, and the collision group is chosen on adding:
    // static and kinematic bodies do not meet one another. Hence the body leaves the world and is
    // added again at the end.
    if (body_.isInWorld()) world_.removeRigidBody(&body_);

    parts_ = std::move(parts);
    forms_.clear();
    for (const Part& part : parts_) forms_.push_back(makeBulletShape(part.shape));

    const bool isPlain = parts_.size() == 1 && engine::nearlySame(parts_[0].shape.center, {}) &&
                         nearlySame(parts_[0].shape.rotation, {});
    // One part that sits unturned at the centre is used as it is. Everything else gets a compound,
    // even no parts at all: an empty compound touches nothing, yet lets the body in, since
    // addRigidBody passes over a body without a shape.
    if (!isPlain) {
        auto compound = std::make_unique<btCompoundShape>(false);
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            compound->addChildShape(toBullet(parts_[i].shape.center, parts_[i].shape.rotation), forms_[i].get());
        }
        // The compound only points to the other forms, so they must stay in the list with it.
        // Being last, it is what forms_.back() picks.
        forms_.push_back(std::move(compound));
    }
    body_.setCollisionShape(forms_.back().get());

    mass_ = isDynamic() ? rigidbody_->mass() : 0;
    // Has to come before the collision flags, because a mass of 0 makes Bullet mark the body as
    // static, and a kinematic one has that mass too.
    body_.setMassProps(mass_, toBullet(isDynamic() ? rigidbody_->inertiaTensor() : Vector3::zero()));
    body_.updateInertiaTensor();

    const bool isKinematic = rigidbody_ && !isDynamic();
    const int kind = isDynamic()   ? btCollisionObject::CF_DYNAMIC_OBJECT
                     : isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                   : btCollisionObject::CF_STATIC_OBJECT;
    body_.setCollisionFlags(kind | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // A sleeping kinematic body would not get its velocity worked out. Force is needed for the way
    // back, as the plain setter does not lift DISABLE_DEACTIVATION.
    body_.forceActivationState(isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    // Bullet measures a kinematic body's motion from this transform. Setting it to the present
    // pose starts the body at rest, without a jump from where it was before.
    body_.setInterpolationWorldTransform(body_.getWorldTransform());
    world_.addRigidBody(&body_);
}

void SimulatedBody::readMotion(float seconds) {
    Rigidbody& source = *rigidbody_;
    const Vector3 linear = freedom(source.constraints(), RigidbodyConstraints::FreezePositionX);
    const Vector3 angular = freedom(source.constraints(), RigidbodyConstraints::FreezeRotationX);
    body_.setLinearFactor(toBullet(linear));
    body_.setAngularFactor(toBullet(angular));
    // Bullet turns the acceleration into a force with the current mass, which rebuild must
    // therefore have set already.
    body_.setGravity(toBullet(source.useGravity() ? Physics::gravity() : Vector3::zero()));

    // The pending change is emptied as it is read, so that a push counts for one step.
    const Vector3 velocity = source.velocity_ + std::exchange(source.velocityChange_, {});
    const Vector3 spin = source.angularVelocity_ + std::exchange(source.angularVelocityChange_, {});
    startVelocity_ = scale(slowed(velocity, source.drag(), seconds), linear);
    body_.setLinearVelocity(toBullet(startVelocity_));
    body_.setAngularVelocity(toBullet(scale(slowed(spin, source.angularDrag(), seconds), angular)));

    const bool continuous = source.collisionDetectionMode() != CollisionDetectionMode::Discrete && !parts_.empty();
    const float radius = continuous ? innerRadius(*body_.getCollisionShape()) : 0;
    // The swept test starts when a step's motion exceeds the threshold, and 0 turns it off. A
    // thinnest side of 0.2 gives a threshold of 0.1, passed above 5 units a second with steps of
    // 0.02 s, and a sphere of radius 0.05 that stays well inside the body.
    body_.setCcdMotionThreshold(radius);
    body_.setCcdSweptSphereRadius(radius / 2);

    // wake() also restarts Bullet's sleep timer, so calling it at each step would keep the body
    // from ever coming to rest. It is called for a pending change, or when Bullet's body sleeps
    // while the component does not.
    const bool pushed = velocity != source.velocity_ || spin != source.angularVelocity_;
    if (source.sleeping_) {
        body_.setActivationState(ISLAND_SLEEPING);
    } else if (pushed || !body_.isActive()) {
        wake();
    }
}

// Joints

/// Bullet's twin of a joint. Its frame has the joint's axis as x.
class SimulatedJoint {
public:
    SimulatedJoint(btDynamicsWorld& world, Joint& joint, btRigidBody& own, btRigidBody& connected);
    ~SimulatedJoint();
    SimulatedJoint(const SimulatedJoint&) = delete;
    SimulatedJoint& operator=(const SimulatedJoint&) = delete;

    /// Whether it still is what the joint between these bodies calls for.
    bool matches(const btRigidBody& own, const btRigidBody& connected) const;

    bool holds(const btRigidBody& body) const { return &body == &own_ || &body == &connected_; }

    /// Copies the joint's settings in.
    void readScene(float seconds);

    /// Destroys the joint if the step's load was too much for it.
    void breakIfOverloaded();

private:
    void setUpHinge(const HingeJoint& hinge);
    void setUpCharacter(const CharacterJoint& joint);
    void pullSpring(const SpringJoint& spring, float seconds);
    void limitTurn(int axis, float minDegrees, float maxDegrees, float bounciness);

    btDynamicsWorld& world_;
    Handle<Joint> joint_;
    // Anchor and axis as built into the constraint, for matches to compare with the joint's
    // present ones.
    Vector3 anchor_;
    Vector3 axis_;
    btRigidBody& own_;
    btRigidBody& connected_;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
    btJointFeedback load_;
    // The last force of a spring joint, negative when it pushes. It stays 0 for other joints.
    float springForce_ = 0;
};

namespace {

/// Bullet numbers a joint's freedoms: three of moving, then three of turning.
constexpr int firstTurn = 3;

/// Bullet's middle angle must stay clear of a right angle.
constexpr float widestSwing = 85;

/// With Bullet's usual ten, a motor slips under a load on a lever.
constexpr int solverIterations = 100;

// Taking y as cross(forward, axis) keeps x exactly on the axis even if the swing axis leans
// towards it. If the two are parallel there is no forward, and the shortest turn from x to the
// axis serves instead.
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
    // One world frame is expressed in the space of each body, so the two coincide now and later
    // angles are measured from this pose. A twin built anew starts again from zero.
    const btTransform frame = worldFrame(joint);
    constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(
        own, connected, own.getWorldTransform().inverse() * frame, connected.getWorldTransform().inverse() * frame);

    // Bullet fills this in when it solves the joint, but breakIfOverloaded also reads it for a
    // joint that is disabled or asleep.
    load_.m_appliedForceBodyA.setZero();
    load_.m_appliedTorqueBodyA.setZero();
    constraint_->setOverrideNumSolverIterations(solverIterations);
    constraint_->setJointFeedback(&load_);
    // True keeps the two joined bodies from colliding with each other.
    world_.addConstraint(constraint_.get(), true);
}

// A body that fell asleep hanging on the joint must wake to fall. The constraint leaves the world
// before its memory is freed.
SimulatedJoint::~SimulatedJoint() {
    world_.removeConstraint(constraint_.get());
    own_.activate();
    connected_.activate();
}

// False makes readJoints build a new twin. Limits, motors and springs are not compared, because
// readScene copies them in before each step.
bool SimulatedJoint::matches(const btRigidBody& own, const btRigidBody& connected) const {
    return &own == &own_ && &connected == &connected_ && anchor_ == joint_->anchor() && axis_ == joint_->axis();
}

// Must follow the reading of both bodies, as it uses their new masses and velocities. Bullet
// starts with the three moving freedoms locked, which holds the anchors together; pullSpring alone
// frees them.
void SimulatedJoint::readScene(float seconds) {
    // Between two bodies that cannot move there is nothing to solve.
    constraint_->setEnabled(own_.getInvMass() + connected_.getInvMass() > 0);
    if (!constraint_->isEnabled()) return;

    if (const auto hinge = joint_.as<HingeJoint>()) setUpHinge(*hinge);
    if (const auto character = joint_.as<CharacterJoint>()) setUpCharacter(*character);
    if (const auto spring = joint_.as<SpringJoint>()) pullSpring(*spring, seconds);
}

void SimulatedJoint::breakIfOverloaded() {
    const btVector3 lever = constraint_->getCalculatedTransformA().getOrigin() - own_.getCenterOfMassPosition();
    // The constraint's force also turns the body about its centre of mass. That share, lever x
    // force, is no strain on the joint and is taken off before comparing with breakTorque.
    const btVector3 torqueAtAnchor = load_.m_appliedTorqueBodyA - lever.cross(load_.m_appliedForceBodyA);
    const float force = load_.m_appliedForceBodyA.length() + std::abs(springForce_);
    // Only the component is destroyed. The twin stays in joints_ until readJoints runs again, so
    // step can call this while it walks the map.
    if (force > joint_->breakForce() || torqueAtAnchor.length() > joint_->breakTorque()) destroy(joint_);
}

void SimulatedJoint::setUpHinge(const HingeJoint& hinge) {
    const btVector3 axis = constraint_->getCalculatedTransformA().getBasis().getColumn(0);
    // Turning speed of the own body relative to the other about the hinge, in degrees a second
    // like the limits and motor settings it is compared with.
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
    // Without freeSpin the motor also brakes a hinge that turns too fast. Multiplying by the sign
    // makes the test work in both directions: a target of 90 and a speed of -120 give -120, so the
    // motor stays on.
    const bool coasting = motor.freeSpin && speed * sign(motor.targetVelocity) > std::abs(motor.targetVelocity);
    constraint_->enableMotor(firstTurn, hinge.useMotor() && !coasting);
    constraint_->setTargetVelocity(firstTurn, motor.targetVelocity * degreesToRadians);
    constraint_->setMaxMotorForce(firstTurn, motor.force);
    // Bullet does not solve sleeping bodies, so a running motor has to keep its body awake.
    if (hinge.useMotor() && motor.targetVelocity != 0) own_.activate();

    constraint_->enableSpring(firstTurn, hinge.useSpring());
    constraint_->setStiffness(firstTurn, hinge.spring().spring);
    constraint_->setDamping(firstTurn, hinge.spring().damper);
    constraint_->setEquilibriumPoint(firstTurn, hinge.spring().targetPosition * degreesToRadians);
}

void SimulatedJoint::setUpCharacter(const CharacterJoint& joint) {
    // swing1 turns about y, the middle angle, so a limit of 120 becomes 85. swing2 turns about z
    // and needs no such cap.
    const float swing1 = std::min(joint.swing1Limit().limit, widestSwing);
    const float swing2 = joint.swing2Limit().limit;
    // A freedom has one bounce value for both of its ends, so the larger of the two is taken.
    limitTurn(0, joint.lowTwistLimit().limit, joint.highTwistLimit().limit,
              std::max(joint.lowTwistLimit().bounciness, joint.highTwistLimit().bounciness));
    limitTurn(1, -swing1, swing1, joint.swing1Limit().bounciness);
    limitTurn(2, -swing2, swing2, joint.swing2Limit().bounciness);
}

/// Bullet has springs along axes only, so this one pulls by impulses and leaves the constraint wholly free.
void SimulatedJoint::pullSpring(const SpringJoint& spring, float seconds) {
    // A lower limit above the upper one frees a freedom, here all six. The constraint then bears
    // no load, and springForce_ alone decides whether the joint breaks.
    for (int freedom = 0; freedom < 2 * firstTurn; ++freedom) constraint_->setLimit(freedom, 1, -1);

    const btVector3 ownEnd = own_.getWorldTransform() * constraint_->getFrameOffsetA().getOrigin();
    const btVector3 otherEnd = connected_.getWorldTransform() * constraint_->getFrameOffsetB().getOrigin();
    const float length = ownEnd.distance(otherEnd);
    // The inner max keeps the clamp's range in order when maxDistance is below minDistance; the
    // spring then has the single rest length minDistance.
    const float stretch =
        length - clamp(length, spring.minDistance(), std::max(spring.minDistance(), spring.maxDistance()));
    // Cleared before the early return, so that a slack spring does not bring the last force to the
    // break test. Ends that coincide give no direction to pull in.
    springForce_ = 0;
    if (stretch == 0 || length == 0) return;

    const btVector3 ownLever = ownEnd - own_.getCenterOfMassPosition();
    const btVector3 otherLever = otherEnd - connected_.getCenterOfMassPosition();
    const btVector3 outward = (ownEnd - otherEnd) / length;
    // The step will add gravity only after this, so its gain in speed is counted now. For two
    // bodies under the same gravity it cancels out.
    const btVector3 fall = (own_.getGravity() - connected_.getGravity()) * seconds;
    const float speed =
        outward.dot(own_.getVelocityInLocalPoint(ownLever) - connected_.getVelocityInLocalPoint(otherLever) + fall);

    // Solved for the end of the step, so that no stiffness can make it blow up.
    const float resistance = spring.damper() + spring.spring() * seconds;
    const float inverseMass =
        own_.computeImpulseDenominator(ownEnd, outward) + connected_.computeImpulseDenominator(otherEnd, outward);
    // A spring of 1000000 without damper, stretched by 1 between bodies at rest without gravity,
    // with an inverse mass of 1 and 0.02 s, has a resistance of 20000. The force is 1000000 / 401,
    // about 2494, and the speed gained about 49.9, which closes 0.998 of the gap and does not
    // overshoot.
    springForce_ = (spring.spring() * stretch + resistance * speed) / (1 + resistance * seconds * inverseMass);
    // The impulses are equal and opposite. applyImpulse does not wake a body, so a sleeping one is
    // passed over.
    if (own_.isActive()) own_.applyImpulse(-outward * springForce_ * seconds, ownLever);
    if (connected_.isActive()) connected_.applyImpulse(outward * springForce_ * seconds, otherLever);
}

void SimulatedJoint::limitTurn(int axis, float minDegrees, float maxDegrees, float bounciness) {
    constraint_->setLimit(firstTurn + axis, minDegrees * degreesToRadians, maxDegrees * degreesToRadians);
    constraint_->setBounce(firstTurn + axis, bounciness);
}

// The world

namespace {

/// Faster than this, in units a second, a contact slides and has dynamic friction.
constexpr float slidingSpeed = 0.1f;

/// Slower impacts do not bounce, which lets a bouncy body come to rest.
constexpr float leastBounceSpeed = 1;

// Null means that there is no material to be had: the object is no rigid body, the index fits no
// part, or the collider has none.
const PhysicMaterial* materialAt(const btCollisionObjectWrapper& wrapper, int part) {
    const auto* body = btRigidBody::upcast(wrapper.getCollisionObject());
    const Collider* collider = body ? SimulatedBody::colliderAt(*body, part) : nullptr;
    return collider ? collider->material().get() : nullptr;
}

btVector3 velocityAt(const btCollisionObjectWrapper& wrapper, const btVector3& point) {
    const auto* body = btRigidBody::upcast(wrapper.getCollisionObject());
    return body ? body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()) : btVector3(0, 0, 0);
}

/// Bullet knows one material for each body; ours belong to the colliders.
bool combineMaterials(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int partA,
                      const btCollisionObjectWrapper* b, int, int partB) {
    const btVector3& point = contact.getPositionWorldOnB();
    // The cross product with the unit normal leaves the sideways speed. A relative velocity of (3,
    // -4, 0) on a normal of (0, 1, 0) gives a length of 3, which counts as sliding; the 4 of the
    // impact drops out.
    const btVector3 slip = (velocityAt(*a, point) - velocityAt(*b, point)).cross(contact.m_normalWorldOnB);
    const PhysicMaterial* first = materialAt(*a, partA);
    const PhysicMaterial* second = materialAt(*b, partB);
    contact.m_combinedFriction = PhysicMaterial::frictionBetween(first, second, slip.length() > slidingSpeed);
    contact.m_combinedRestitution = PhysicMaterial::bouncinessBetween(first, second);
    return true;
}

struct OverlapResult : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports points that are merely near, with a positive distance. One point
        // that touches or goes deeper is enough.
        overlaps |= contact.getDistance() <= 0;
        return 0;
    }

    bool overlaps = false;
};

/// Whether it is on a body or a character. Two colliders that are not never meet.
bool isMobile(const Collider& collider) {
    const auto body = collider.attachedRigidbody();
    return body ? body->detectCollisions() : dynamic_cast<const CharacterController*>(&collider) != nullptr;
}

// Picks the colliders that get a static twin of their own. One whose rigid body is disabled is
// among them. Triggers are not, and findOverlaps tests them without the world.
bool isLoneSolid(const Collider& collider) {
    const auto* character = dynamic_cast<const CharacterController*>(&collider);
    const auto body = collider.attachedRigidbody();
    return !collider.isTrigger() && !(body && body->enabled()) && (!character || character->detectCollisions());
}

// The number of transforms above the body's: 0 for a root, 1 for its child.
int depthOf(const Rigidbody* body) {
    int depth = 0;
    for (auto parent = body->transform().parent(); parent; parent = parent->parent()) ++depth;
    return depth;
}

// Owns Bullet's world and the twins, which are matched to the enabled components by instance id
// before each step. Changes made to the scene between steps thus reach Bullet at the next step,
// and its results go back into the components.
class BulletSimulation : public Simulation {
public:
    BulletSimulation() {
        // A single global for the whole process. Bullet calls it for objects with
        // CF_CUSTOM_MATERIAL_CALLBACK, which rebuild sets.
        gContactAddedCallback = combineMaterials;
        world_.getSolverInfo().m_restitutionVelocityThreshold = leastBounceSpeed;
        world_.setApplySpeculativeContactRestitution(true);
    }

    void step(float seconds) override {
        // Bodies come before joints, because readMotion overwrites the velocities that a spring's
        // impulses change, and because new joints take their frames from the bodies' poses.
        readBodies(seconds);
        readJoints(seconds);
        // With 0 substeps Bullet makes one step of exactly this length and does not split or save
        // up time.
        world_.stepSimulation(seconds, 0);
        writeBodies();
        for (auto& [id, joint] : joints_) joint.breakIfOverloaded();

        findContacts();
        // Works on the components' shapes, so the step's poses must have been written back by now.
        findOverlaps();
        events_.fire();
    }

private:
    void readBodies(float seconds) {
        std::map<int, Component*> owners;
        for (Rigidbody* body : Rigidbody::allEnabled()) owners[body->instanceId()] = body;
        for (Collider* collider : Collider::allEnabled()) {
            if (isLoneSolid(*collider)) owners[collider->instanceId()] = collider;
        }

        const auto isGone = [&](const auto& entry) { return !owners.contains(entry.first); };
        // Joints refer to their bodies and wake them on destruction, so they have to go before the
        // bodies do.
        for (auto& entry : bodies_) {
            if (isGone(entry))
                std::erase_if(joints_, [&](auto& joint) { return joint.second.holds(entry.second.bullet()); });
        }
        bool disturbed = std::erase_if(bodies_, isGone) > 0;

        for (const auto& [id, owner] : owners) {
            // A twin is built in place for a new id and found for a known one. The map keeps
            // addresses stable, which joints and user pointers need, and |= calls readScene even
            // when disturbed is already true.
            disturbed |= bodies_.try_emplace(id, world_, *owner).first->second.readScene(seconds);
        }

        // What slept may have lost its support.
        if (disturbed) {
            for (auto& [id, body] : bodies_) body.wake();
        }
    }

    // Null for an empty handle and for a body without a twin, such as a disabled one.
    btRigidBody* twinOf(const Handle<Rigidbody>& body) {
        const auto entry = body ? bodies_.find(body->instanceId()) : bodies_.end();
        return entry == bodies_.end() ? nullptr : &entry->second.bullet();
    }

    void readJoints(float seconds) {
        std::set<int> inUse;
        for (Joint* joint : Joint::allEnabled()) {
            btRigidBody* own = twinOf(joint->sceneObject().getComponent<Rigidbody>());
            // A joint with no connected body hangs on ground_. One whose connected body has no
            // twin is skipped, not hung on the ground.
            btRigidBody* connected = joint->connectedBody() ? twinOf(joint->connectedBody()) : &ground_;
            if (!own || !connected || own == connected) continue;

            const int id = joint->instanceId();
            // The old twin must go first, since try_emplace keeps an entry that exists.
            if (joints_.contains(id) && !joints_.at(id).matches(*own, *connected)) joints_.erase(id);
            joints_.try_emplace(id, world_, *joint, *own, *connected).first->second.readScene(seconds);
            inUse.insert(id);
        }
        // Skipped joints are not in the set either, so their twins go together with those of
        // joints that are gone or disabled.
        std::erase_if(joints_, [&](const auto& entry) { return !inUse.contains(entry.first); });
    }

    /// Parents first, because moving one moves the bodies below it.
    void writeBodies() {
        std::vector<Rigidbody*> bodies = Rigidbody::allEnabled();
        std::ranges::stable_sort(bodies, {}, depthOf);
        // at() throws for an unknown id, so each enabled body must have passed through readBodies
        // in this same step.
        for (const Rigidbody* body : bodies) bodies_.at(body->instanceId()).writeScene();
    }

    void findContacts() {
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
            for (int j = 0; j < manifold.getNumContacts(); ++j) noteContact(manifold, manifold.getContactPoint(j));
        }
    }

    void noteContact(const btPersistentManifold& manifold, const btManifoldPoint& contact) {
        Collider* a = SimulatedBody::colliderAt(*manifold.getBody0(), contact.m_index0);
        Collider* b = SimulatedBody::colliderAt(*manifold.getBody1(), contact.m_index1);
        if (!a || !b) return;
        // Bullet keeps points for bodies that are only close. With offsets of 0.01 each, a point
        // 0.05 apart is dropped unless the solver already pushed there.
        if (contact.getDistance() > a->contactOffset() + b->contactOffset() && contact.getAppliedImpulse() <= 0) return;

        const auto velocityOf = [](const btCollisionObject* object) {
            return static_cast<const SimulatedBody*>(object->getUserPointer())->startVelocity();
        };
        // The velocities from before the step are used, because the solver has by now taken the
        // impact out of the present ones. The result is that of the second body relative to the
        // first.
        events_.addContact(*a, *b, {fromBullet(contact.getPositionWorldOnB()), fromBullet(contact.m_normalWorldOnB)},
                           velocityOf(manifold.getBody1()) - velocityOf(manifold.getBody0()));
    }

    void findOverlaps() {
        for (Collider* trigger : Collider::allEnabled()) {
            if (!trigger->isTrigger()) continue;

            const Bounds area = trigger->bounds();
            // Goes through ordered pairs, so two triggers that meet are noted once from each side.
            for (Collider* other : Collider::allEnabled()) {
                const bool mayMeet =
                    other != trigger && (isMobile(*trigger) || isMobile(*other)) &&
                    (!other->attachedRigidbody() || other->attachedRigidbody() != trigger->attachedRigidbody());
                // The cheap test of the bounds comes first, as overlap builds two Bullet shapes
                // for each call.
                if (mayMeet && area.intersects(other->bounds()) && overlap(*trigger, *other)) {
                    events_.addOverlap(*trigger, *other);
                }
            }
        }
    }

    // The two objects need not be in the world for this test. They lack the material flag, so
    // combineMaterials is not called for them.
    bool overlap(const Collider& a, const Collider& b) {
        LooseShape first(a.shape());
        LooseShape second(b.shape());
        OverlapResult result;
        world_.contactPairTest(&first.object(), &second.object(), result);
        return result.overlaps;
    }

    // The order of these members matters: each part of the world is built from those above it, and
    // the twins below must be destroyed while the world still stands, since they remove themselves
    // from it.
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    // With a mass of 0 it does not move, and it is never added to the world, so nothing collides
    // with it.
    btRigidBody ground_{0, nullptr, nullptr};  ///< What a joint without a connected body hangs on.

    // By instance id. The joints come last, to be destroyed before their bodies.
    std::map<int, SimulatedBody> bodies_;
    std::map<int, SimulatedJoint> joints_;
    ContactEvents events_;
};

}  // namespace

// What the other sources ask of Bullet

Vector3 turnedUnitInertia(const Shape& shape, Quaternion turn) {
    // Inertia of a mass of 1 about the shape's origin, turned as R * diag(own) * R transposed,
    // with only the diagonal kept. A quarter turn about z makes (2, 1, 3) of (1, 2, 3). The shape
    // must not be one of triangles, for which Bullet has no local inertia.
    btVector3 own;
    makeBulletShape(shape)->calculateLocalInertia(1, own);
    const btMatrix3x3 basis = toBullet({}, turn).getBasis();
    const btMatrix3x3 turned = basis.scaled(own) * basis.transpose();
    return {turned[0][0], turned[1][1], turned[2][2]};
}

Vector3 closestInHull(Vector3 point, const std::vector<Vector3>& corners) {
    if (corners.empty()) return {};

    btConvexHullShape hull(&corners.front().x, static_cast<int>(corners.size()), sizeof(Vector3));
    const btSphereShape probe(0);
    btGjkEpaSolver2::sResults result;
    // A sphere of radius 0 stands for the point. Distance is false when the point lies inside the
    // hull, and the point is then its own closest one.
    const bool apart = btGjkEpaSolver2::Distance(&hull, btTransform::getIdentity(), &probe, toBullet(point, {}),
                                                 btVector3(1, 0, 0), result);
    return apart ? fromBullet(result.witnesses[0]) : point;
}

// The capsule stays upright: its rotation is not used. One result serves all obstacles, so a later
// one replaces the hit only if it is nearer. With a motion of (0, -4, 0), a fraction of 0.25 means
// contact after 1 unit.
SweepHit sweepCapsule(const Shape& capsule, Vector3 motion, const std::vector<Shape>& obstacles) {
    const btCapsuleShape form(capsule.radius, 2 * capsule.halfLength);
    const btTransform from = toBullet(capsule.center, {});
    const btTransform to = toBullet(capsule.center + motion, {});
    SweepResult result(from.getOrigin(), to.getOrigin());
    for (const Shape& shape : obstacles) {
        LooseShape obstacle(shape);
        btCollisionObject& object = obstacle.object();
        btCollisionWorld::objectQuerySingle(&form, from, to, &object, object.getCollisionShape(),
                                            object.getWorldTransform(), result, 0);
    }
    // Without a hit the fraction is 1, and point and normal mean nothing. The obstacles' objects
    // are gone by now, so only values copied into the result may be read, not its object pointer.
    return {result.m_closestHitFraction, result.hasHit(), fromBullet(result.m_hitPointWorld),
            fromBullet(result.m_hitNormalWorld)};
}

std::unique_ptr<Simulation> Simulation::create() {
    return std::make_unique<BulletSimulation>();
}

}  // namespace engine
