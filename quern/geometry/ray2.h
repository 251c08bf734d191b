#pragma once

#include "quern/geometry/value_types.h"

namespace engine {
struct Ray;
}

namespace quern {

/// A half-line in the plane. The constructors and setters give the direction unit length.
struct ray2 {
    Vector2 origin;
    Vector2 direction = Vector2::up();

    constexpr ray2() = default;
    constexpr explicit ray2(Vector2 origin_) : origin(origin_) {}
    ray2(Vector2 origin_, Vector2 direction_);
    /// Drops z from a ray in space.
    explicit ray2(const engine::Ray& ray3);

    /// Points the ray along `dir`, or up when that has next to no length.
    void setDirection(Vector2 dir);
    /// Aims from a at b and gives their distance. Equal points leave a zero direction.
    float initializeLine(Vector2 a, Vector2 b);
    /// The point at a distance along the ray.
    constexpr Vector2 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace quern
