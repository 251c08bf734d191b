#pragma once

#include <bit>
#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

/// A 4x4 matrix that acts on column vectors; the identity by default.
struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  ///< Column by column.

    static constexpr Matrix4 identity() { return {}; }
    static constexpr Matrix4 zero() { return {{0}}; }
    static constexpr Matrix4 translation(Vector3 offset) { return trs(offset, {}, Vector3::one()); }
    static constexpr Matrix4 rotation(Quaternion turn) { return trs({}, turn, Vector3::one()); }
    static constexpr Matrix4 scaling(Vector3 factors) { return trs({}, {}, factors); }

    /// Scales by s, then rotates by q, then moves by p.
    static constexpr Matrix4 trs(Vector3 p, Quaternion q, Vector3 s) {
        // Most things are not turned. Their products are these, to the bit: a zero term times a side keeps its sign.
        if ((std::bit_cast<std::uint32_t>(q.x) | std::bit_cast<std::uint32_t>(q.y) |
             std::bit_cast<std::uint32_t>(q.z)) == 0 &&
            q.w == 1) {
            return {{s.x, 0 * s.x, 0 * s.x, 0,  //
                     0 * s.y, s.y, 0 * s.y, 0,  //
                     0 * s.z, 0 * s.z, s.z, 0,  //
                     p.x, p.y, p.z, 1}};
        }
        const float xx = 2 * q.x * q.x, yy = 2 * q.y * q.y, zz = 2 * q.z * q.z;
        const float xy = 2 * q.x * q.y, xz = 2 * q.x * q.z, yz = 2 * q.y * q.z;
        const float wx = 2 * q.w * q.x, wy = 2 * q.w * q.y, wz = 2 * q.w * q.z;
        return {{(1 - yy - zz) * s.x, (xy + wz) * s.x, (xz - wy) * s.x, 0,  //
                 (xy - wz) * s.y, (1 - xx - zz) * s.y, (yz + wx) * s.y, 0,  //
                 (xz + wy) * s.z, (yz - wx) * s.z, (1 - xx - yy) * s.z, 0,  //
                 p.x, p.y, p.z, 1}};
    }

    /// The projection of a camera that looks along +z; near maps to depth -1 and far to 1.
    static Matrix4 orthographic(float left, float right, float bottom, float top, float near, float far);
    /// The same with perspective. The field of view is vertical, in degrees.
    static Matrix4 perspective(float fieldOfView, float aspect, float near, float far);

    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr Vector4 column(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]}; }
    constexpr Vector4 row(int i) const { return {m[i], m[4 + i], m[8 + i], m[12 + i]}; }
    /// Where the origin ends up.
    constexpr Vector3 position() const { return {m[12], m[13], m[14]}; }

    /// Rotates and scales a vector without moving it.
    constexpr Vector3 transformVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }
    /// Transforms a point by a matrix without perspective.
    constexpr Vector3 transformPoint(Vector3 p) const { return transformVector(p) + position(); }
    /// Transforms a point and divides by w; zero where w is 0.
    Vector3 projectPoint(Vector3 p) const;

    /// The opposite transform; all zeros when there is none.
    Matrix4 inverse() const;
    Matrix4 transposed() const;
    float determinant() const;

    /// The transform that applies `other` first and then this one.
    Matrix4 operator*(const Matrix4& other) const;
    constexpr Vector4 operator*(Vector4 v) const {
        return column(0) * v.x + column(1) * v.y + column(2) * v.z + column(3) * v.w;
    }
    constexpr bool operator==(const Matrix4&) const = default;
};

}  // namespace engine
