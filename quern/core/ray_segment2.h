#pragma once

#include <cstdint>

#include "quern/core/point2.h"

namespace quern {

/// One of the eight ways to a neighbouring cell. North is +y, east is +x.
enum class stepDirection2 : std::uint8_t {
    none = 0,
    northWest = 1,
    north = 2,
    northEast = 3,
    west = 4,
    east = 5,
    southWest = 6,
    south = 7,
    southEast = 8,
};

namespace stepDirectionHelper {

/// The offset of `distance` steps in a direction.
point2 getDirection(stepDirection2 direction, int distance);

/// Whether the direction follows an axis; `none` counts.
bool isStraightStep(stepDirection2 direction);

}  // namespace stepDirectionHelper

/// A run of cells from an origin in one of the eight directions.
struct raySegment2 {
    /// The last cell.
    point2 end() const { return origin + stepDirectionHelper::getDirection(direction, distance); }

    /// The corners of the rectangle that the run spans.
    point2 min() const { return point2::min(origin, end()); }
    point2 max() const { return point2::max(origin, end()); }

    /// Whether the run follows an axis.
    bool isAxisAligned() const { return stepDirectionHelper::isStraightStep(direction); }

    /// Segments of the same ray are equal, whatever their distances.
    bool Equals(const raySegment2& other) const { return origin == other.origin && direction == other.direction; }
    bool operator==(const raySegment2& other) const { return Equals(other); }
    int GetHashCode() const { return origin.GetHashCode() ^ static_cast<int>(direction); }

    point2 origin;
    stepDirection2 direction = stepDirection2::none;
    int distance = 0;
};

}  // namespace quern
