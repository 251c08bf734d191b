#pragma once

#include "engine/physics/collider.h"
#include "quern/engine/physics/physics_interfaces.h"
#include "quern/geometry/ray2.h"

namespace quern::physics {

class plinthBody;

/// An engine collider behind the framework's interfaces.
class plinthCollider : public engine::Object, public virtual iCollider {
public:
    plinthCollider() = default;
    /// Takes the object's component cache, if it has one.
    explicit plinthCollider(const engine::SceneObject& object) : _cache(object.getComponent<quern::componentCache>()) {}
    explicit plinthCollider(Handle<quern::componentCache> cache) : _cache(std::move(cache)) {}

    const std::string& name() const override { return Collider->name(); }
    void setName(std::string name) override { Collider->sceneObject().setName(name); }

    /// These go through the cache.
    Handle<quern::componentCache> componentCache() const override { return _cache; }
    engine::SceneObject& sceneObject() const { return _cache->sceneObject(); }
    int layer() const override { return sceneObject().layer(); }
    void setLayer(int layer) { sceneObject().setLayer(layer); }

    /// The framework's material that is linked to the engine's, or none.
    Handle<physicMaterialExtended> material() const override;
    void setMaterial(const Handle<physicMaterialExtended>& material) override;
    const Handle<engine::PhysicMaterial>& PhysicMaterial() const { return Collider->material(); }
    void setPhysicMaterial(const Handle<engine::PhysicMaterial>& material) { Collider->setMaterial(material); }

    bool enabled() const override { return Collider->enabled(); }
    void setEnabled(bool enabled) override { Collider->setEnabled(enabled); }

    Handle<engine::Object> parent() const override { return RigidBody.object(); }
    /// That of its body.
    float calculateInertia() const override;

    /// Takes the other's enabled flag and material; the scene's default one when it has none.
    virtual void Clone(const plinthCollider& other);

    /// A collider has no stored form: these throw `notImplementedError`.
    xmlNode saveState() const;
    void LoadState(const xmlNode& node);
    xmlNode toXml() const;
    void fromXml(const xmlNode& node);
    void Deserialized() {}

    Handle<engine::Collider> Collider;
    Handle<plinthBody> RigidBody;

private:
    Handle<quern::componentCache> _cache;
};

/// The same in the plane z = 0.
class PlinthCollider2 : public plinthCollider, public virtual iCollider2 {
public:
    using plinthCollider::plinthCollider;

    int collisionLayerIndex() const override { return _collisionLayerIndex; }
    void setCollisionLayerIndex(int index) override { _collisionLayerIndex = index; }
    float collisionPositionZ() const override { return 0; }
    void setCollisionPositionZ(float) override {}
    /// These two throw `notImplementedError`.
    float collisionExtendZ() const override;
    void setCollisionExtendZ(float extent) override;

    Vector2 getCenter2() const override { return Collider->bounds().center.xy(); }
    aabb2 getBounds2() const override;
    Handle<iRigidBody2> body() const override { return getParent<iRigidBody2>(); }

    /// Whether its bounds hold the point.
    bool Contains(Vector2 point) const { return Collider->bounds().contains(point); }
    /// Casts at this collider alone. A miss writes zeros into `hit`, whose collider stays either way.
    bool Raycast(const ray2& ray, float distance, raycastHit2& hit) const;
    bool Linecast(Vector2 start, Vector2 end, raycastHit2& hit) const;

private:
    int _collisionLayerIndex = 0;
};

}  // namespace quern::physics
