/*
 * Builds world-space shapes from each collider's own measures and its transform, and keeps the
 * list of enabled colliders. Bounds, rays and nearest points all go through the virtual `shape()`,
 * which is computed afresh at each call, so a moved or rescaled object needs no update. The enable
 * and disable hooks maintain the list that `allEnabled` hands out.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/mesh.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Bare pointers that own nothing: a collider has to be disabled before it is destroyed.
std::vector<Collider*> enabledColliders;

Vector3 absolute(Vector3 v) {
    return max(v, -v);
}

// Fills in only the placement; the caller adds the measures or corners.
Shape placedShape(Shape::Kind kind, const Transform& transform, Vector3 center) {
    return {.kind = kind, .center = transform.transformPoint(center), .rotation = transform.rotation()};
}

}  // namespace

void Collider::describe(TypeBuilder<Collider>& type) {
    type.field("isTrigger", &Collider::isTrigger_)
        .field("material", &Collider::material_)
        .field("contactOffset", &Collider::contactOffset_)
        .order(Physics::hookOrder);
}

// This is the live list, so enabling or disabling a collider while looping over it invalidates the
// loop.
const std::vector<Collider*>& Collider::allEnabled() {
    return enabledColliders;
}

Bounds Collider::bounds() const {
    return shape().bounds();
}

std::optional<RaycastHit> Collider::raycast(const Ray& ray, float maxDistance) {
    if (!isActiveAndEnabled()) return std::nullopt;

    const auto entry = shape().raycast(ray);
    // A hit at exactly `maxDistance` still counts.
    if (!entry || entry->distance > maxDistance) return std::nullopt;
    return RaycastHit{this, ray.pointAt(entry->distance), entry->normal, entry->distance};
}

Vector3 Collider::closestPoint(Vector3 point) const {
    return shape().closestPoint(point);
}

Handle<Rigidbody> Collider::attachedRigidbody() const {
    return sceneObject().getComponentInParent<Rigidbody>();
}

void Collider::onEnable() {
    enabledColliders.push_back(this);
}

void Collider::onDisable() {
    std::erase(enabledColliders, this);
}

void BoxCollider::describe(TypeBuilder<BoxCollider>& type) {
    type.base<Collider>().field("size", &BoxCollider::size_).field("center", &BoxCollider::center_);
}

Shape BoxCollider::shape() const {
    Shape box = placedShape(Shape::Kind::Box, transform(), center_);
    // Extents are half sizes and must not be negative, even on a mirrored object: size 2 at scale
    // -3 gives 3.
    box.extents = absolute(scale(size_, transform().worldScale())) / 2;
    return box;
}

void SphereCollider::describe(TypeBuilder<SphereCollider>& type) {
    type.base<Collider>().field("radius", &SphereCollider::radius_).field("center", &SphereCollider::center_);
}

Shape SphereCollider::shape() const {
    const Vector3 factors = absolute(transform().worldScale());
    // A ball is stored as a capsule whose `halfLength` is left alone.
    Shape ball = placedShape(Shape::Kind::Capsule, transform(), center_);
    ball.radius = std::abs(radius_) * std::max({factors.x, factors.y, factors.z});
    return ball;
}

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& type) {
    type.base<Collider>()
        .field("radius", &CapsuleCollider::radius_)
        .field("height", &CapsuleCollider::height_)
        .field("direction", &CapsuleCollider::direction_)
        .field("center", &CapsuleCollider::center_);
}

Shape CapsuleCollider::shape() const {
    // Keeps the index within the vector: a direction of 5 is taken as 2.
    const int along = std::clamp(direction_, 0, 2);
    Vector3 axis;
    axis[along] = 1;

    const Vector3 factors = absolute(transform().worldScale());
    Shape capsule = placedShape(Shape::Kind::Capsule, transform(), center_);
    // The shape's own axis is y. Multiplying on the right tips it within the object's space,
    // before the object's rotation applies.
    capsule.rotation *= Quaternion::fromTo(Vector3::up(), axis);
    // The two axes across the capsule; for y (1) these are z (2) and x (0).
    capsule.radius = std::abs(radius_) * std::max(factors[(along + 1) % 3], factors[(along + 2) % 3]);
    // Takes the cap off the half height: height 2 and radius 0.5 leave 0.5. A height below the
    // diameter leaves 0, a ball.
    capsule.halfLength = std::max(height_ * factors[along] / 2 - capsule.radius, 0.0f);
    return capsule;
}

void MeshCollider::describe(TypeBuilder<MeshCollider>& type) {
    type.base<Collider>().field("mesh", &MeshCollider::mesh_).field("convex", &MeshCollider::convex_);
}

// Walks the whole mesh at each call, and so do the queries built on it.
Shape MeshCollider::shape() const {
    Shape solid = placedShape(convex_ ? Shape::Kind::Hull : Shape::Kind::Triangles, transform(), {});
    if (!mesh_) return solid;

    const Vector3 factors = transform().worldScale();
    for (const auto index : mesh_->triangles()) {
        // Corners are scaled but not turned or moved, as the shape carries its rotation and centre
        // apart. The scale keeps its sign, so a mirrored object mirrors its mesh.
        solid.corners.push_back(scale(mesh_->vertices().at(static_cast<std::size_t>(index)), factors));
    }
    return solid;
}

}  // namespace engine
