#pragma once

#include <span>
#include <vector>

#include "quern/geometry/value_types.h"

namespace quern {

/// Cuts a polygon that does not cross itself into triangles, by clipping ears.
class triangulator2 {
public:
    triangulator2() = default;
    /// Copies an outline, which may run either way round.
    explicit triangulator2(std::span<const Vector2> points) : _points(points.begin(), points.end()) {}

    /// Three indices into the outline for each triangle, clockwise.
    /// When it runs out of ears, it gives the triangles found until then, counter-clockwise.
    std::vector<int> Triangulate() const;
    /// The signed area; positive for a counter-clockwise outline.
    float Area() const;
    /// Whether P is inside or on a counter-clockwise triangle.
    static bool InsideTriangle(Vector2 A, Vector2 B, Vector2 C, Vector2 P);

private:
    /// Whether position v of the remaining points V, between positions u and w, is an ear.
    bool Snip(int u, int v, int w, std::span<const int> V) const;

    std::vector<Vector2> _points;
};

}  // namespace quern
