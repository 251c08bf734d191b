/*
 * Tests and clamps points against the engine's boxes, and builds boxes around points or renderers.
 * The flat tests look at x and y alone. For renderers, the corners of their bounds are gathered
 * first and then boxed like any other points.
 */
#include "quern/engine/extensions/bounds_extensions.h"

#include <limits>

#include "engine/graphics/renderer.h"
#include "quern/engine/extensions/component_extensions.h"

namespace quern::plinthExtensions {

using engine::Bounds;

namespace {

constexpr float farthest = std::numeric_limits<float>::max();

}  // namespace

bool contains(const Bounds& bounds, Vector2 point) {
    return intersects(bounds, point, point);
}

bool intersects(const Bounds& bounds, Vector2 min, Vector2 max) {
    // Two boxes are apart only if one ends before the other begins on some axis. The comparisons
    // are strict, so a box that ends at x = 2 meets one that starts there.
    return !(bounds.max().x < min.x || max.x < bounds.min().x || bounds.max().y < min.y || max.y < bounds.min().y);
}

Vector3 clamp(const Bounds& bounds, Vector3 point) {
    return bounds.closestPoint(point);
}

void clampInPlace(const Bounds& bounds, Vector3& point) {
    point = clamp(bounds, point);
}

Vector2 Clamp2(const Bounds& bounds, Vector2 point) {
    return clamp(bounds, point).xy();
}

aabb2 bounds2(const Bounds& b) {
    return {b.min().xy(), b.max().xy()};
}

void bounds2(const Bounds& b, aabb2& aabb) {
    aabb = bounds2(b);
}

aabb2 calculateBounds(std::span<const Vector2> vertices) {
    // Starts inside out so that the first point replaces both corners: (3, 4) alone gives a box
    // from (3, 4) to (3, 4).
    aabb2 box(farthest, farthest, -farthest, -farthest);
    for (const Vector2 vertex : vertices) box = {engine::min(box.min, vertex), engine::max(box.max, vertex)};
    return box;
}

Bounds calculateBounds(std::span<const Vector3> vertices) {
    Vector3 min;
    Vector3 max;
    minMax(vertices, min, max);
    // The box is built from centre and size: corners at 2 and 6 on an axis give centre 4 and size
    // 4.
    return Bounds::fromSize(min + (max - min) * 0.5f, max - min);
}

void minMax(std::span<const Vector3> vertices, Vector3& min, Vector3& max) {
    min = Vector3::one() * farthest;
    max = -min;
    for (const Vector3 vertex : vertices) {
        min = engine::min(min, vertex);
        max = engine::max(max, vertex);
    }
}

Bounds getRendererBoundsInChildren(const engine::SceneObject& obj, bool recursive) {
    return getCombinedBounds(getInterfacesInChildren<engine::Renderer>(obj, recursive));
}

}  // namespace quern::plinthExtensions
