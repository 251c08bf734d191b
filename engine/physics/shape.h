#pragma once

#include <optional>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"

namespace engine {

/// A collider's form with all scale worked in: what the queries and the simulation go by.
struct Shape {
    enum class Kind { Box, Capsule, Triangles, Hull };

    /// Where a ray enters a shape.
    struct Entry {
        float distance;
        Vector3 normal;
    };

    Kind kind = Kind::Box;
    Vector3 center;
    Quaternion rotation;

    Vector3 extents;  ///< Of a box.

    /// A capsule is all within `radius` of a line that reaches `halfLength` along its y axis. A ball has no length.
    float radius = 0;
    float halfLength = 0;

    std::vector<Vector3> corners;  ///< Three for each triangle, in the shape's own axes.

    Bounds bounds() const;

    /// Nothing for a miss, or for a ray that starts inside a box or a capsule.
    std::optional<Entry> raycast(const Ray& ray) const;

    /// Triangles count as their hull.
    Vector3 closestPoint(Vector3 point) const;

    /// Whether the two are the same but for their place and for rounding.
    bool hasFormOf(const Shape& other) const;
};

/// Whether two points differ by no more than rounding in a world that is thousands of units wide.
bool nearlySame(Vector3 a, Vector3 b);

}  // namespace engine
