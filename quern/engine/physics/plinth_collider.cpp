/*
 * Puts an engine collider behind the framework's interfaces, with a 2D variant for casts and
 * bounds in the plane. The public handles `Collider` and `RigidBody` must be set before the
 * methods that go through them are called. Materials are translated both ways: reading looks up
 * the framework's material in the resource collector, while writing passes on the engine material
 * it wraps.
 */
#include "quern/engine/physics/plinth_collider.h"

#include "quern/core/not_implemented.h"
#include "quern/core/xml_node.h"
#include "quern/engine/effects/physic_material_extended.h"
#include "quern/engine/extensions/bounds_extensions.h"
#include "quern/engine/physics/contacts.h"
#include "quern/engine/physics/plinth_body.h"
#include "quern/engine/resources/resource_collector.h"
#include "quern/geometry/vmath_vectors.h"

namespace quern::physics {

// Gives none while there is no resource collector, so none does not prove that the engine collider
// lacks a material.
Handle<physicMaterialExtended> plinthCollider::material() const {
    const auto& collector = resourceCollector::singleton;
    return collector ? collector->FindPhysicMaterialExtended(PhysicMaterial()) : nullptr;
}

// Passing none clears the engine collider's material.
void plinthCollider::setMaterial(const Handle<physicMaterialExtended>& material) {
    setPhysicMaterial(material ? material->Material : nullptr);
}

// Needs `RigidBody` to be set and to have its engine body.
float plinthCollider::calculateInertia() const {
    return planarInertia(*RigidBody->Body());
}

// Writes through to this object's own engine collider. The body, the cache and the collider handle
// are not taken over.
void plinthCollider::Clone(const plinthCollider& other) {
    setEnabled(other.enabled());
    const Handle<physicMaterialExtended> theirs = other.material();
    setMaterial(theirs ? theirs : resourceCollector::singleton->DefaultPhysicMaterial);
}

xmlNode plinthCollider::saveState() const {
    throw notImplementedError();
}

void plinthCollider::LoadState(const xmlNode&) {
    throw notImplementedError();
}

xmlNode plinthCollider::toXml() const {
    throw notImplementedError();
}

void plinthCollider::fromXml(const xmlNode&) {
    throw notImplementedError();
}

float PlinthCollider2::collisionExtendZ() const {
    throw notImplementedError();
}

void PlinthCollider2::setCollisionExtendZ(float) {
    throw notImplementedError();
}

aabb2 PlinthCollider2::getBounds2() const {
    return plinthExtensions::bounds2(Collider->bounds());
}

bool PlinthCollider2::Raycast(const ray2& ray, float distance, raycastHit2& hit) const {
    const auto found = Collider->raycast({ray.origin, ray.direction}, distance);
    // `set` takes a collider along with the hit, so the present one is handed back to keep it. The
    // default hit stands in on a miss, unlike the manager's casts, which then leave `hit` alone.
    hit.set(found.value_or(engine::RaycastHit{}), hit.collider);
    return found.has_value();
}

// From (1, 1) to (1, 4) this casts along (0, 1) over a distance of 3.
bool PlinthCollider2::Linecast(Vector2 start, Vector2 end, raycastHit2& hit) const {
    return Raycast({start, vmath::normalized(end - start)}, engine::distance(start, end), hit);
}

}  // namespace quern::physics
