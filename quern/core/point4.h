#pragma once

#include <string>

namespace quern {

/// Four integers, such as the channel sums of a colour.
struct point4 {
    constexpr point4() = default;
    constexpr point4(int x, int y, int z, int w) : x(x), y(y), z(z), w(w) {}

    static const point4 Zero, One;

    bool Equals(point4 other) const { return *this == other; }
    int GetHashCode() const { return x ^ (y << 8) ^ (z << 16) ^ (w << 24); }

    /// For example "{x:3 y:-1 z:0 w:2}".
    std::string ToString() const {
        return "{x:" + std::to_string(x) + " y:" + std::to_string(y) + " z:" + std::to_string(z) +
               " w:" + std::to_string(w) + "}";
    }

    friend constexpr bool operator==(point4, point4) = default;

    int x = 0;
    int y = 0;
    int z = 0;
    int w = 0;
};

inline constexpr point4 point4::Zero{0, 0, 0, 0};
inline constexpr point4 point4::One{1, 1, 1, 1};

/// Truncates toward zero; dividing by 0 gives `Zero`.
constexpr point4 operator/(point4 p, int div) {
    return div == 0 ? point4::Zero : point4(p.x / div, p.y / div, p.z / div, p.w / div);
}

}  // namespace quern
