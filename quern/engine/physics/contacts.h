#pragma once

#include <vector>

#include "engine/math/color.h"
#include "quern/engine/physics/physics_interfaces.h"

namespace quern::physics {

/// Where a ray met something in the plane.
struct raycastHit2 {
    raycastHit2() = default;
    raycastHit2(Vector2 point, Vector2 normal, float distance = 0, Handle<engine::Object> collider = {})
        : collider(std::move(collider)), point(point), normal(normal), distance(distance) {}

    /// No collider, at the greatest distance there is. Point and normal stay.
    void clear();

    void set(Vector2 point_, Vector2 normal_, float distance_, const Handle<engine::Object>& collider_);
    void set(float pX, float pY, float nX, float nY, float distance_, const Handle<engine::Object>& collider_);
    void set(const engine::RaycastHit& hit, const Handle<engine::Object>& collider_);

    /// The point that far out along the normal.
    Vector2 getPointFromSurface(float d) const { return point + normal * d; }
    /// Shows the normal.
    void debugDraw(engine::Color color = engine::Color::red(), float duration = 0) const;

    Handle<engine::Object> collider;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
};

/// Where two colliders touch.
struct contactPoint2 {
    /// Each side's impact is the force times the other's mass, or its own when the other is kinematic.
    void set(Vector2 point_, Vector2 normal_, const Handle<iCollider2>& a_, const Handle<iCollider2>& b_,
             float impactForce, float drag_);

    /// Shows the normal.
    void debugDraw(float duration = 0) const { debugDraw(engine::Color::red(), duration); }
    void debugDraw(engine::Color color, float duration) const;

    Handle<iCollider2> a;
    Handle<iCollider2> b;
    Vector2 point;
    Vector2 normal;
    float impactA = 0;
    float impactB = 0;
    float drag = 0;
};

/// A body's contacts with one other.
class collision2 {
public:
    explicit collision2(int capacity) { setCapacity(capacity); }

    /// Each of these three drops the contacts.
    void setCapacity(int capacity);
    void clear();
    void set(const Handle<iRigidBody>& other_, Vector2 relativeVelocity_);

    /// Throws `std::out_of_range` beyond the capacity.
    void add(Vector2 point, Vector2 normal, const Handle<iCollider2>& a, const Handle<iCollider2>& b, float impactForce,
             float drag);

    /// Passes each contact to `onImpact`.
    void impactMaterials() const;
    /// The two materials that meet at a contact.
    static std::pair<Handle<physicMaterialExtended>, Handle<physicMaterialExtended>> onImpact(
        const contactPoint2& contact);

    Vector2 relativeVelocity;
    Handle<iRigidBody> other;
    std::vector<contactPoint2> contacts;  ///< The first `count` are in use.
    int count = 0;
};

/// Many collisions, as parallel lists.
struct collisionCollection2 {
    std::vector<Vector2> relativeVelocity;
    std::vector<Handle<iRigidBody>> other;
    std::vector<contactPoint2> contacts;
    int contactsCount = 0;
};

/// Many contacts, as parallel lists.
struct contactPointCollection2 {
    std::vector<Handle<iCollider2>> a;
    std::vector<Handle<iCollider2>> b;
    std::vector<Vector2> points;
    std::vector<Vector2> normals;
    std::vector<float> impactsA;
    std::vector<float> impactsB;
    std::vector<float> drags;
};

}  // namespace quern::physics
