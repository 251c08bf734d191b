/*
 * Answers the framework's gravity and cast calls with the engine's `Physics`. Overloads that take
 * points build a ray and hand it to a shared overload, and most line casts become ray casts as
 * long as the gap between their points. Casts for several hits go through `castAll`, which checks
 * the room before anything is written to the caller's span. The 2D overloads follow the same path
 * but fill `raycastHit2`. The only state kept here is `ColliderCaches`, which `GetCache` reads and
 * does not fill.
 */
#include "quern/engine/physics/physics_manager.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "quern/core/not_implemented.h"
#include "quern/engine/physics/contacts.h"
#include "quern/engine/physics/plinth_body.h"
#include "quern/geometry/vmath_vectors.h"

namespace quern::physics {
namespace {

using engine::Physics;
using engine::Ray;
using engine::RaycastHit;

// Throws before the caller's span is touched, so a failed call leaves no partial result. With room
// for 2, two hits pass and three throw `std::out_of_range`.
std::vector<RaycastHit> castAll(const Ray& ray, float distance, int mask, std::size_t room) {
    std::vector<RaycastHit> hits = Physics::raycastAll(ray, distance, mask);
    if (hits.size() > room) throw std::out_of_range("The list is too short for the hits.");
    return hits;
}

}  // namespace

Vector3 plinthPhysicsManager::globalGravity() const {
    return Physics::gravity();
}

// Gravity belongs to the engine's static `Physics`, so a change made through one manager is seen
// by all of them.
void plinthPhysicsManager::setGlobalGravity(Vector3 gravity) {
    Physics::setGravity(gravity);
}

bool plinthPhysicsManager::raycast(Vector3 position, Vector3 direction, float distance, int mask) {
    return raycast(Ray(position, direction), distance, mask);
}

bool plinthPhysicsManager::raycast(Vector3 position, Vector3 direction, float distance, int mask, RaycastHit& hit) {
    return raycast(Ray(position, direction), distance, mask, hit);
}

bool plinthPhysicsManager::raycast(const Ray& ray, float distance, int mask) {
    return Physics::raycast(ray, distance, mask).has_value();
}

// Writes `hit` on success only; after a miss it still holds what the caller had in it, so test the
// result first.
bool plinthPhysicsManager::raycast(const Ray& ray, float distance, int mask, RaycastHit& hit) {
    const auto found = Physics::raycast(ray, distance, mask);
    if (found) hit = *found;
    return found.has_value();
}

// Returns how many entries were written, in the order the engine gave them. With 5 slots and 2
// hits it returns 2, and slots 2 to 4 keep their old content.
int plinthPhysicsManager::raycastAll(const Ray& ray, float distance, int mask, std::span<RaycastHit> hits) {
    const std::vector<RaycastHit> found = castAll(ray, distance, mask, hits.size());
    std::ranges::copy(found, hits.begin());
    return static_cast<int>(found.size());
}

bool plinthPhysicsManager::linecast(Vector3 a, Vector3 b, int mask) {
    return Physics::linecast(a, b, mask).has_value();
}

// The reach is passed apart from the direction: from (1, 0, 0) to (4, 0, 0) the direction is (3,
// 0, 0) and the distance 3.
bool plinthPhysicsManager::linecast(Vector3 a, Vector3 b, int mask, RaycastHit& hit) {
    return raycast(a, b - a, engine::distance(a, b), mask, hit);
}

int plinthPhysicsManager::linecastAll(Vector3 a, Vector3 b, int mask, std::span<RaycastHit> hits) {
    return raycastAll(Ray(a, b - a), engine::distance(a, b), mask, hits);
}

// The layer has no name because it is not used; `mask` alone filters the hits.
bool plinthPhysicsManager::raycast(Vector2 origin, Vector2 direction, float distance, std::uint8_t, int mask) {
    return raycast(Ray(origin, direction), distance, mask);
}

// As in the 3D version, a miss leaves `hit` alone. The null passed to `set` is the collider, since
// the engine's collider is not mapped to a framework one here.
bool plinthPhysicsManager::raycast(Vector2 origin, Vector2 direction, float distance, std::uint8_t, int mask,
                                   raycastHit2& hit) {
    const auto found = Physics::raycast({origin, direction}, distance, mask);
    if (found) hit.set(*found, nullptr);
    return found.has_value();
}

// Unpacks the ray and calls the virtual `raycast`, so a subclass that overrides the `Vector2`
// version changes this one and the 2D `linecast` too.
bool plinthPhysicsManager::Raycast(const ray2& ray, float distance, std::uint8_t layer, int mask) {
    return raycast(ray.origin, ray.direction, distance, layer, mask);
}

bool plinthPhysicsManager::Raycast(const ray2& ray, float distance, std::uint8_t layer, int mask, raycastHit2& hit) {
    return raycast(ray.origin, ray.direction, distance, layer, mask, hit);
}

// Fills the span from the front and returns the count; `castAll` has already made sure that
// `hits[i]` stays in range.
int plinthPhysicsManager::raycastAll(Vector2 position, Vector2 direction, float distance, std::uint8_t, int mask,
                                     std::span<raycastHit2> hits) {
    const std::vector<RaycastHit> found = castAll({position, direction}, distance, mask, hits.size());
    for (std::size_t i = 0; i < found.size(); ++i) hits[i].set(found[i], nullptr);
    return static_cast<int>(found.size());
}

// The direction is brought to length 1 and the length goes in as the distance: from (0, 0) to (3,
// 4) that is (0.6, 0.8) and 5.
bool plinthPhysicsManager::linecast(Vector2 a, Vector2 b, std::uint8_t layer, int mask) {
    return Raycast({a, vmath::normalized(b - a)}, engine::distance(a, b), layer, mask);
}

bool plinthPhysicsManager::linecast(Vector2 a, Vector2 b, std::uint8_t layer, int mask, raycastHit2& hit) {
    return Raycast({a, vmath::normalized(b - a)}, engine::distance(a, b), layer, mask, hit);
}

int plinthPhysicsManager::linecastAll(Vector2 a, Vector2 b, std::uint8_t layer, int mask, std::span<raycastHit2> hits) {
    return raycastAll(a, b - a, engine::distance(a, b), layer, mask, hits);
}

bool plinthPhysicsManager::getClosestCollisionPoint(Vector2, float, std::uint8_t, Vector2&) {
    throw notImplementedError();
}

int plinthPhysicsManager::collidePoint(Vector2, Vector2, std::uint8_t, int, std::span<raycastHit2>, int) {
    throw notImplementedError();
}

int plinthPhysicsManager::collideCircle(Vector2, float, Vector2, std::uint8_t, int, std::span<raycastHit2>, int) {
    throw notImplementedError();
}

// Looks up with `find`, which adds no empty entry on a miss. The fallback may add a component to
// the scene object, but its result is not stored in the map, so an unregistered collider takes
// that path on each call.
Handle<componentCache> plinthPhysicsManager::GetCache(const engine::Collider& collider) const {
    const auto entry = ColliderCaches.find(collider.instanceId());
    return entry != ColliderCaches.end() ? entry->second : getOrAddCache(collider.sceneObject());
}

}  // namespace quern::physics
