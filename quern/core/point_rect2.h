#pragma once

#include <string>

#include "quern/core/point2.h"

namespace quern {

/// A rectangle of cells; both corners belong to it.
struct pointRect2 {
    constexpr pointRect2() = default;

    /// The corners as given, not reordered.
    constexpr pointRect2(point2 min_, point2 max_) : min(min_), max(max_) {}

    /// From (x, y) to (x + width, y + height); a negative side counts as 0.
    constexpr pointRect2(int x, int y, int width, int height)
        : min(x, y), max(min + point2::max({width, height}, point2::zero)) {}

    /// The same from floored values; here a negative side extends the other way.
    explicit pointRect2(float x, float y, float width, float height);

    static const pointRect2 zero, maxValue;

    /// Inside out, so that the first point it is grown by becomes all of it.
    static const pointRect2 expandReadyValue;

    /// Cuts off what lies outside min..max. A rectangle wholly outside ends up inside out.
    static void clampInRegion(pointRect2& rectToClamp, point2 min, point2 max);

    /// max - min, which is one less than the number of cells.
    constexpr point2 size() const { return max - min; }
    constexpr int width() const { return size().x; }
    constexpr int height() const { return size().y; }

    /// Whether the cell belongs to the rectangle.
    constexpr bool contains(point2 p) const { return point2::insideRect(p, min, max); }

    /// Orders by size: -1, 0 or 1.
    int CompareTo(const pointRect2& other) const { return size().CompareTo(other.size()); }

    bool Equals(const pointRect2& other) const { return *this == other; }
    int GetHashCode() const;

    /// For example "{{x:0 y:0} {x:4 y:2}}".
    std::string ToString() const;

    friend constexpr bool operator==(const pointRect2&, const pointRect2&) = default;

    point2 min;
    point2 max;
};

inline constexpr pointRect2 pointRect2::zero{point2::zero, point2::zero};
inline constexpr pointRect2 pointRect2::maxValue{point2::minValue, point2::maxValue};
inline constexpr pointRect2 pointRect2::expandReadyValue{point2::maxValue, point2::minValue};

}  // namespace quern
