#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// The world's gravity, and rays cast at all enabled colliders. A ray misses a collider that it starts inside.
class Physics {
public:
    /// Rays without a mask of their own, and fingers, pass through this layer.
    static constexpr int ignoreRaycastLayer = 2;
    static constexpr int defaultRaycastLayers = ~(1 << ignoreRaycastLayer);
    static constexpr int allLayers = ~0;

    /// Physics components wake before all others, whose wake hooks can then cast rays.
    static constexpr int hookOrder = -100000;

    static Vector3 gravity();
    static void setGravity(Vector3 gravity);

    /// The nearest hit.
    static std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = infinity,
                                             int layerMask = defaultRaycastLayers);

    /// One hit for each collider on the way, nearest first.
    static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = infinity,
                                              int layerMask = defaultRaycastLayers);

    /// The hit nearest to `from` on the way to `to`.
    static std::optional<RaycastHit> linecast(Vector3 from, Vector3 to, int layerMask = defaultRaycastLayers);

    /// For the engine: one fixed step of the bodies, with their collision and trigger hooks.
    static void step(float seconds);

    /// For the engine: forgets the simulation and restores gravity.
    static void reset();
};

/// Registers the classes of engine/physics.
void registerPhysics(TypeRegistry& types);

}  // namespace engine
