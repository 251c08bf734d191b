/*
 * Provides an integer 3D point as a plain value type with constants, ordering, hashing and text
 * output. Equality compares the coordinates, whereas ordering compares only the sums of their
 * absolute values.
 */
#pragma once

#include <cstdint>
#include <string>

#include "quern/core/mathr.h"

namespace quern {

/// An integer point in 3D.
struct point3 {
    constexpr point3() = default;
    constexpr point3(int x, int y, int z) : x(x), y(y), z(z) {}

    /// The cell of a position, by `mathr::floorInt`.
    constexpr explicit point3(float x, float y, float z)
        : x(mathr::floorInt(x)), y(mathr::floorInt(y)), z(mathr::floorInt(z)) {}

    // Only declared here because the type is still incomplete inside its own body; the `inline
    // constexpr` definitions follow the struct.
    static const point3 MaxValue, MinValue, Zero, One, Forward, Backward, Up, Down, Right, Left;

    /// The squared length.
    static constexpr int squaredMagnitude(point3 p) { return p.x * p.x + p.y * p.y + p.z * p.z; }

    /// The sign of each axis: -1, 0 or 1.
    static constexpr point3 normal(point3 p) {
        return {mathr::signZero(p.x), mathr::signZero(p.y), mathr::signZero(p.z)};
    }

    /// |x| + |y| + |z|.
    static constexpr int absComponents(point3 p) {
        // The 64-bit first term widens the whole sum, so adding large coordinates does not
        // overflow int before the cast.
        return static_cast<int>(std::int64_t{mathr::abs(p.x)} + mathr::abs(p.y) + mathr::abs(p.z));
    }

    /// Orders by `absComponents`: -1, 0 or 1.
    int CompareTo(point3 other) const { return mathr::compare(absComponents(*this), absComponents(other)); }

    // Stricter than a `CompareTo` of 0: (1, 0, 0) and (0, 1, 0) tie in order but are not equal.
    bool Equals(point3 other) const { return *this == other; }
    // Equal points hash alike, but different ones can collide: (1024, 0, 0) and (0, 1, 0) both
    // give 1024.
    int GetHashCode() const { return x ^ (y << 10) ^ (z << 20); }

    /// For example "{x:3 y:-1 z:0}".
    std::string ToString() const {
        return "{x:" + std::to_string(x) + " y:" + std::to_string(y) + " z:" + std::to_string(z) + "}";
    }

    friend constexpr bool operator==(point3, point3) = default;

    int x = 0;
    int y = 0;
    int z = 0;
};

inline constexpr point3 point3::MaxValue{INT32_MAX, INT32_MAX, INT32_MAX};
inline constexpr point3 point3::MinValue{INT32_MIN, INT32_MIN, INT32_MIN};
inline constexpr point3 point3::Zero{0, 0, 0};
inline constexpr point3 point3::One{1, 1, 1};
// The directions fix the axes: forward is +z, up is +y and right is +x.
inline constexpr point3 point3::Forward{0, 0, 1};
inline constexpr point3 point3::Backward{0, 0, -1};
inline constexpr point3 point3::Up{0, 1, 0};
inline constexpr point3 point3::Down{0, -1, 0};
inline constexpr point3 point3::Right{1, 0, 0};
inline constexpr point3 point3::Left{-1, 0, 0};

}  // namespace quern
