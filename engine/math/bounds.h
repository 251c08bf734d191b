#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace engine {

struct Matrix4;

/// A half-line with a direction of unit length.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::forward();

    constexpr Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}

    /// The point at a distance along the ray.
    constexpr Vector3 pointAt(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 extents;  ///< Half the size.

    /// The box with a centre and a full size.
    static constexpr Bounds fromSize(Vector3 center, Vector3 size) { return {center, size / 2}; }
    /// The box between two corners.
    static constexpr Bounds fromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, (max - min) / 2}; }

    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr Vector3 size() const { return extents * 2; }

    /// Grows the box to hold a point or another box.
    void encapsulate(Vector3 point);
    void encapsulate(const Bounds& other);
    /// Adds to the size on every axis.
    constexpr void expand(float amount) { extents += Vector3::one() * (amount / 2); }

    /// Whether a point is inside or on the surface.
    bool contains(Vector3 point) const;
    /// Whether two boxes overlap or touch.
    bool intersects(const Bounds& other) const;
    /// The point of the box nearest to a point; the point itself when it is inside.
    Vector3 closestPoint(Vector3 point) const;
    /// The distance at which a ray enters the box; 0 when it starts inside.
    std::optional<float> raycast(const Ray& ray) const;
    /// The axis-aligned box around this one after a transform.
    Bounds transformed(const Matrix4& matrix) const;

    constexpr bool operator==(const Bounds&) const = default;
};

/// The points p for which dot(normal, p) + distance is 0.
struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0;

    constexpr Plane() = default;
    Plane(Vector3 normal, float distance) : normal(normal.normalized()), distance(distance) {}
    Plane(Vector3 normal, Vector3 point) : normal(normal.normalized()), distance(-dot(this->normal, point)) {}

    /// The distance to a point, positive on the side that the normal points to.
    constexpr float signedDistance(Vector3 point) const { return dot(normal, point) + distance; }
    /// The distance at which a ray meets the plane, from either side.
    std::optional<float> raycast(const Ray& ray) const;
};

}  // namespace engine
