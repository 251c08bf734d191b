/*
 * Answers ray queries by asking each enabled collider in turn, and drives the simulation one fixed
 * step at a time. Queries read the colliders directly and need no simulation. The simulation
 * exists only while `hasWork` finds something to do: `step` creates it on demand and drops it
 * otherwise. Gravity is kept apart from it, and so outlives it.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/character_controller.h"
#include "engine/physics/joint.h"
#include "engine/physics/navigation.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr Vector3 earthGravity{0, -9.81f, 0};

Vector3 worldGravity = earthGravity;
std::unique_ptr<Simulation> simulation;

/// Whether a step could move anything or fire any hook.
bool hasWork() {
    const auto& bodies = Rigidbody::allEnabled();
    if (std::ranges::any_of(bodies, [](const Rigidbody* body) { return !body->isKinematic(); })) return true;

    // With no dynamic body left, only trigger hooks remain to be fired. They need both a trigger
    // and a kinematic body or character that can enter it.
    const bool anythingMoves = !bodies.empty() || CharacterController::anyEnabled();
    return anythingMoves && std::ranges::any_of(Collider::allEnabled(), &Collider::isTrigger);
}

}  // namespace

Vector3 Physics::gravity() {
    return worldGravity;
}

void Physics::setGravity(Vector3 gravity) {
    worldGravity = gravity;
}

std::optional<RaycastHit> Physics::raycast(const Ray& ray, float maxDistance, int layerMask) {
    // Each candidate has to be tested before the nearest is known, so a single hit costs as much
    // as all of them.
    const std::vector<RaycastHit> hits = raycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : Collider::allEnabled()) {
        if (!LayerMask(layerMask).contains(collider->sceneObject().layer())) continue;
        if (auto hit = collider->raycast(ray, maxDistance)) hits.push_back(std::move(*hit));
    }
    // Stable, so colliders hit at equal distances stay in the order of `allEnabled` and `raycast`
    // picks the same one each time.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Physics::linecast(Vector3 from, Vector3 to, int layerMask) {
    return raycast({from, to - from}, distance(from, to), layerMask);
}

void Physics::step(float seconds) {
    if (!hasWork()) {
        // The next step with work starts from a new simulation, which takes its state from the
        // scene.
        simulation.reset();
        return;
    }
    if (!simulation) simulation = Simulation::create();
    simulation->step(seconds);
}

void Physics::reset() {
    simulation.reset();
    worldGravity = earthGravity;
}

void registerPhysics(TypeRegistry& types) {
    types.add<PhysicMaterial, Collider, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider,
              CharacterController>();
    types.add<Rigidbody, Joint, HingeJoint, SpringJoint, CharacterJoint>();
    types.add<NavSurface, NavAgent>();
}

}  // namespace engine
