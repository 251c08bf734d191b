#pragma once

#include "engine/math/vector.h"

namespace engine {

/// A rotation; the identity by default. All angles are in degrees.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {}; }
    /// Turns about z, then x, then y. A positive z angle is counter-clockwise on screen.
    static Quaternion fromEuler(Vector3 degrees);
    static Quaternion fromEuler(float x, float y, float z) { return fromEuler(Vector3{x, y, z}); }
    /// A turn about an axis of any length; the identity for a zero axis.
    static Quaternion angleAxis(float degrees, Vector3 axis);
    /// Points +z along `forward` with +y as near `up` as can be; the identity for a zero `forward`.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
    /// The shortest turn that takes one direction to another.
    static Quaternion fromTo(Vector3 from, Vector3 to);

    /// The angles that fromEuler takes, each in 0..360.
    Vector3 euler() const;
    /// The opposite turn.
    constexpr Quaternion inverse() const { return {-x, -y, -z, w}; }
    /// Scaled to unit length; the identity when all components are zero.
    Quaternion normalized() const;

    /// The rotation that applies `q` first and then this one.
    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Quaternion& operator*=(Quaternion q) { return *this = *this * q; }

    /// Rotates a vector.
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis{x, y, z};
        const Vector3 swing = cross(axis, v) * 2;
        return v + swing * w + cross(axis, swing);
    }
};

/// The dot product of the four components.
constexpr float dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// Whether the components are equal but for rounding.
constexpr bool operator==(Quaternion a, Quaternion b) {
    return Vector4{a.x, a.y, a.z, a.w} == Vector4{b.x, b.y, b.z, b.w};
}

/// The angle between two rotations, in 0..180.
float angle(Quaternion a, Quaternion b);
/// Interpolates at an even speed the short way round; t is clamped to 0..1.
Quaternion slerp(Quaternion a, Quaternion b, float t);
/// Cheaper than slerp, with a slightly uneven speed.
Quaternion lerp(Quaternion a, Quaternion b, float t);
/// Turns towards the target by at most maxDegrees, without passing it.
Quaternion rotateTowards(Quaternion current, Quaternion target, float maxDegrees);

}  // namespace engine
