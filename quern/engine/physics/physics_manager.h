#pragma once

#include <map>

#include "engine/physics/collider.h"
#include "quern/engine/physics/physics_interfaces.h"
#include "quern/geometry/ray2.h"

namespace quern::physics {

/// The engine's gravity and casts behind the framework's interfaces. The 2D casts run in the plane z = 0, take no
/// notice of `layer`, and leave the collider of their hits none.
class plinthPhysicsManager : public iPhysicsEngine3, public iPhysicsEngine2 {
public:
    Vector3 globalGravity() const override;
    void setGlobalGravity(Vector3 gravity) override;
    Vector3 globalGravityNormal() const override { return globalGravity().normalized(); }
    float globalGravityMagnitude() const override { return globalGravity().length(); }

    Vector2 globalGravity2() const override { return globalGravity().xy(); }
    void setGlobalGravity2(Vector2 gravity) override { setGlobalGravity(gravity); }
    Vector2 globalGravityNormal2() const override { return globalGravityNormal().xy(); }

    bool raycast(Vector3 position, Vector3 direction, float distance, int mask) override;
    bool raycast(Vector3 position, Vector3 direction, float distance, int mask, engine::RaycastHit& hit) override;
    bool raycast(const engine::Ray& ray, float distance, int mask) override;
    bool raycast(const engine::Ray& ray, float distance, int mask, engine::RaycastHit& hit) override;
    int raycastAll(const engine::Ray& ray, float distance, int mask, std::span<engine::RaycastHit> hits) override;
    bool linecast(Vector3 a, Vector3 b, int mask) override;
    bool linecast(Vector3 a, Vector3 b, int mask, engine::RaycastHit& hit) override;
    int linecastAll(Vector3 a, Vector3 b, int mask, std::span<engine::RaycastHit> hits) override;

    bool raycast(Vector2 origin, Vector2 direction, float distance, std::uint8_t layer, int mask) override;
    bool raycast(Vector2 origin, Vector2 direction, float distance, std::uint8_t layer, int mask,
                 raycastHit2& hit) override;
    virtual bool Raycast(const ray2& ray, float distance, std::uint8_t layer, int mask);
    virtual bool Raycast(const ray2& ray, float distance, std::uint8_t layer, int mask, raycastHit2& hit);
    int raycastAll(Vector2 position, Vector2 direction, float distance, std::uint8_t layer, int mask,
                   std::span<raycastHit2> hits) override;
    bool linecast(Vector2 a, Vector2 b, std::uint8_t layer, int mask) override;
    bool linecast(Vector2 a, Vector2 b, std::uint8_t layer, int mask, raycastHit2& hit) override;
    int linecastAll(Vector2 a, Vector2 b, std::uint8_t layer, int mask, std::span<raycastHit2> hits) override;

    /// These three throw `notImplementedError`.
    bool getClosestCollisionPoint(Vector2 toPoint, float maxDistance, std::uint8_t layer, Vector2& point) override;
    int collidePoint(Vector2 position, Vector2 predicted, std::uint8_t layer, int mask,
                     std::span<raycastHit2> collisions, int index) override;
    int collideCircle(Vector2 position, float radius, Vector2 velocity, std::uint8_t layer, int mask,
                      std::span<raycastHit2> collisions, int index) override;

    /// The collider's entry in `ColliderCaches`, or else its object's cache, which is added if need be.
    Handle<componentCache> GetCache(const engine::Collider& collider) const;

    /// For callers to fill, by the collider's instance id.
    std::map<int, Handle<componentCache>> ColliderCaches;
};

}  // namespace quern::physics
