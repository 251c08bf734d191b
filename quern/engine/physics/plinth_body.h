#pragma once

#include <memory>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "quern/engine/physics/physics_interfaces.h"

namespace quern::physics {

class PlinthCollider2;

/// An engine body behind the framework's interfaces. All but `isKinematic` need the body to be set.
class plinthBody : public engine::Object, public virtual iRigidBody {
public:
    const Handle<engine::Rigidbody>& Body() const { return _body; }
    void setBody(const Handle<engine::Rigidbody>& body);

    const std::string& name() const override { return _body->name(); }
    void setName(std::string name) override { sceneObject().setName(name); }
    engine::SceneObject& sceneObject() const override { return _body->sceneObject(); }
    quern::componentCache& componentCache() const override { return *_componentCache; }
    void cacheComponents() override;

    bool isEnabled() const override { return sceneObject().activeInHierarchy(); }
    bool isKinematic() const override { return !_body || _body->isKinematic(); }
    void setKinematic(bool kinematic) override { _body->setKinematic(kinematic); }
    bool isPushable() const override { return !isKinematic(); }

    /// Only movement in the plane counts.
    bool isMoving() const override;
    float speed() const override { return _body->velocity().length(); }
    float speedSquared() const override { return _body->velocity().lengthSquared(); }
    void stopMovement() override { resetForces(); }
    void resetForces() override;

    float mass() const override { return _body->mass(); }
    void setMass(float mass) override;
    float massInverse() const override { return _kMass; }
    float drag() const override { return _body->drag(); }
    void setDrag(float drag) override { _body->setDrag(drag); }
    float angularDrag() const override { return _body->angularDrag(); }
    void setAngularDrag(float drag) override { _body->setAngularDrag(drag); }

    bool useGravity() const override { return _body->useGravity(); }
    void setUseGravity(bool use) override { _body->setUseGravity(use); }
    bool detectCollisions() const override { return _body->detectCollisions(); }
    void setDetectCollisions(bool detect) override { _body->setDetectCollisions(detect); }
    /// Reports `detectCollisions` alone. Setting the flags throws `notImplementedError`.
    bodyFlags flags() const override { return detectCollisions() ? bodyFlags::detectCollisions : bodyFlags::none; }
    void setFlags(bodyFlags flags);

    bool isSleeping() const override { return _body->isSleeping(); }
    void sleep() override { _body->sleep(); }
    void wakeUp() override { _body->wakeUp(); }

    /// A collider as a `T`; none when it is not one.
    template <class T>
    Handle<T> GetCollider(int index) const {
        return getICollider(index).template as<T>();
    }

    /// Takes another body's mass and kinematic flag, and wakes up.
    void clone(iCloneable* source) override;
    /// The kinematic flag, in an element named after the class.
    xmlNode saveStateXml() const override;
    /// Throws `notImplementedError`.
    virtual xmlNode toXml() const;

    void onInitialize(iCloneable*) override {}
    void onCreated(iCloneable*) override {}
    void onCloned() override {}
    void loadReferences(iObject*) override {}
    void unloadReferences() override {}
    void loadStateXml(const xmlNode&) override {}
    virtual void fromXml(const xmlNode&) {}
    virtual void deserialized() {}

private:
    Handle<engine::Rigidbody> _body;
    Handle<quern::componentCache> _componentCache;
    float _kMass = 1;
};

/// The same in the plane z = 0, with its colliders.
class plinthBody2 : public plinthBody, public virtual iRigidBody2 {
public:
    /// Appends the collider and becomes its body. Null is ignored.
    void AddCollider(std::shared_ptr<PlinthCollider2> collider);
    int colliderCount() const override { return static_cast<int>(_colliders.size()); }
    Handle<iCollider2> getCollider(int index) const override;
    Handle<iCollider> getICollider(int index) const override { return getCollider(index); }
    void setAllCollidersEnabled(bool on) override;
    void setAllCollidersLayerIndex(std::uint8_t layer) override;
    void setAllCollidersZ(float) override {}
    /// The box around all colliders; empty, at the origin, without any.
    aabb2 getBounds2() const override;

    /// Only kept; nothing here calls it.
    Handle<iCollisionReciever2> iCollisionReciever() const override { return _reciever; }
    void setICollisionReciever(const Handle<iCollisionReciever2>& reciever) override { _reciever = reciever; }

    /// Setting the position puts it at z = 0, while moving keeps z.
    Vector2 position2() const override { return Body()->position().xy(); }
    void setPosition2(Vector2 position) override { Body()->movePosition(position); }
    void move(Vector2 amount) override { Body()->movePosition(Body()->position() + amount); }

    /// The two setters add to the velocity, at the next fixed step. `addVelocity` adds at once.
    Vector2 velocity2() const override { return Body()->velocity().xy(); }
    /// Replaces x and y of the velocity; z is kept.
    void setVelocity(Vector2 velocity) override;
    float angularVelocity() const override { return Body()->angularVelocity().z; }
    /// Replaces z of the angular velocity.
    void setAngularVelocity(float velocity) override;
    void addVelocity(Vector2 velocity) override { Body()->setVelocity(Body()->velocity() + velocity); }

    /// The sum of the resistances to turning about x and y.
    float Inertia() const;
    float getInertiaInverse() const override { return 1 / Inertia(); }

    /// Forces by the engine's modes.
    void Accelerate(Vector2 acceleration) { AddForce(acceleration, engine::ForceMode::Acceleration); }
    void AddForce(Vector2 force, engine::ForceMode mode = engine::ForceMode::Force) { Body()->addForce(force, mode); }
    void AddForceRelative(Vector2 force, engine::ForceMode mode) { Body()->addRelativeForce(force, mode); }
    void AddForceAtPosition(Vector2 force, Vector2 position, engine::ForceMode mode);

    /// The same by the framework's.
    void addImpulse(Vector2 force) override { AddForce(force, engine::ForceMode::Impulse); }
    void addForce(Vector2 force, forceType mode) override;
    void addForceRelative(Vector2 force, forceType mode) override;
    void addForceAtPosition(Vector2 force, Vector2 position, forceType mode) override;

private:
    std::vector<std::shared_ptr<PlinthCollider2>> _colliders;
    Handle<iCollisionReciever2> _reciever;
};

/// The object's component cache, which is added if it has none.
Handle<componentCache> getOrAddCache(engine::SceneObject& object);

/// |x| + |y| of a body's inertia tensor.
float planarInertia(const engine::Rigidbody& body);

}  // namespace quern::physics
