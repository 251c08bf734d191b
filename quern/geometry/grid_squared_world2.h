#pragma once

#include "quern/core/grid2.h"
#include "quern/geometry/aabb2.h"

namespace quern {

/// A power-of-two grid that lies in the world from the origin on, one unit to a cell.
template <class T>
class gridSquaredWorld2 : public gridSquared2<T> {
public:
    explicit gridSquaredWorld2(point2 size) : gridSquared2<T>(size) {}

    Vector2 WorldSize() const { return {this->width(), this->height()}; }
    aabb2 BoundingBox() const { return {Vector2::zero(), WorldSize()}; }

    /// The nearest position within the grid; z is kept.
    Vector2 clamp(Vector2 p) const { return BoundingBox().clamp(p); }
    Vector3 clamp(Vector3 p) const { return {clamp(p.xy()), p.z}; }
    using gridSquared2<T>::clamp;

    /// Whether a position lies within the grid, edges included; z is ignored.
    bool contains(Vector2 p) const { return BoundingBox().contains(p); }
    bool contains(Vector3 p) const { return contains(p.xy()); }
    using gridSquared2<T>::contains;
};

}  // namespace quern
