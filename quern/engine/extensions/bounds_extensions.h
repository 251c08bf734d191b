#pragma once

// Queries on the engine's 3D boxes. Edges count as inside.

#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/scene/object.h"
#include "quern/geometry/aabb2.h"

namespace engine {
class SceneObject;
}

namespace quern::plinthExtensions {

bool contains(const engine::Bounds& bounds, Vector2 point);
bool intersects(const engine::Bounds& bounds, Vector2 min, Vector2 max);
/// The nearest point of the box.
Vector3 clamp(const engine::Bounds& bounds, Vector3 point);
void clampInPlace(const engine::Bounds& bounds, Vector3& point);
Vector2 Clamp2(const engine::Bounds& bounds, Vector2 point);
/// The box without its depth.
aabb2 bounds2(const engine::Bounds& b);
void bounds2(const engine::Bounds& b, aabb2& aabb);

/// The box around points; inside out when there are none.
aabb2 calculateBounds(std::span<const Vector2> vertices);
engine::Bounds calculateBounds(std::span<const Vector3> vertices);
void minMax(std::span<const Vector3> vertices, Vector3& min, Vector3& max);

/// The box around renderers.
template <class T>
engine::Bounds getCombinedBounds(const std::vector<engine::Handle<T>>& renderers) {
    std::vector<Vector3> corners;
    for (const auto& renderer : renderers)
        corners.insert(corners.end(), {renderer->bounds().min(), renderer->bounds().max()});
    return calculateBounds(corners);
}
engine::Bounds getRendererBoundsInChildren(const engine::SceneObject& obj, bool recursive);

}  // namespace quern::plinthExtensions
