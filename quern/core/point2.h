#pragma once

#include <cstdint>
#include <string>

#include "quern/core/mathr.h"

namespace quern {

template <class T>
struct array;

/// A grid cell: the unit square from (x, y) to (x + 1, y + 1). North is +y.
struct point2 {
    constexpr point2() = default;
    constexpr point2(int x, int y) : x(x), y(y) {}

    /// The cell of a position, by `mathr::floorInt`.
    constexpr explicit point2(float x, float y) : x(mathr::floorInt(x)), y(mathr::floorInt(y)) {}

    static const point2 zero, one, two, north, south, east, west, maxValue, minValue;

    /// Whether `p` lies in min..max, edges included.
    static constexpr bool insideRect(point2 p, point2 min, point2 max) {
        return mathr::inRange(p.x, min.x, max.x) && mathr::inRange(p.y, min.y, max.y);
    }

    /// The squared length.
    static constexpr int sqrMag(point2 p) { return p.x * p.x + p.y * p.y; }

    /// |x| + |y|.
    static int absComponents(point2 p);

    /// The number of straight steps between two cells.
    static int manhattanDistance(point2 from, point2 to);

    /// The smaller or larger value on each axis.
    static constexpr point2 min(point2 a, point2 b) { return {mathr::min(a.x, b.x), mathr::min(a.y, b.y)}; }
    static constexpr point2 max(point2 a, point2 b) { return {mathr::max(a.x, b.x), mathr::max(a.y, b.y)}; }
    static void minMax(point2 a, point2 b, point2& min, point2& max);

    /// Limits each axis to its range.
    static point2 clamp(point2 point, point2 min, point2 max);
    static point2 clamp(point2 point, int minX, int minY, int maxX, int maxY);

    /// The sign of each axis: -1, 0 or 1.
    static constexpr point2 normal(point2 p) { return {mathr::signZero(p.x), mathr::signZero(p.y)}; }

    /// Whether both axes are powers of two.
    static bool isPowerOfTwo(point2 p);

    /// Each axis raised to a power of two, unless it is one.
    static point2 closestNextPowerOfTwo(point2 p);

    /// The cell before or after `xy` on one axis, whichever `pos` is nearer to.
    static int nearestNeighbor(int xy, float pos);

    /// The straight neighbour of `p` that a position is nearest to; a tie goes along y.
    static point2 nearest4WayNeighbor(point2 p, float posX, float posY);

    /// The diagonal neighbour of `p` that a position is nearest to.
    static point2 nearest8WayNeighbor(point2 p, float posX, float posY);

    /// Whether two cells share an edge.
    static bool isNeighbor4Way(point2 p, point2 n);

    /// The one of the eight directions that a unit vector points in.
    static point2 cardinalDirection(float normalX, float normalY);

    /// The unit vector of such a direction.
    static void vectorNormal(point2 cardinalDirection, float& normalX, float& normalY);

    /// Numbers the directions row by row from (-1, -1); no direction is 4.
    static int cardinalDirectionToIndex_0to8(point2 cardinalDir);

    /// That number as a bit.
    static int cardinalDirectionToIndexFlag(point2 cardinalDir);

    /// Appends the cells of a disc around (0, 0), row by row. `points` must have room for them.
    static void pointsInCircle(float toRadius, array<point2>& points);

    /// The same without the cells within `fromRadius`, once that is at least 0.5.
    static void pointsInCircle(float fromRadius, float toRadius, array<point2>& points);

    /// Steps once toward `p` on the axis that is further off, and tells whether that axis has arrived.
    bool singleStepTo(point2 p);

    /// Replaces each axis by its sign.
    void normalize() { *this = normal(*this); }

    /// Orders by `absComponents`: -1, 0 or 1.
    int CompareTo(point2 other) const;

    bool Equals(point2 other) const { return *this == other; }
    int GetHashCode() const { return x ^ (y << 10); }

    /// For example "{x:3 y:-1}".
    std::string ToString() const;

    friend constexpr bool operator==(point2, point2) = default;

    int x = 0;
    int y = 0;
};

inline constexpr point2 point2::zero{0, 0};
inline constexpr point2 point2::one{1, 1};
inline constexpr point2 point2::two{2, 2};
inline constexpr point2 point2::north{0, 1};
inline constexpr point2 point2::south{0, -1};
inline constexpr point2 point2::east{1, 0};
inline constexpr point2 point2::west{-1, 0};
inline constexpr point2 point2::maxValue{INT32_MAX, INT32_MAX};
inline constexpr point2 point2::minValue{INT32_MIN, INT32_MIN};

/// Sums and differences wrap, so that the extreme points are safe to compute with.
constexpr point2 operator+(point2 a, point2 b) {
    return {static_cast<int>(std::int64_t{a.x} + b.x), static_cast<int>(std::int64_t{a.y} + b.y)};
}

constexpr point2 operator-(point2 a, point2 b) {
    return {static_cast<int>(std::int64_t{a.x} - b.x), static_cast<int>(std::int64_t{a.y} - b.y)};
}

constexpr point2 operator-(point2 p) {
    return point2::zero - p;
}
constexpr point2& operator+=(point2& a, point2 b) {
    return a = a + b;
}
constexpr point2& operator-=(point2& a, point2 b) {
    return a = a - b;
}
constexpr point2 operator*(point2 a, point2 b) {
    return {a.x * b.x, a.y * b.y};
}

/// An exact product with a whole number.
constexpr point2 operator*(point2 p, int mult) {
    return {p.x * mult, p.y * mult};
}

/// Each product goes through `mathr::floorInt`.
constexpr point2 operator*(point2 p, float mult) {
    return point2(static_cast<float>(p.x) * mult, static_cast<float>(p.y) * mult);
}

/// Truncates toward zero; dividing by 0 gives 0.
constexpr point2 operator/(point2 val, point2 div) {
    return {div.x == 0 ? 0 : val.x / div.x, div.y == 0 ? 0 : val.y / div.y};
}
constexpr point2 operator/(point2 val, int div) {
    return val / point2(div, div);
}

/// The remainders; a modulus of 0 leaves the point unchanged.
constexpr point2 operator%(point2 val, int mod) {
    return mod == 0 ? val : point2(val.x % mod, val.y % mod);
}

/// Shifts both axes by `bin` modulo 32.
constexpr point2 operator>>(point2 p, int bin) {
    return {p.x >> (bin & 31), p.y >> (bin & 31)};
}
constexpr point2 operator<<(point2 p, int bin) {
    return {p.x << (bin & 31), p.y << (bin & 31)};
}

}  // namespace quern

template <>
struct std::hash<quern::point2> {
    std::size_t operator()(quern::point2 p) const { return static_cast<std::size_t>(p.GetHashCode()); }
};
