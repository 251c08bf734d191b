/*
 * Fills and draws ray hits and contacts, and collects a collision's contacts in a list whose size
 * is fixed beforehand. `add` overwrites the next slot and raises `count`, while `clear` and `set`
 * only put `count` back to 0, so the slots are reused and old entries keep their collider handles
 * until overwritten.
 */
#include "quern/engine/physics/contacts.h"

#include <limits>

#include "engine/graphics/debug_draw.h"
#include "engine/physics/collider.h"

namespace quern::physics {
namespace {

// With force 2 and masses 3 for A and 5 for B, A's impact is 10 and B's is 6. If B is kinematic
// its mass is passed over, and A's impact becomes 2 * 3 = 6.
float impactMass(const iRigidBody2& own, const iRigidBody2& other) {
    return other.isKinematic() ? own.mass() : other.mass();
}

}  // namespace

void raycastHit2::clear() {
    collider = nullptr;
    // The greatest float lets a hit at any lesser distance compare as nearer.
    distance = std::numeric_limits<float>::max();
}

void raycastHit2::set(Vector2 point_, Vector2 normal_, float distance_, const Handle<engine::Object>& collider_) {
    *this = {point_, normal_, distance_, collider_};
}

void raycastHit2::set(float pX, float pY, float nX, float nY, float distance_,
                      const Handle<engine::Object>& collider_) {
    set({pX, pY}, {nX, nY}, distance_, collider_);
}

void raycastHit2::set(const engine::RaycastHit& hit, const Handle<engine::Object>& collider_) {
    set(hit.point.xy(), hit.normal.xy(), hit.distance, collider_);
}

void raycastHit2::debugDraw(engine::Color color, float duration) const {
    engine::DebugDraw::ray(point, normal, color, duration);
}

// Both colliders need a body, since the masses are read through it.
void contactPoint2::set(Vector2 point_, Vector2 normal_, const Handle<iCollider2>& a_, const Handle<iCollider2>& b_,
                        float impactForce, float drag_) {
    *this = {.a = a_,
             .b = b_,
             .point = point_,
             .normal = normal_,
             .impactA = impactForce * impactMass(*a_->body(), *b_->body()),
             .impactB = impactForce * impactMass(*b_->body(), *a_->body()),
             .drag = drag_};
}

void contactPoint2::debugDraw(engine::Color color, float duration) const {
    engine::DebugDraw::ray(point, normal, color, duration);
}

void collision2::setCapacity(int capacity) {
    // This sets the size, not just reserved space, because `add` writes to slots that must already
    // exist.
    contacts.assign(capacity, {});
    count = 0;
}

void collision2::clear() {
    count = 0;
    other = nullptr;
}

void collision2::set(const Handle<iRigidBody>& other_, Vector2 relativeVelocity_) {
    count = 0;
    other = other_;
    relativeVelocity = relativeVelocity_;
}

void collision2::add(Vector2 point, Vector2 normal, const Handle<iCollider2>& a, const Handle<iCollider2>& b,
                     float impactForce, float drag) {
    // A full list throws here, before `count` is raised, so the count stays right.
    contacts.at(count).set(point, normal, a, b, impactForce, drag);
    ++count;
}

void collision2::impactMaterials() const {
    for (int i = 0; i < count; ++i) onImpact(contacts.at(i));
}

std::pair<Handle<physicMaterialExtended>, Handle<physicMaterialExtended>> collision2::onImpact(
    const contactPoint2& contact) {
    return {contact.a->material(), contact.b->material()};
}

}  // namespace quern::physics
